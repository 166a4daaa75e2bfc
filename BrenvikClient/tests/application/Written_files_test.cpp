#include "Application/Resources.h"
#include "Application/Settings.h"
#include "Application/Translation_tables.h"
#include "Platform/Memory_credential_store.h"

#include <Brenvik/Testing/Expected_error.h>
#include <Brenvik/Testing/Temporary_folder.h>

#include <Kovra/Qt/Xml.h>

#include <boost/filesystem/operations.hpp>

#include <QDomDocument>
#include <QDomElement>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>

// What the program writes to its XML files it reads back: a value with a character that XML cannot
// hold is refused and leaves the file as it was, except in an option, which loses the character.

namespace fs = boost::filesystem;

namespace
{

using Brenvik::Testing::Temporary_folder;
using Brenvik::Testing::thrown;

// A program folder and the user folder "data/Brenvik" with its nation codes and Russian place-name
// and athlete-name tables.
struct Program_files
{
    Program_files()
    {
        folder.write("program/.keep", "");
        folder.write("data/Brenvik/Nations.xml",
                     "<Nations>\n <Nation IbuCode3=\"GER\" IsoCode3=\"DEU\"/>\n</Nations>\n");
        folder.write("data/Brenvik/Localization/Place_name_ru.xml", "<Table/>");
        folder.write("data/Brenvik/Localization/Athlete_name_ru.xml", "<Table/>");
    }

    std::unique_ptr<Settings> settings() const
    {
        return std::make_unique<Settings>(folder.path() / "program", folder.path() / "data",
                                          std::make_unique<Platform::Memory_credential_store>());
    }
    fs::path user_dir() const { return folder.path() / "data" / "Brenvik"; }
    fs::path data_dir() const { return folder.path() / "program" / "Data"; }
    fs::path localization(const char* file) const { return user_dir() / "Localization" / file; }

