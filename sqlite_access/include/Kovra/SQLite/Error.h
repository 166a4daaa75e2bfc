#pragma once

#include <Kovra/SQLite/export.h>

#include <chrono>
#include <exception>
#include <string>

namespace Kovra::SQLite
{

class Database;

// The one exception of the library: SQLite's result code and its English message (UTF-8).
class KOVRA_SQLITE_API Error : public std::exception
{
public:
    Error(int code, const std::string& message);
    Error(const Error&) = default;
    Error& operator=(const Error&) = default;
    ~Error() override;

    // SQLite's primary result code (1 SQLITE_ERROR, 19 SQLITE_CONSTRAINT, 5 SQLITE_BUSY, ...).
    int code() const noexcept;
    // The message; empty when SQLite gave none.
    const char* what() const noexcept override;

private:
    int code_;
    std::string message_;
};

// A statement stopped at its connection's statement time limit (Database::set_statement_time_limit):
// code 9 (SQLITE_INTERRUPT), "interrupted" with the limit.
class KOVRA_SQLITE_API Time_limit_error : public Error
{
public:
    explicit Time_limit_error(std::chrono::milliseconds limit);
    Time_limit_error(const Time_limit_error&) = default;
    Time_limit_error& operator=(const Time_limit_error&) = default;
    ~Time_limit_error() override;

    std::chrono::milliseconds limit() const noexcept;

private:
    std::chrono::milliseconds limit_;
};

// Throws Error with the connection's current error code and message. Never returns.
[[noreturn]] KOVRA_SQLITE_API void throw_error(const Database& db);

} // namespace Kovra::SQLite
