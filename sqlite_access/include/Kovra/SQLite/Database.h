#pragma once

#include <Kovra/SQLite/export.h>

#include <boost/filesystem/path.hpp>

#include <chrono>
#include <optional>
#include <string>

struct sqlite3;

namespace Kovra::SQLite
{

// One connection on a database file. Owns the connection; closes it at destruction.
// Neither copyable nor assignable. Use from one thread.
class KOVRA_SQLITE_API Database
{
public:
    // Open flags, the values of SQLite's SQLITE_OPEN_READONLY, _READWRITE, _CREATE and _NOMUTEX
    // (the connection takes no locks of its own: only for a connection that one thread uses).
    static constexpr int open_readonly = 0x01;
    static constexpr int open_readwrite = 0x02;
    static constexpr int open_create = 0x04;
    static constexpr int open_no_mutex = 0x8000;
    // Read-write; a missing file is created when its folder exists.
    static constexpr int default_open_flags = open_readwrite | open_create;

    // A closed database.
    Database();
    // Opens path, see open(). Throws Error when it cannot be opened.
    explicit Database(const boost::filesystem::path& path, int flags = default_open_flags);
    ~Database();

    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Closes first, then opens the file with the given flags (open_readwrite without
    // open_create fails on a missing file instead of creating an empty one).
    // Throws Error (for example code 14 SQLITE_CANTOPEN for a missing folder); the
    // database is then closed.
    void open(const boost::filesystem::path& path, int flags = default_open_flags);
    // Closes when open; nothing when closed.
    void close() noexcept;
    bool is_open() const noexcept;

    // How long a statement waits for a lock that another connection holds before it fails with
    // Error 5 (SQLITE_BUSY); zero fails at once (the default of a new connection).
    // Throws Error 21 (SQLITE_MISUSE) when closed.
    void set_busy_timeout(std::chrono::milliseconds timeout);

    // How long one run of a statement on the connection may take, from its first step until it is
    // done or reset (the time between its steps counts too). Past it the step that runs stops and
    // throws Time_limit_error (code 9, SQLITE_INTERRUPT); the connection stays usable. Zero, the
    // default of a newly opened connection, sets no limit. While a Progress_guard lives on the
    // connection, its interrupt alone stops statements. Throws Error 21 (SQLITE_MISUSE) when closed.
    void set_statement_time_limit(std::chrono::milliseconds limit);
    // Zero when none.
    std::chrono::milliseconds statement_time_limit() const noexcept;

    // The connection's current error code and message; a closed database gives
    // 21 (SQLITE_MISUSE) and "database is not open".
    int error_code() const;
    std::string error_msg() const;

    long long last_insert_rowid() const;
    // Rows changed by the last INSERT, UPDATE or DELETE.
    int affected_count() const;
    // True while a transaction is open on the connection (SQLite is not in autocommit mode).
    bool in_transaction() const;

    // The file of the main database; empty when closed and for an in-memory or temporary database.
    boost::filesystem::path file_path() const;
    // Whether SQLite was built so that connections may be used on different threads, each connection
    // by one thread at a time.
    static bool threads_allowed() noexcept;

    // The raw connection, null when closed; still owned by this object.
    sqlite3* handle() const noexcept;

private:
    friend class Statement;
    friend class Progress_guard;

    using Clock = std::chrono::steady_clock;

    // The connection's own progress handler, which stops a step past its deadline, when a time
    // limit is set and no Progress_guard lives; else none.
    void install_progress_handler() noexcept;
    static int progress(void* database) noexcept;
    // Around one sqlite3_step of a statement whose run began at `started`: begin_step gives the
    // deadline it replaces, which end_step puts back; end_step tells whether the step was stopped
    // at its deadline.
    std::optional<Clock::time_point> begin_step(Clock::time_point started) noexcept;
    bool end_step(std::optional<Clock::time_point> previous) noexcept;

    sqlite3* connection_;
    std::chrono::milliseconds statement_time_limit_{0};
    std::optional<Clock::time_point> deadline_; // of the step that runs; none between steps
    bool stopped_at_deadline_ = false;
    bool progress_guarded_ = false; // a Progress_guard lives on the connection
};

} // namespace Kovra::SQLite
