#include "Application/Translation_tables.h"
#include "Update/Package_installer.h"

#include "Update_context.h"
#include "Zip_builder.h"

#include <Brenvik/Testing/Expected_error.h>

#include <Kovra/Qt/Xml.h>

#include <gtest/gtest.h>

#include <string>

namespace fs = boost::filesystem;

namespace
{

using Brenvik::Testing::Temporary_folder;
using Brenvik::Testing::thrown;

// A package of one place-name translation of source: 4.4 MB of text (2.2 million Cyrillic letters)
// in a small archive.
fs::path large_translation_package(const Update_context& update, const std::string& name,
                                   const std::string& source)
{
    std::string translation;
    for (int copy = 0; copy < 550000; ++copy)
        translation += "Осло";
    const fs::path package = update.program.root() / "work" / (name + ".zip");
    fs::create_directories(package.parent_path());
    Zip_builder()
        .file(name + ".xml", "<Commands><AddTranslation Filename=\"Place_name_ru.xml\" Source=\"" + source +
                                 "\" Translation=\"" + translation + "\"/></Commands>")
        .write(package);
    return package;
}

TEST(Package_growth, the_package_that_would_grow_a_table_past_what_is_read_fails_and_leaves_it)
{
    Update_context update;
    const fs::path table = update.localization_dir() / "Place_name_ru.xml";
    const fs::path first = large_translation_package(update, "first", "Oslo");
    const fs::path second = large_translation_package(update, "second", "Ruhpolding");
    ASSERT_LT(fs::file_size(second), 50000u);

    Update::install_update_package(first, *update.context());
    const std::string after_first = Temporary_folder::read(table);
    ASSERT_GT(after_first.size(), Kovra::Qt::max_xml_file_size / 2);

    const auto error =
        thrown<fs::filesystem_error>([&] { Update::install_update_package(second, *update.context()); });

    ASSERT_TRUE(error) << "no exception";
    EXPECT_EQ(error->code(), boost::system::errc::file_too_large);
    EXPECT_EQ(error->path1(), table);
    EXPECT_EQ(Temporary_folder::read(table), after_first);
    Text_translations reloaded;
    load_text_translations(table, &reloaded);
    EXPECT_TRUE(translate_text(reloaded, "Place_name", "Oslo").startsWith(QStringLiteral("ОслоОсло")));
    EXPECT_EQ(translate_text(reloaded, "Place_name", "Ruhpolding"), QStringLiteral("Ruhpolding"));
}

} // namespace
