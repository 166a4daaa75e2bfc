#pragma once

#include <Kovra/SQLite/export.h>

#include <functional>

struct sqlite3;

namespace Kovra::SQLite
{

class Database;

// One action that SQLite asks about while it prepares a statement (its authorizer callback).
// The texts are UTF-8 and may be null; their meaning depends on the action (for a function
// call argument2 is the function's name, for ATTACH argument1 is the file name).
struct Authorizer_request
{
    int action; // one of the action codes of Authorizer_guard, or another of SQLite's
    const char* argument1;
    const char* argument2;
    const char* database;
    const char* trigger;
};

// While it lives, statements prepared on the connection are checked action by action: an action
// for which deny returns true makes the preparation fail with Error, its message beginning "not
// authorized" (code 23 SQLITE_AUTH; 1 SQLITE_ERROR for a function call). deny throwing counts as true.
// Statements prepared before the guard are not checked. Guards on one connection nest: an action
// is denied when any living guard denies it, and each destructor puts back what was there before
// it (they must end in the reverse order of their making, as scoped objects do).
// Must not outlive its database. Neither copyable nor assignable.
class KOVRA_SQLITE_API Authorizer_guard
{
public:
    // SQLite's action codes (SQLITE_PRAGMA, ...) of the actions callers usually deny.
    static constexpr int action_pragma = 19;
    static constexpr int action_transaction = 22;
    static constexpr int action_attach = 24;
    static constexpr int action_detach = 25;
    static constexpr int action_function = 31;
    static constexpr int action_savepoint = 32;

    using Deny = std::function<bool(const Authorizer_request& request)>;

    // Throws Error 21 (SQLITE_MISUSE) when db is not open.
    Authorizer_guard(Database& db, Deny deny);
    ~Authorizer_guard();

    Authorizer_guard(const Authorizer_guard&) = delete;
    Authorizer_guard& operator=(const Authorizer_guard&) = delete;

private:
    static int authorize(void* guard, int action, const char* argument1, const char* argument2,
                         const char* database, const char* trigger);

    Database* database_;
    sqlite3* connection_; // the connection when the guard was made
    Deny deny_;
    Authorizer_guard* previous_; // the guard this one wraps, or null
};

} // namespace Kovra::SQLite
