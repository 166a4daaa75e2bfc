/*
 * Owns one SQLite connection and implements the per-statement time limit. set_statement_time_limit
 * installs a progress handler, which SQLite calls every Progress_guard::default_instructions
 * virtual-machine steps. begin_step turns the time a run started into deadline_, and end_step puts
 * the earlier deadline back. The handler interrupts the step once the clock passes deadline_ and
 * records that in stopped_at_deadline_. While progress_guarded_ is set the handler is left alone.
 * Opening clears all of this state, and the accessors return neutral values when no connection is
 * open.
 */
#include <Kovra/SQLite/Database.h>

#include <Kovra/SQLite/Error.h>
#include <Kovra/SQLite/Progress_guard.h>

#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <utility>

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
    // Without this reset, a limit or a deadline left from the previous connection would carry over
    // to the new one.
    statement_time_limit_ = std::chrono::milliseconds(0);
    deadline_.reset();
    stopped_at_deadline_ = false;
    progress_guarded_ = false; // a guard of the connection before no longer counts
    // On POSIX the native path is the file name's bytes, UTF-8 on this platform.
    const int result = sqlite3_open_v2(path.string().c_str(), &connection_, flags, nullptr);
    // sqlite3_open_v2 usually hands back a connection even on failure; that connection holds the
    // error text and must still be closed.
    if (result == SQLITE_OK)
        return;
    // Without a connection (out of memory) the result code is all there is.
    const Error error =
        connection_ ? Error(error_code(), error_msg()) : Error(result, sqlite3_errstr(result));
    // The error is built before close(), because closing discards the connection's message.
    close();
    throw error;
}

void Database::close() noexcept
{
    if (!connection_)
        return;
    // sqlite3_close_v2 defers the real close while statements are still unfinalized, so this never
    // fails and can be noexcept.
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
    // Negative values become 0, which turns SQLite's busy handler off. Large values are capped, so
    // 5000000000 ms becomes 2147483647.
    const auto clamped = std::min<std::chrono::milliseconds::rep>(
        std::max<std::chrono::milliseconds::rep>(timeout.count(), 0), INT_MAX);
    if (sqlite3_busy_timeout(connection_, static_cast<int>(clamped)) != SQLITE_OK)
        throw_error(*this);
}

void Database::set_statement_time_limit(std::chrono::milliseconds limit)
{
    if (!connection_)
        throw Error(SQLITE_MISUSE, not_open_message);
    // A negative limit counts as 0, which install_progress_handler treats as no limit.
    statement_time_limit_ = std::max(limit, std::chrono::milliseconds(0));
    if (!progress_guarded_)
        install_progress_handler();
}

std::chrono::milliseconds Database::statement_time_limit() const noexcept
{
    return statement_time_limit_;
}

void Database::install_progress_handler() noexcept
{
    // With no limit the handler is removed (interval 0, null callback), so steps pay no
    // per-instruction callback.
    if (statement_time_limit_.count() > 0)
        sqlite3_progress_handler(connection_, Progress_guard::default_instructions, &Database::progress,
                                 this);
    else
        sqlite3_progress_handler(connection_, 0, nullptr, nullptr);
}

// A non-zero return makes SQLite abort the step with SQLITE_INTERRUPT. Example: with a 200 ms
// limit and a run started at t, the first call after t+200 ms returns 1. With no deadline set, the
// handler never interrupts.
int Database::progress(void* database) noexcept
{
    auto* self = static_cast<Database*>(database);
    if (!self->deadline_ || Clock::now() <= *self->deadline_)
        return 0;
    self->stopped_at_deadline_ = true;
    return 1;
}

// The outer deadline is returned so that a step begun while another is running can restore it
// through end_step.
std::optional<Database::Clock::time_point> Database::begin_step(Clock::time_point started) noexcept
{
    std::optional<Clock::time_point> previous = deadline_;
    deadline_.reset();
    if (statement_time_limit_.count() > 0)
        deadline_ = started + statement_time_limit_;
    stopped_at_deadline_ = false;
    return previous;
}

bool Database::end_step(std::optional<Clock::time_point> previous) noexcept
{
    deadline_ = previous;
    // The flag is read and cleared in one go, so the next run starts unmarked.
    return std::exchange(stopped_at_deadline_, false);
}

int Database::error_code() const
{
    // With no connection this reports SQLITE_MISUSE, matching not_open_message in error_msg.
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
    // An in-memory database also has an empty file name, so it yields an empty path just as a
    // closed database does.
    const char* name = connection_ ? sqlite3_db_filename(connection_, "main") : nullptr;
    return name ? boost::filesystem::path(name) : boost::filesystem::path();
}

bool Database::threads_allowed() noexcept
{
    // This reports how the SQLite library was compiled; 0 means a single-threaded build.
    return sqlite3_threadsafe() != 0;
}

int Database::affected_count() const
{
    return connection_ ? sqlite3_changes(connection_) : 0;
}

bool Database::in_transaction() const
{
    // Autocommit is off exactly while a BEGIN is in effect.
    return connection_ && sqlite3_get_autocommit(connection_) == 0;
}

sqlite3* Database::handle() const noexcept
{
    return connection_;
}

} // namespace Kovra::SQLite
