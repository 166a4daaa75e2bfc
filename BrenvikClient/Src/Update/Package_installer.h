#pragma once

#include "Update/Package_sql.h"
#include "Update/Zip_extractor.h"

#include <boost/filesystem/path.hpp>

struct Service_provider;

namespace Update
{

// What one installation may take, and what stops it.
struct Install_options
{
    Extract_limits archive;
    // What the packages of one run may unpack to together; none when null. Not owned.
    Unpack_budget* budget = nullptr;
    // Stops the package's commands: asked before each nation or translation command and while the
    // SQL runs; its time limit counts from the first command and bounds them all together.
    Sql_stop sql;
};

// The folder a package unpacks into: beside it, named after its stem (the file name without its
// last extension). Throws Update_error for a stem that is "", "." or "..".
boost::filesystem::path package_folder(const boost::filesystem::path& package);

// Installs a downloaded update package: the ZIP file is extracted into the folder beside it
// named after its stem (the file name without its last extension), the command file
// stem + ".xml" at the top of that folder is read, and its commands are carried out in document
// order: nations and translations first, each on its file as the commands before it left it, then
// all SQL texts in one transaction (run_package_sql: only what a data package needs, within
// limits). The nation codes go to context's resources, the translations to the files of the
// settings' translations folder through context's translation tables. Each file that the nation
// and translation commands change is read once and written once, after the last of them
// (Xml_file_batch), so that their cost grows with their number; the files end byte for byte as
// writing each after every command would leave them. options.sql stops the commands: past its
// time limit or when cancelled, Installation_stopped is thrown.
// Throws on every failure (Update_error, the errors of the XML files, Kovra::SQLite::Error,
// boost::filesystem::filesystem_error): a missing package, a stem that is "", "." or "..", an
// archive that is refused, a missing or malformed command file, a refused or failing command,
// and Installation_stopped when it was stopped.
// What was carried out before a failure stays: when a nation or translation command fails or is
// stopped, the files hold the commands before it, and none of the SQL runs; a failing or stopped
// SQL text leaves the database as it was. Files that cannot be written fail the package with the
// error of the first of them: those before it hold all of the package's commands, it and those
// after none, and none of the SQL runs.
// A process killed part way leaves every file it writes whole, either as it was or with all of
// the package's commands on it; the files are written one after another in the order of their
// first change and the database last, wholly before or after the package. The same package
// installed again completes it: carried out again on a file that holds them all, its file
// commands leave it as it is.
void install_update_package(const boost::filesystem::path& package, Service_provider& context,
                            const Install_options& options = Install_options());

} // namespace Update
