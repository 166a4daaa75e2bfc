#include <Kovra/SQLite/Authorizer_guard.h>

#include <Kovra/SQLite/Database.h>
#include <Kovra/SQLite/Error.h>

#include <sqlite3.h>

#include <map>
#include <mutex>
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

// The innermost living guard of each connection. SQLite has no way to ask for the authorizer
// in place, so the guards keep track of it themselves.
std::mutex innermost_mutex;
std::map<sqlite3*, Authorizer_guard*> innermost_guards;

} // namespace

int Authorizer_guard::authorize(void* guard, int action, const char* argument1, const char* argument2,
                                const char* database, const char* trigger)
{
    const Authorizer_request request{action, argument1, argument2, database, trigger};
    for (auto* current = static_cast<const Authorizer_guard*>(guard); current; current = current->previous_)
    {
        try
        {
            if (current->deny_(request))
                return SQLITE_DENY;
        }
        catch (...)
        {
            return SQLITE_DENY;
        }
    }
    return SQLITE_OK;
}

Authorizer_guard::Authorizer_guard(Database& db, Deny deny)
    : database_(&db), connection_(db.handle()), deny_(std::move(deny)), previous_(nullptr)
{
    if (!connection_)
        throw Error(SQLITE_MISUSE, "database is not open");
    std::lock_guard<std::mutex> lock(innermost_mutex);
    Authorizer_guard*& innermost = innermost_guards[connection_];
    previous_ = innermost;
    innermost = this;
    sqlite3_set_authorizer(connection_, &Authorizer_guard::authorize, this);
}

Authorizer_guard::~Authorizer_guard()
{
    std::lock_guard<std::mutex> lock(innermost_mutex);
    if (previous_)
        innermost_guards[connection_] = previous_;
    else
        innermost_guards.erase(connection_);
    // A connection closed meanwhile (and maybe another opened) is left alone.
    if (database_->handle() == connection_)
        sqlite3_set_authorizer(connection_, previous_ ? &Authorizer_guard::authorize : nullptr, previous_);
}

} // namespace Kovra::SQLite
