#pragma once

#include <optional>
#include <stdexcept>
#include <string>

namespace Kovra::SQLite
{
class Database;
} // namespace Kovra::SQLite

// The database version of the Master row with id 1, as stored.
struct Stored_version
{
    // The version when it is a whole number from 0 to 9223372036854775807; none when it is text,
    // a real number, NULL, a blob or negative.
    std::optional<long long> value;
    // The stored value as SQL writes it ('abc', 1.0e+30, NULL), at most about 40 characters.
    std::string shown;
};

// The Master row's version; none when there is no row with id 1. Throws Kovra::SQLite::Error when
// the row cannot be read.
std::optional<Stored_version> read_stored_version(Kovra::SQLite::Database& db);

// A database version that is no whole number from 0 to 9223372036854775807.
class Database_version_error : public std::runtime_error
{
public:
    explicit Database_version_error(const std::string& shown);

    // The stored value as SQL writes it.
    const std::string& shown() const { return shown_; }

private:
    std::string shown_;
};
