#include <Kovra/SQLite/Temp_store_guard.h>

#include "Pragma_value.h"

#include <Kovra/SQLite/Database.h>
#include <Kovra/SQLite/Error.h>

#include <sqlite3.h>

#include <string>

namespace Kovra::SQLite
{

namespace
{

constexpr long long in_memory = 2;

} // namespace

Temp_store_guard::Temp_store_guard(Database& db) : database_(&db), connection_(db.handle())
{
    if (!connection_)
        throw Error(SQLITE_MISUSE, "database is not open");
    previous_ = pragma_value(db, "temp_store");
    pragma_value(db, "temp_store = " + std::to_string(in_memory));
    if (pragma_value(db, "temp_store") != in_memory)
        throw Error(SQLITE_ERROR, "the temporary storage cannot be held in memory");
}

Temp_store_guard::~Temp_store_guard()
{
    // A connection closed meanwhile (and maybe another opened) is left alone.
    if (database_->handle() != connection_)
        return;
    try
    {
        pragma_value(*database_, "temp_store = " + std::to_string(previous_));
    }
    catch (const Error&)
    {
        // The storage stays in memory.
    }
}

} // namespace Kovra::SQLite
