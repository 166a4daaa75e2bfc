// A translation table as the program reads it, both as a text table and as an athlete-name table.
// A table that loads must take a new entry of each kind and load again afterwards.
#include "Fuzz_support.h"

#include "Application/Translation_tables.h"

#include <Kovra/Qt/Xml.h>

#include <boost/filesystem/operations.hpp>

QT_WARNING_DISABLE_DEPRECATED

namespace fs = boost::filesystem;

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
