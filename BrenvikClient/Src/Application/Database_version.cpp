#include "Application/Database_version.h"

#include <Kovra/SQLite/SQLite.h>

namespace
{

constexpr std::size_t most_shown = 40;

std::string shortened(std::string text)
{
    if (text.size() <= most_shown)
        return text;
    // Cut before a UTF-8 continuation byte, never inside a character.
    std::size_t end = most_shown;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xc0) == 0x80)
        --end;
    return text.substr(0, end) + "\u2026";
}

} // namespace

std::optional<Stored_version> read_stored_version(Kovra::SQLite::Database& db)
{
    Kovra::SQLite::Statement statement(
        db, "SELECT typeof(version) = 'integer' AND version >= 0, version, substr(quote(version), 1, 100) "
            "FROM Master WHERE id = 1");
    if (!statement.step())
        return std::nullopt;
    bool whole = false;
    Kovra::SQLite::get_value(statement.handle, 0, &whole);
    Stored_version version;
    if (whole)
    {
        long long value = 0;
        Kovra::SQLite::get_value(statement.handle, 1, &value);
        version.value = value;
    }
    Kovra::SQLite::get_value(statement.handle, 2, &version.shown);
    version.shown = shortened(version.shown);
    return version;
}

Database_version_error::Database_version_error(const std::string& shown)
    : std::runtime_error("The database version " + shown +
                         " is no whole number from 0 to 9223372036854775807."),
      shown_(shown)
{
}
