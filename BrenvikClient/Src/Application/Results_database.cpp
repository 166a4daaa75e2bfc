#include "Application/Results_database.h"

#include "Application/Data_source.h"

#include <Kovra/SQLite/Error.h>

#include <boost/filesystem/operations.hpp>

#include <stdexcept>
#include <string>

namespace fs = boost::filesystem;

namespace
{

std::string named(const fs::path& path)
{
    return "The results database \"" + path.string() + "\"";
}

std::string sqlite_reason(const Kovra::SQLite::Error& error)
{
    return std::string(error.what()) + " (database error " + std::to_string(error.code()) + ")";
}

void require_regular_file(const fs::path& path)
{
    const fs::file_status status = fs::status(path);
    if (fs::is_regular_file(status))
        return;
    if (fs::is_directory(status))
        throw std::runtime_error(named(path) + " is a folder, not a file.");
    if (fs::exists(status))
        throw std::runtime_error(named(path) + " is not a regular file.");
    throw std::runtime_error(named(path) + " does not exist.");
}

} // namespace

std::unique_ptr<Data_source> open_results_database(const fs::path& path, bool restored_when_removed)
{
    require_regular_file(path);
    std::unique_ptr<Data_source> source;
    try
    {
        source = std::make_unique<Data_source>(path);
    }
    catch (const Kovra::SQLite::Error& error)
    {
        throw std::runtime_error(named(path) + " cannot be opened: " + sqlite_reason(error) + ".");
    }
    try
    {
        source->get_database_version();
    }
    catch (const Kovra::SQLite::Error& error)
    {
        std::string message = named(path) + " cannot be read: " + sqlite_reason(error) + ".";
        if (restored_when_removed)
            message += " Remove the file to restore the demo data at the next start.";
        throw std::runtime_error(message);
    }
    return source;
}
