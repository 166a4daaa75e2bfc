#include <Kovra/SQLite/Database.h>

#include <Kovra/SQLite/Error.h>

#include <sqlite3.h>

#include <algorithm>
#include <climits>

namespace Kovra::SQLite
{

static_assert(Database::open_readonly == SQLITE_OPEN_READONLY);
static_assert(Database::open_readwrite == SQLITE_OPEN_READWRITE);
static_assert(Database::open_create == SQLITE_OPEN_CREATE);
static_assert(Database::open_no_mutex == SQLITE_OPEN_NOMUTEX);

namespace
{
const char* const not_open_message = "database is not open";
}

Database::Database() : connection_(nullptr) {}

Database::Database(const boost::filesystem::path& path, int flags) : connection_(nullptr)
{
    open(path, flags);
}

Database::~Database()
{
    close();
}

void Database::open(const boost::filesystem::path& path, int flags)
{
    close();
    // On POSIX the native path is the file name's bytes, UTF-8 on this platform.
    const int result = sqlite3_open_v2(path.string().c_str(), &connection_, flags, nullptr);
    if (result == SQLITE_OK)
        return;
    // Without a connection (out of memory) the result code is all there is.
    const Error error =
        connection_ ? Error(error_code(), error_msg()) : Error(result, sqlite3_errstr(result));
    close();
    throw error;
}

void Database::close() noexcept
{
    if (!connection_)
        return;
    sqlite3_close_v2(connection_);
    connection_ = nullptr;
}

bool Database::is_open() const noexcept
{
    return connection_ != nullptr;
}

void Database::set_busy_timeout(std::chrono::milliseconds timeout)
{
    if (!connection_)
        throw Error(SQLITE_MISUSE, not_open_message);
    const auto clamped = std::min<std::chrono::milliseconds::rep>(
        std::max<std::chrono::milliseconds::rep>(timeout.count(), 0), INT_MAX);
    if (sqlite3_busy_timeout(connection_, static_cast<int>(clamped)) != SQLITE_OK)
        throw_error(*this);
}

int Database::error_code() const
{
    return connection_ ? sqlite3_errcode(connection_) : SQLITE_MISUSE;
}

std::string Database::error_msg() const
{
    if (!connection_)
        return not_open_message;
    const char* message = sqlite3_errmsg(connection_);
    return message ? std::string(message) : std::string();
}

long long Database::last_insert_rowid() const
{
    return connection_ ? sqlite3_last_insert_rowid(connection_) : 0;
}

boost::filesystem::path Database::file_path() const
{
    const char* name = connection_ ? sqlite3_db_filename(connection_, "main") : nullptr;
    return name ? boost::filesystem::path(name) : boost::filesystem::path();
}

bool Database::threads_allowed() noexcept
{
    return sqlite3_threadsafe() != 0;
}

int Database::affected_count() const
{
    return connection_ ? sqlite3_changes(connection_) : 0;
}

bool Database::in_transaction() const
{
    return connection_ && sqlite3_get_autocommit(connection_) == 0;
}

sqlite3* Database::handle() const noexcept
{
    return connection_;
}

} // namespace Kovra::SQLite
