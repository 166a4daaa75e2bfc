#include <Kovra/SQLite/Authorizer_guard.h>

#include <Kovra/SQLite/Database.h>
#include <Kovra/SQLite/Error.h>

#include <sqlite3.h>

#include <utility>

namespace Kovra::SQLite
{

static_assert(Authorizer_guard::action_pragma == SQLITE_PRAGMA);
static_assert(Authorizer_guard::action_transaction == SQLITE_TRANSACTION);
static_assert(Authorizer_guard::action_attach == SQLITE_ATTACH);
static_assert(Authorizer_guard::action_detach == SQLITE_DETACH);
static_assert(Authorizer_guard::action_function == SQLITE_FUNCTION);
static_assert(Authorizer_guard::action_savepoint == SQLITE_SAVEPOINT);

namespace
{

int authorize(void* user_data, int action, const char* argument1, const char* argument2, const char* database,
              const char* trigger)
{
    const auto& deny = *static_cast<const Authorizer_guard::Deny*>(user_data);
    try
    {
        return deny(Authorizer_request{action, argument1, argument2, database, trigger}) ? SQLITE_DENY
                                                                                         : SQLITE_OK;
    }
    catch (...)
    {
        return SQLITE_DENY;
    }
}

} // namespace

Authorizer_guard::Authorizer_guard(Database& db, Deny deny) : database(&db), deny(std::move(deny))
{
    if (!database->handle())
        throw Error(SQLITE_MISUSE, "database is not open");
    sqlite3_set_authorizer(database->handle(), &authorize, &this->deny);
}

Authorizer_guard::~Authorizer_guard()
{
    if (database->handle())
        sqlite3_set_authorizer(database->handle(), nullptr, nullptr);
}

} // namespace Kovra::SQLite