    Temporary_folder folder;
};

// One kind of file: its path, the program's writer of a value and its reader of the values.
struct File_kind
{
    const char* name;
    bool drops; // loses what it cannot hold instead of refusing the value
    std::function<fs::path(const Program_files&)> file;
    std::function<void(const Program_files&, const QString&)> write;
    std::function<QStringList(const Program_files&)> read;
};

const File_kind file_kinds[] = {
    {"options", true, [](const Program_files& files) { return files.user_dir() / "Options.xml"; },
     [](const Program_files& files, const QString& value)
     {
         const auto settings = files.settings();
         settings->set_language(value);
         settings->set_def_nation(value);
         settings->set_proxy_host(value);
         settings->set_proxy_user(value);
         settings->save();
     },
     [](const Program_files& files)
     {
         const auto settings = files.settings();
         EXPECT_FALSE(fs::exists(files.user_dir() / "Options.xml.bad"));
         return QStringList{settings->language(), settings->def_nation(), settings->proxy_host(),
                            settings->proxy_user()};
     }},
    {"nation_codes", false, [](const Program_files& files) { return files.user_dir() / "Nations.xml"; },
     [](const Program_files& files, const QString& value)
     { Resources(files.data_dir(), files.user_dir()).add_nation(value, value); },
     [](const Program_files& files)
     {
         Resources(files.data_dir(), files.user_dir());
         QDomDocument document;
         Kovra::Qt::load(files.user_dir() / "Nations.xml", &document);
         const QDomElement last = document.documentElement().lastChildElement();
         return QStringList{last.attribute("IbuCode3"), last.attribute("IsoCode3")};
     }},
    {"text_table", false, [](const Program_files& files) { return files.localization("Place_name_ru.xml"); },
     [](const Program_files& files, const QString& value)
     {
         Text_translations translations;
         add_text_translation(files.localization("Place_name_ru.xml"), "Oslo", value, &translations);
     },
     [](const Program_files& files)
     {
         Text_translations translations;
         load_text_translations(files.localization("Place_name_ru.xml"), &translations);
         return QStringList{translate_text(translations, "Place_name", "Oslo")};
     }},
    {"athlete_name_table", false,
     [](const Program_files& files) { return files.localization("Athlete_name_ru.xml"); },
     [](const Program_files& files, const QString& value)
     {
         Athlete_name_translations translations;
         add_athlete_name_translation(files.localization("Athlete_name_ru.xml"), {"Boe", "Johannes"},
                                      {value, value}, &translations);
     },
     [](const Program_files& files)
     {
         Athlete_name_translations translations;
         load_athlete_name_translations(files.localization("Athlete_name_ru.xml"), &translations);
         const Athlete_name_translation name =
             translate_athlete_name(translations, true, {"Boe", "Johannes"});
         return QStringList{name.first, name.second};
     }},
};

struct Hostile_value
{
    const char* name;
    QString value;
    QString holdable; // the value without the characters that XML cannot hold
};

const Hostile_value hostile_values[] = {
    {"plain", QStringLiteral("Oslo"), QStringLiteral("Oslo")},
    {"markup", QStringLiteral("<a b=\"c\">&amp; 'd' ]]>"), QStringLiteral("<a b=\"c\">&amp; 'd' ]]>")},
    {"line_breaks_and_tab", QStringLiteral("a\tb\nc\rd\r\ne"), QStringLiteral("a\tb\nc\rd\r\ne")},
    {"supplementary_and_replacement", QStringLiteral("\U0001F3C1\uFFFD"), QStringLiteral("\U0001F3C1\uFFFD")},
    {"start_of_heading", QStringLiteral("A\u0001B"), QStringLiteral("AB")},
    {"escape_sequence", QStringLiteral("\u001B[31mred"), QStringLiteral("[31mred")},
    {"nul", QStringLiteral("A") + QChar(0) + QStringLiteral("B"), QStringLiteral("AB")},
    {"noncharacter_fffe", QStringLiteral("A\uFFFEB"), QStringLiteral("AB")},
    {"noncharacter_ffff", QStringLiteral("A\uFFFFB"), QStringLiteral("AB")},
    {"lone_surrogate", QStringLiteral("A") + QChar(0xD800) + QStringLiteral("B"), QStringLiteral("AB")},
};

void PrintTo(const File_kind& kind, std::ostream* out)
{
    *out << kind.name;
}

void PrintTo(const Hostile_value& hostile, std::ostream* out)
{
    *out << hostile.name;
}

using Written_case = std::tuple<File_kind, Hostile_value>;

class Written_file : public ::testing::TestWithParam<Written_case>
{
protected:
    const File_kind& kind() const { return std::get<0>(GetParam()); }
    const Hostile_value& hostile() const { return std::get<1>(GetParam()); }

    Program_files files;
};

TEST_P(Written_file, reads_back_what_was_written_or_is_left_as_it_was)
{
    const fs::path file = kind().file(files);
    kind().write(files, QStringLiteral("before"));
    const std::string before = Temporary_folder::read(file);

    const auto error = thrown<fs::filesystem_error>([&] { kind().write(files, hostile().value); });
    const QStringList read = kind().read(files);
    if (kind().drops || hostile().holdable == hostile().value)
    {
        ASSERT_FALSE(error) << error->what();
        for (const QString& value : read)
            EXPECT_EQ(value, hostile().holdable);
        return;
    }
    ASSERT_TRUE(error) << "no exception";
    EXPECT_EQ(error->code(), boost::system::errc::illegal_byte_sequence);
    EXPECT_EQ(Temporary_folder::read(file), before);
    for (const QString& value : read)
        EXPECT_EQ(value, QStringLiteral("before"));
}

std::string written_name(const ::testing::TestParamInfo<Written_case>& info)
{
    return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(Files, Written_file,
                         ::testing::Combine(::testing::ValuesIn(file_kinds),
                                            ::testing::ValuesIn(hostile_values)),
                         written_name);

} // namespace
