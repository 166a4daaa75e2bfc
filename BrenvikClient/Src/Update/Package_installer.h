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
    Sql_stop sql;
};

// The folder a package unpacks into: beside it, named after its stem (the file name without its
// last extension). Throws Update_error for a stem that is "", "." or "..".
boost::filesystem::path package_folder(const boost::filesystem::path& package);

// Installs a downloaded update package: the ZIP file is extracted into the folder beside it
// named after its stem (the file name without its last extension), the command file
// stem + ".xml" at the top of that folder is read, and its commands are carried out in document
// order: nations and translations at once, each written before the next command is read, then
// all SQL texts in one transaction (run_package_sql: only what a data package needs, within
// limits, stopped as options.sql says). The nation codes go to context's resources, the
// translations to the files of the settings' translations folder through context's translation
// tables.
// Throws on every failure (Update_error, the errors of the XML files, Kovra::SQLite::Error,
// boost::filesystem::filesystem_error): a missing package, a stem that is "", "." or "..", an
// archive that is refused, a missing or malformed command file, a refused or failing command,
// and Installation_stopped when its SQL was stopped.
// What was carried out before a failure stays; a failing SQL text leaves the database as it was.
// A process killed part way leaves every file it writes whole, as it was or as it is after the
// package, those files changed in command order and the database last, wholly before or after
// the package; the same package installed again completes it (its file commands change nothing
// that is done already).
void install_update_package(const boost::filesystem::path& package, Service_provider& context,
                            const Install_options& options = Install_options());

} // namespace Update
