/*
 * Restricts an open connection: no attached databases, no extension loading, no FTS3 tokenizer
 * function, defensive mode on, and the schema not trusted. Each setting is read back, and Error 1
 * is thrown unless SQLite reports the wanted value.
 */
#include <Kovra/SQLite/Hardening.h>

#include <Kovra/SQLite/Database.h>
#include <Kovra/SQLite/Error.h>

#include <sqlite3.h>

namespace Kovra::SQLite
{

namespace
{

[[noreturn]] void refused()
{
    throw Error(SQLITE_ERROR, "the connection cannot be restricted");
}

// sqlite3_db_config writes the setting now in force into now; it starts at -1, so a call that
// fails to write it counts as refused.
void set_flag(sqlite3* handle, int option, int wanted)
{
    int now = -1;
    if (sqlite3_db_config(handle, option, wanted, &now) != SQLITE_OK || now != wanted)
        refused();
}

} // namespace

void harden_connection(Database& db)
{
    sqlite3* handle = db.handle();
    if (!handle)
        throw_error(db);
    sqlite3_limit(handle, SQLITE_LIMIT_ATTACHED, 0);
    // A limit of -1 only queries the value, which confirms that the 0 set just before took effect.
    if (sqlite3_limit(handle, SQLITE_LIMIT_ATTACHED, -1) != 0)
        refused();
    set_flag(handle, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0);
    set_flag(handle, SQLITE_DBCONFIG_ENABLE_FTS3_TOKENIZER, 0);
    set_flag(handle, SQLITE_DBCONFIG_DEFENSIVE, 1);
    set_flag(handle, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0);
}

} // namespace Kovra::SQLite
