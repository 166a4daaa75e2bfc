// An update package's command file as the installer reads it. Every command that passes its check
// names a nation by three ASCII letters or digits and a translation file inside the translations
// folder.
#include "Fuzz_support.h"

#include "Update/Package_commands.h"
#include "Update/Plain_names.h"
#include "Update/Update_error.h"

#include <Kovra/Qt/Xml.h>

#include <boost/filesystem/path.hpp>

#include <QDomDocument>
#include <QFile>

QT_WARNING_DISABLE_DEPRECATED

namespace
{

void check_file_name(const QString& name)
{
    FUZZ_CHECK(Update::is_plain_file_name(name));
    const boost::filesystem::path folder = "/translations";
    const boost::filesystem::path file = folder / QFile::encodeName(name).toStdString();
    FUZZ_CHECK(file.parent_path() == folder);
    FUZZ_CHECK(file.filename() != "." && file.filename() != "..");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Fuzz::silence_qt_messages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QDomDocument document;
    try
    {
        Kovra::Qt::parse(QByteArray(reinterpret_cast<const char*>(data), static_cast<int>(size)), &document);
    }
    catch (const QXmlParseException&)
    {
        return 0;
    }
    std::vector<Update::Package_command> commands;
    try
    {
        commands = Update::read_package_commands(document);
    }
    catch (const Update::Update_error&)
    {
        FUZZ_CHECK(document.documentElement().isNull());
        return 0;
    }
    for (const Update::Package_command& command : commands)
    {
        try
        {
            Update::check_package_command(command);
        }
        catch (const Update::Update_error&)
        {
            continue;
        }
        if (const auto* nation = std::get_if<Update::Add_nation_command>(&command))
        {
            FUZZ_CHECK(Update::is_nation_code(nation->iso_code3) && nation->iso_code3.size() == 3);
            FUZZ_CHECK(Update::is_nation_code(nation->ibu_code3) && nation->ibu_code3.size() == 3);
        }
        else if (const auto* text = std::get_if<Update::Add_translation_command>(&command))
            check_file_name(text->file_name);
        else if (const auto* name = std::get_if<Update::Add_athlete_name_translation_command>(&command))
            check_file_name(name->file_name);
    }
    return 0;
}
