/*
 * Provides an exception that carries an SQLite result code and its message, and a Time_limit_error
 * subtype that uses code SQLITE_INTERRUPT and keeps the limit that was passed. throw_error builds
 * an Error from a database's current error.
 */
#include <Kovra/SQLite/Error.h>

#include <Kovra/SQLite/Database.h>

#include <sqlite3.h>

#include <string>

namespace Kovra::SQLite
{

Error::Error(int code, const std::string& message) : code_(code), message_(message) {}

Error::~Error() = default;

int Error::code() const noexcept
{
    return code_;
}

const char* Error::what() const noexcept
{
    return message_.c_str();
}

// Example: a 250 ms limit gives the message "interrupted: the statement ran longer than its time
// limit of 250 ms".
Time_limit_error::Time_limit_error(std::chrono::milliseconds limit)
    : Error(SQLITE_INTERRUPT, "interrupted: the statement ran longer than its time limit of " +
                                  std::to_string(limit.count()) + " ms"),
      limit_(limit)
{
}

Time_limit_error::~Time_limit_error() = default;

std::chrono::milliseconds Time_limit_error::limit() const noexcept
{
    return limit_;
}

void throw_error(const Database& db)
{
    // The code and message are read at the moment of the call, so call it before any other call on
    // the connection replaces them.
    throw Error(db.error_code(), db.error_msg());
}

} // namespace Kovra::SQLite
