#pragma once

#include <Kovra/SQLite/export.h>

#include <chrono>
#include <string>

struct sqlite3_stmt;

namespace Kovra::SQLite
{

class Database;

// One prepared statement on a database. Owns its prepared handle and finalizes it at
// destruction. Must not outlive its database. Neither copyable nor assignable.
class KOVRA_SQLITE_API Statement
{
public:
    // An unprepared statement on db.
    explicit Statement(Database& db);
    // Prepares sql, see prepare(). Throws Error.
    Statement(Database& db, const std::string& sql);
    ~Statement();

    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Finalizes first, then prepares the UTF-8 text, which must hold one statement
    // (a trailing ';', white space or comments are fine). Throws Error with the
    // connection's error for bad SQL, and with code 1 (SQLITE_ERROR) when the text holds
    // more than one statement or a NUL byte; the statement is then unprepared. A text of only white
    // space or comments leaves the statement unprepared without an error.
    void prepare(const std::string& sql);
    // Steps once: true when a row is ready, false when done. Throws Error on failure
    // (the statement stays prepared and may be reset), Time_limit_error when the run passes the
    // connection's statement time limit, and Error 21 (SQLITE_MISUSE) when the statement is not
    // prepared.
    bool step();
    // Restarts the statement from its first row; bound values stay bound. Nothing when
    // unprepared.
    void reset() noexcept;
    // Nothing when unprepared.
    void finalize() noexcept;
    // Throws Error with code 21 (SQLITE_MISUSE) when the statement is not prepared.
    void require_prepared() const;

    // The database it was made on (not owned) and the prepared handle (null when
    // unprepared), which the value readers and binders take. Read them, do not change them.
    Database* database;
    sqlite3_stmt* handle;

private:
    std::chrono::steady_clock::time_point started_; // of the run, at its first step
};

} // namespace Kovra::SQLite
