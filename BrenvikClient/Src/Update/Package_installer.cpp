/*
 * Installs one update package: it unpacks the ZIP beside the package file, reads the command XML,
 * and applies the nation and translation commands to files through one Xml_file_batch, collecting
 * the SQL texts to run last. One Stop_check, started before the first command, is asked before
 * each file command. Its remaining time goes to run_package_sql, so a single time limit bounds the
 * file work and the SQL together. The batch is written even when a command throws, so the files
 * keep the commands that came before the failure.
 */
#include "Update/Package_installer.h"

#include "Application/Data_source.h"
#include "Application/Resources.h"
#include "Application/Service_provider.h"
#include "Application/Settings.h"
#include "Application/Translations.h"
#include "Application/Xml_file_batch.h"
#include "Update/Package_commands.h"
#include "Update/Update_error.h"

#include <Kovra/Qt/Path.h>
#include <Kovra/Qt/Xml.h>

#include <boost/filesystem/operations.hpp>

#include <QDomDocument>

#include <algorithm>
#include <chrono>
#include <variant>

namespace fs = boost::filesystem;

namespace Update
{

namespace
{

using Clock = std::chrono::steady_clock;

// Ends the installation when its time is up or it was cancelled.
class Stop_check
{
public:
    // started_ is taken at construction, so the clock counts from here. stop_ is held by
    // reference, so the Sql_stop passed in must outlive this object.
    explicit Stop_check(const Sql_stop& stop) : stop_(stop), started_(Clock::now()) {}

    // Throws Installation_stopped.
    void operator()() const
    {
        // stop_reason tests the time limit before cancellation, so when both apply, the reason
        // given is took_too_long.
        if (const auto reason = stop_reason(stop_, started_))
            throw Installation_stopped(*reason);
    }

    // The stop of what follows: the same, with the time left.
    Sql_stop rest() const
    {
        Sql_stop rest = stop_;
        const auto used = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started_);
        // The result is clamped at zero. For example, a 5000 ms limit with 6200 ms already used
        // gives 0 rather than -1200, so the SQL starts with no time left.
        rest.time_limit = std::max(stop_.time_limit - used, std::chrono::milliseconds(0));
        return rest;
    }

private:
    const Sql_stop& stop_;
    Clock::time_point started_;
};

fs::path translation_file(const Service_provider& context, const QString& file_name)
{
    // file_name has already passed check_file_name in carry_out, so it is a plain name joined
    // directly under the localization folder.
    return context.settings->localization_dir() / Kovra::Qt::to_path(file_name);
}

// Carries out a nation or translation command on files; collects the text of an SQL command.
void carry_out(const Package_command& command, Service_provider& context, Xml_file_batch& files,
               std::vector<std::string>* queries)
{
    // The check comes first, so a refused command changes no file and adds no query.
    check_package_command(command);
    // SQL is only collected here; it runs after every file command has finished.
    if (const auto* sql = std::get_if<Sql_command>(&command))
        queries->push_back(sql->query);
    else if (const auto* nation = std::get_if<Add_nation_command>(&command))
        context.resources->add_nation(nation->iso_code3, nation->ibu_code3, files);
    else if (const auto* text = std::get_if<Add_translation_command>(&command))
        context.translations->add_translation(translation_file(context, text->file_name),
                                              text->source.c_str(), text->translation, files);
    else if (const auto* name = std::get_if<Add_athlete_name_translation_command>(&command))
        context.translations->add_athlete_name_translation(translation_file(context, name->file_name),
                                                           name->source, name->translation, files);
}

// Carries out the commands in order, stopped as stop says before each nation or translation
// command, and writes the files they changed, also when one of them fails; returns the SQL texts.
std::vector<std::string> carry_out_file_commands(const std::vector<Package_command>& commands,
                                                 Service_provider& context, const Stop_check& stop)
{
    std::vector<std::string> queries;
    Xml_file_batch files;
    try
    {
        for (const Package_command& command : commands)
        {
            // An SQL command does no work at this point, so the stop is asked only before the
            // commands that touch files.
            if (!std::holds_alternative<Sql_command>(command))
                stop();
            carry_out(command, context, files, &queries);
        }
    }
    catch (...)
    {
        // The files changed before the failure are written, so their commands persist, and then
        // the original exception is rethrown.
        files.write();
        throw;
    }
    files.write();
    return queries;
}

} // namespace

fs::path package_folder(const fs::path& package)
{
    const std::string name = package.filename().string();
    // rfind gives npos when there is no dot, and substr then keeps the whole name. For example,
    // "pack.v2.zip" gives "pack.v2", while ".zip" gives "" and throws.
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
    // create_directory does not fail when the folder already exists, so a package can be installed
    // again into the same folder.
    fs::create_directory(folder);
    extract_zip_archive(package, folder, options.archive, options.budget);

    // The command file is named after the folder: "pack.zip" unpacks to "pack", whose command file
    // is "pack/pack.xml".
    const fs::path command_file = folder / (folder.filename().string() + ".xml");
    // symlink_status does not follow links, so a symlink with the command file's name counts as
    // missing.
    if (!fs::is_regular_file(fs::symlink_status(command_file)))
        throw Update_error("The package has no command file \"" + command_file.filename().string() + "\".");
    QDomDocument document;
    Kovra::Qt::load(command_file, &document);

    const std::vector<Package_command> commands = read_package_commands(document);
    const Stop_check stop(options.sql);
    const std::vector<std::string> queries = carry_out_file_commands(commands, context, stop);
    // When there are no SQL texts, no transaction is opened at all.
    if (!queries.empty())
        run_package_sql(*context.data_source, queries, stop.rest());
}

} // namespace Update
