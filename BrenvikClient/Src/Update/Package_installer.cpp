#include "Update/Package_installer.h"

#include "Application/Data_source.h"
#include "Application/Resources.h"
#include "Application/Service_provider.h"
#include "Application/Settings.h"
#include "Application/Translations.h"
#include "Update/Package_commands.h"
#include "Update/Update_error.h"

#include <Kovra/Qt/Xml.h>

#include <boost/filesystem/operations.hpp>

#include <QDomDocument>
#include <QFile>

namespace fs = boost::filesystem;

namespace Update
{

namespace
{

// Carries out a nation or translation command; collects the text of an SQL command.
void carry_out(const Package_command& command, Service_provider& context, std::vector<std::string>* queries)
{
    check_package_command(command);
    if (const auto* sql = std::get_if<Sql_command>(&command))
        queries->push_back(sql->query);
    else if (const auto* nation = std::get_if<Add_nation_command>(&command))
        context.resources->add_nation(nation->iso_code3, nation->ibu_code3);
    else if (const auto* text = std::get_if<Add_translation_command>(&command))
        context.translations->add_translation(context.settings->localization_dir() /
                                                  QFile::encodeName(text->file_name).toStdString(),
                                              text->source.c_str(), text->translation);
    else if (const auto* name = std::get_if<Add_athlete_name_translation_command>(&command))
        context.translations->add_athlete_name_translation(
            context.settings->localization_dir() / QFile::encodeName(name->file_name).toStdString(),
            name->source, name->translation);
}

} // namespace

fs::path package_folder(const fs::path& package)
{
    const std::string name = package.filename().string();
    const std::string stem = name.substr(0, name.rfind('.'));
    if (stem.empty() || stem == "." || stem == "..")
        throw Update_error("The package name \"" + package.filename().string() + "\" has no usable stem.");
    return package.parent_path() / stem;
}

void install_update_package(const fs::path& package, Service_provider& context,
                            const Install_options& options)
{
    if (!fs::is_regular_file(package))
        throw Update_error("The package \"" + package.string() + "\" does not exist.");
    const fs::path folder = package_folder(package);
    fs::create_directory(folder);
    extract_zip_archive(package, folder, options.archive, options.budget);

    const fs::path command_file = folder / (folder.filename().string() + ".xml");
    if (!fs::is_regular_file(fs::symlink_status(command_file)))
        throw Update_error("The package has no command file \"" + command_file.filename().string() + "\".");
    QDomDocument document;
    Kovra::Qt::load(command_file, &document);

    std::vector<std::string> queries;
    for (const Package_command& command : read_package_commands(document))
        carry_out(command, context, &queries);
    if (!queries.empty())
        run_package_sql(*context.data_source, queries, options.sql);
}

} // namespace Update
