#include <Kovra/SQLite/Transaction_guard.h>

#include <Kovra/SQLite/Database.h>
#include <Kovra/SQLite/Error.h>

#include <sqlite3.h>

namespace Kovra::SQLite
{

namespace
{

int deny_transaction_control(void*, int action, const char*, const char*, const char*, const char*)
{
    return action == SQLITE_TRANSACTION || action == SQLITE_SAVEPOINT ? SQLITE_DENY : SQLITE_OK;
}

} // namespace

Transaction_guard::Transaction_guard(Database& db) : database(&db)
{
    if (!db.handle())
        throw_error(db);
    if (sqlite3_set_authorizer(db.handle(), &deny_transaction_control, nullptr) != SQLITE_OK)
        throw_error(db);
}

Transaction_guard::~Transaction_guard()
{
    if (database->handle())
        sqlite3_set_authorizer(database->handle(), nullptr, nullptr);
}

void Transaction_guard::require_transaction() const
{
    if (!database->in_transaction())
        throw Error(SQLITE_ERROR, "the SQL text ended the transaction it ran in");
}

} // namespace Kovra::SQLite
