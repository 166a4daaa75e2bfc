/*
 * Lets several deny rules share one SQLite connection by chaining guards. A process-wide map,
 * under a mutex, records the innermost living guard of each connection. A new guard links to that
 * guard through previous_, becomes the innermost itself, and registers itself as the connection's
 * authorizer. For each action SQLite asks about, the callback walks from the innermost guard back
 * through previous_. It refuses the action as soon as one rule denies it. On destruction the guard
 * hands both the map entry and the authorizer back to previous_, or clears them when there is
 * none.
 */
#include <Kovra/SQLite/Authorizer_guard.h>

#include <Kovra/SQLite/Database.h>
#include <Kovra/SQLite/Error.h>

#include <sqlite3.h>

#include <map>
#include <mutex>
#include <utility>

namespace Kovra::SQLite
{

// These checks keep the guard's action constants equal to SQLite's codes, so a Deny rule can
// compare request.action against either set, and any mismatch stops the build.
static_assert(Authorizer_guard::action_create_index == SQLITE_CREATE_INDEX);
static_assert(Authorizer_guard::action_create_table == SQLITE_CREATE_TABLE);
static_assert(Authorizer_guard::action_create_temp_index == SQLITE_CREATE_TEMP_INDEX);
static_assert(Authorizer_guard::action_create_temp_table == SQLITE_CREATE_TEMP_TABLE);
static_assert(Authorizer_guard::action_create_temp_trigger == SQLITE_CREATE_TEMP_TRIGGER);
static_assert(Authorizer_guard::action_create_temp_view == SQLITE_CREATE_TEMP_VIEW);
static_assert(Authorizer_guard::action_create_trigger == SQLITE_CREATE_TRIGGER);
static_assert(Authorizer_guard::action_create_view == SQLITE_CREATE_VIEW);
static_assert(Authorizer_guard::action_delete == SQLITE_DELETE);
static_assert(Authorizer_guard::action_drop_index == SQLITE_DROP_INDEX);
static_assert(Authorizer_guard::action_drop_table == SQLITE_DROP_TABLE);
static_assert(Authorizer_guard::action_drop_temp_index == SQLITE_DROP_TEMP_INDEX);
static_assert(Authorizer_guard::action_drop_temp_table == SQLITE_DROP_TEMP_TABLE);
static_assert(Authorizer_guard::action_drop_temp_trigger == SQLITE_DROP_TEMP_TRIGGER);
static_assert(Authorizer_guard::action_drop_temp_view == SQLITE_DROP_TEMP_VIEW);
static_assert(Authorizer_guard::action_drop_trigger == SQLITE_DROP_TRIGGER);
static_assert(Authorizer_guard::action_drop_view == SQLITE_DROP_VIEW);
static_assert(Authorizer_guard::action_insert == SQLITE_INSERT);
static_assert(Authorizer_guard::action_pragma == SQLITE_PRAGMA);
static_assert(Authorizer_guard::action_read == SQLITE_READ);
static_assert(Authorizer_guard::action_select == SQLITE_SELECT);
static_assert(Authorizer_guard::action_transaction == SQLITE_TRANSACTION);
static_assert(Authorizer_guard::action_update == SQLITE_UPDATE);
static_assert(Authorizer_guard::action_attach == SQLITE_ATTACH);
static_assert(Authorizer_guard::action_detach == SQLITE_DETACH);
static_assert(Authorizer_guard::action_alter_table == SQLITE_ALTER_TABLE);
static_assert(Authorizer_guard::action_reindex == SQLITE_REINDEX);
static_assert(Authorizer_guard::action_analyze == SQLITE_ANALYZE);
static_assert(Authorizer_guard::action_create_vtable == SQLITE_CREATE_VTABLE);
static_assert(Authorizer_guard::action_drop_vtable == SQLITE_DROP_VTABLE);
static_assert(Authorizer_guard::action_function == SQLITE_FUNCTION);
static_assert(Authorizer_guard::action_savepoint == SQLITE_SAVEPOINT);
static_assert(Authorizer_guard::action_recursive == SQLITE_RECURSIVE);

namespace
{

// The innermost living guard of each connection. SQLite has no way to ask for the authorizer
// in place, so the guards keep track of it themselves.
std::mutex innermost_mutex;
// An entry exists only while at least one guard lives on that connection; the outermost guard
// erases it when it ends.
std::map<sqlite3*, Authorizer_guard*> innermost_guards;

} // namespace

// guard is the pointer registered as user data, which is the innermost guard when the callback is
// called. The callback reaches every outer guard through the previous_ links.
int Authorizer_guard::authorize(void* guard, int action, const char* argument1, const char* argument2,
                                const char* database, const char* trigger)
{
    const Authorizer_request request{action, argument1, argument2, database, trigger};
    for (auto* current = static_cast<const Authorizer_guard*>(guard); current; current = current->previous_)
    {
        try
        {
            // A rule that throws counts as a denial, so no exception crosses back into SQLite's C
            // code.
            if (current->deny_(request))
                return SQLITE_DENY;
        }
        catch (...)
        {
            return SQLITE_DENY;
        }
    }
    // SQLITE_OK is returned only when every rule in the chain allowed the request.
    return SQLITE_OK;
}

Authorizer_guard::Authorizer_guard(Database& db, Deny deny)
    : database_(&db), connection_(db.handle()), deny_(std::move(deny)), previous_(nullptr)
{
    // The check comes before the map is touched, so a failed construction leaves no trace on any
    // connection.
    if (!connection_)
        throw Error(SQLITE_MISUSE, "database is not open");
    std::lock_guard<std::mutex> lock(innermost_mutex);
    // For a connection without guards, operator[] inserts a null entry, so the first guard gets a
    // null previous_.
    Authorizer_guard*& innermost = innermost_guards[connection_];
    previous_ = innermost;
    innermost = this;
    // This replaces whatever authorizer the connection had; earlier guards stay in force only
    // through the previous_ chain.
    sqlite3_set_authorizer(connection_, &Authorizer_guard::authorize, this);
}

Authorizer_guard::~Authorizer_guard()
{
    std::lock_guard<std::mutex> lock(innermost_mutex);
    // previous_ is made innermost again without checking that this guard still is the innermost
    // one, so guards on one connection need to end in the reverse order of their making.
    if (previous_)
        innermost_guards[connection_] = previous_;
    else
        innermost_guards.erase(connection_);
    // A connection closed meanwhile (and maybe another opened) is left alone.
    if (database_->handle() == connection_)
        sqlite3_set_authorizer(connection_, previous_ ? &Authorizer_guard::authorize : nullptr, previous_);
}

} // namespace Kovra::SQLite
