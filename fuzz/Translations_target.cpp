// A translation table as the program reads it, both as a text table and as an athlete-name table.
// A table that loads must take a new entry of each kind and load again afterwards; and a series of
// additions made in one batch must leave it byte for byte as writing it after each addition does,
// refused at the same addition.
#include "Fuzz_support.h"

#include "Application/Translation_tables.h"
#include "Application/Xml_file_batch.h"

#include <Kovra/Qt/Xml.h>

#include <boost/filesystem/operations.hpp>

#include <fstream>
#include <iterator>
#include <string>

QT_WARNING_DISABLE_DEPRECATED

namespace fs = boost::filesystem;

namespace
{

std::string read(const fs::path& path)
{
    std::ifstream stream(path.string(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

// Adds, changes and keeps entries of both kinds, in one batch (which the tables outlive) or writing
// the table after each; the number of additions made before one was refused.
int add_entries(const fs::path& file, Xml_file_batch* batch, Text_translations& texts,
                Athlete_name_translations& names)
{
    const QString oslo = QStringLiteral("\u041E\u0441\u043B\u043E");
    const auto text = [&](const char* source, const QString& translation)
    {
        if (batch)
            add_text_translation(file, source, translation, &texts, *batch);
        else
            add_text_translation(file, source, translation, &texts);
    };
    const auto name = [&](const Athlete_name& source, const Athlete_name_translation& translation)
    {
        if (batch)
            add_athlete_name_translation(file, source, translation, &names, *batch);
        else
            add_athlete_name_translation(file, source, translation, &names);
    };
    int made = 0;
    try
    {
        text("Oslo", oslo);
        ++made;
        name({"Fourcade", "Martin"}, {oslo, QStringLiteral("M")});
        ++made;
        text("Oslo", QStringLiteral("\"<&>\"\t\n\r"));
        ++made;
        text("", QString());
        ++made;
        name({"", ""}, {QString(), oslo});
        ++made;
        text("Hochfilzen", oslo);
        ++made;
    }
    catch (const fs::filesystem_error&)
    {
    }
    return made;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Fuzz::silence_qt_messages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fs::path file = Fuzz::scratch_folder() / "Localization" / "Place_name_ru.xml";
    Fuzz::empty_folder(file.parent_path());
    Fuzz::write_file(file, data, size);
    Text_translations texts;
    Athlete_name_translations names;
    try
    {
        load_text_translations(file, &texts);
        load_athlete_name_translations(file, &names);
    }
    catch (const QXmlParseException&)
    {
        return 0;
    }
    catch (const fs::filesystem_error&)
    {
        return 0;
    }
    const fs::path batched = Fuzz::scratch_folder() / "Batched" / "Place_name_ru.xml";
    Fuzz::empty_folder(batched.parent_path());
    Fuzz::write_file(batched, data, size);
    Text_translations batched_texts;
    Athlete_name_translations batched_names;
    int made_in_batch = 0;
    {
        Xml_file_batch batch;
        made_in_batch = add_entries(batched, &batch, batched_texts, batched_names);
        batch.write();
    }
    Text_translations one_by_one_texts;
    Athlete_name_translations one_by_one_names;
    FUZZ_CHECK(add_entries(file, nullptr, one_by_one_texts, one_by_one_names) == made_in_batch);
    FUZZ_CHECK(read(file) == read(batched));
    Fuzz::write_file(file, data, size);

    translate_text(texts, "Place_name", "Oslo");
    translate_athlete_name(names, true, {"Place_name", "Oslo"});
    add_text_translation(file, "Oslo", QStringLiteral("\u041E\u0441\u043B\u043E"), &texts);
    add_athlete_name_translation(
        file, {"Fourcade", "Martin"},
        {QStringLiteral("\u0424\u0443\u0440\u043A\u0430\u0434"), QStringLiteral("M")}, &names);
    Text_translations reread;
    load_text_translations(file, &reread);
    FUZZ_CHECK(reread.count("Place_name") == 1);
    return 0;
}
