#pragma once

#include <Kovra/SQLite/export.h>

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

// Throws Error with the connection's current error code and message. Never returns.
[[noreturn]] KOVRA_SQLITE_API void throw_error(const Database& db);

} // namespace Kovra::SQLite
