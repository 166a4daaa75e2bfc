#include "Application/Results_database.h"

#include "Application/Data_source.h"
#include "Application/Database_version.h"
#include "Application/Links.h"

#include <BrenvikLib/Busy_timeout.h>
#include <Kovra/SQLite/SQLite.h>

#include <boost/filesystem/operations.hpp>

#include <stdexcept>
#include <string>

namespace fs = boost::filesystem;

namespace
{

static_assert(version_read_limit > BrenvikLib::busy_timeout,
              "reading the version includes waiting for a lock");

// SQLite's result codes that the messages tell apart.
constexpr int corrupt_code = 11;        // SQLITE_CORRUPT: the database disk image is malformed
constexpr int not_a_database_code = 26; // SQLITE_NOTADB
constexpr int busy_code = 5;            // SQLITE_BUSY
constexpr int locked_code = 6;          // SQLITE_LOCKED
constexpr int interrupt_code = 9;       // SQLITE_INTERRUPT

const char* const removal_advice = " Remove the file to restore the demo data at the next start.";
const char* const left_as_it_is = " The file was left as it is.";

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
    boost::system::error_code ignored;
    const fs::file_status status = fs::status(path, ignored);
    if (fs::is_regular_file(status))
        return;
    if (fs::is_directory(status))
        throw std::runtime_error(named(path) + " is a folder, not a file.");
    if (fs::exists(status))
        throw std::runtime_error(named(path) + " is not a regular file.");
    if (fs::is_symlink(fs::symlink_status(path, ignored)))
        throw std::runtime_error(named(path) + " is a link to \"" + fs::read_symlink(path).string() +
                                 "\", which leads to no file. The link was left as it is.");
    throw std::runtime_error(named(path) + " does not exist.");
}

// SQLite keeps its journal, write-ahead log and shared memory beside the file that the database's
// links lead to. It waits for a writer when it opens a named pipe there, and it does not follow a
// link there, so each of them must be a regular file where it exists.
void require_regular_companions(const fs::path& path)
{
    boost::system::error_code error;
    const fs::path database = fs::canonical(path, error);
    for (const char* suffix : {"-journal", "-wal", "-shm"})
    {
        const fs::path companion = (error ? path : database).string() + suffix;
        const std::string kind = irregular_kind(companion);
        if (!kind.empty())
            throw std::runtime_error(named(path) + " cannot be opened: the file \"" + companion.string() +
                                     "\" beside it is " + kind +
                                     ", not a regular file. Both were left as they are.");
    }
}

bool has_master_table(Kovra::SQLite::Database& database)
{
    Kovra::SQLite::Statement statement(
        database, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'Master' COLLATE NOCASE");
    return statement.step();
}

// Whether Master is a table, and then its version row read; what runs past read_limit is
// stopped (Error 9, interrupted). A Master that is a view might never end. A version that is no
// whole number does not keep the program from starting: the update tells.
bool read_version(Data_source& source, std::chrono::milliseconds read_limit)
{
    const auto deadline = std::chrono::steady_clock::now() + read_limit;
    const Kovra::SQLite::Progress_guard guard(source.database, [deadline]
                                              { return std::chrono::steady_clock::now() > deadline; });
    if (!has_master_table(source.database))
        return false;
    read_stored_version(source.database);
    return true;
}

// Why the file could not be read, with the advice to remove it only where it is no database or a
// damaged one.
std::string read_failure(const Kovra::SQLite::Error& error, std::chrono::milliseconds read_limit,
                         bool restored_when_removed)
{
    const int code = error.code() & 0xff;
    if (code == interrupt_code)
        return "reading it took longer than " +
               std::to_string(std::chrono::duration_cast<std::chrono::seconds>(read_limit).count()) +
               " seconds." + left_as_it_is;
    const std::string message = sqlite_reason(error) + ".";
    if (code == busy_code || code == locked_code)
        return message + " Another program may be using it: start Brenvik again when it has finished." +
               left_as_it_is;
    if (code == corrupt_code || code == not_a_database_code)
        return message + (restored_when_removed ? removal_advice : "");
    return message + left_as_it_is;
}

} // namespace

std::unique_ptr<Data_source> open_results_database(const fs::path& path, bool restored_when_removed,
                                                   std::chrono::milliseconds read_limit)
{
    require_regular_file(path);
    require_regular_companions(path);
    std::unique_ptr<Data_source> source;
    try
    {
        source = std::make_unique<Data_source>(path);
    }
    catch (const Kovra::SQLite::Error& error)
    {
        throw std::runtime_error(named(path) + " cannot be opened: " + sqlite_reason(error) + ".");
    }
    const std::string cannot_be_read = named(path) + " cannot be read: ";
    bool has_master = false;
    try
    {
        has_master = read_version(*source, read_limit);
    }
    catch (const Kovra::SQLite::Error& error)
    {
        throw std::runtime_error(cannot_be_read + read_failure(error, read_limit, restored_when_removed));
    }
    if (!has_master)
        throw std::runtime_error(cannot_be_read + "it has no Master table." +
                                 (restored_when_removed ? removal_advice : ""));
    return source;
}
