#include <Kovra/SQLite/Limits_guard.h>

#include <Kovra/SQLite/Database.h>
#include <Kovra/SQLite/Error.h>

#include <sqlite3.h>

namespace Kovra::SQLite
{

namespace
{

struct Limit
{
    int Limits::*value;
    int id;
};

const Limit limit_ids[] = {
    {&Limits::length, SQLITE_LIMIT_LENGTH},
    {&Limits::sql_length, SQLITE_LIMIT_SQL_LENGTH},
    {&Limits::expr_depth, SQLITE_LIMIT_EXPR_DEPTH},
    {&Limits::compound_select, SQLITE_LIMIT_COMPOUND_SELECT},
    {&Limits::variable_number, SQLITE_LIMIT_VARIABLE_NUMBER},
    {&Limits::like_pattern_length, SQLITE_LIMIT_LIKE_PATTERN_LENGTH},
};

// Sets the limits (a negative value changes nothing) and gives the ones they replaced.
Limits set_limits(sqlite3* connection, const Limits& limits)
{
    Limits previous;
    for (const Limit& limit : limit_ids)
        previous.*limit.value = sqlite3_limit(connection, limit.id, limits.*limit.value);
    return previous;
}

} // namespace

Limits_guard::Limits_guard(Database& db, const Limits& limits) : database_(&db), connection_(db.handle())
{
    if (!connection_)
        throw Error(SQLITE_MISUSE, "database is not open");
    previous_ = set_limits(connection_, limits);
}

Limits_guard::~Limits_guard()
{
    // A connection closed meanwhile (and maybe another opened) is left alone.
    if (database_->handle() == connection_)
        set_limits(connection_, previous_);
}

} // namespace Kovra::SQLite
