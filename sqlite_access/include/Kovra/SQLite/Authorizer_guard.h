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
    // SQLite's action codes (SQLITE_CREATE_INDEX, ...). The arguments are names: for the create
    // and drop actions the object's and, for indexes and triggers, its table's; for the read and
    // write actions the table's and the column's; for ALTER TABLE the database's and the table's;
    // for PRAGMA the pragma's and its argument; for ATTACH the file's; for the virtual-table
    // actions the table's and its module's; for a function call argument2 is the function's name.
    static constexpr int action_create_index = 1;
    static constexpr int action_create_table = 2;
    static constexpr int action_create_temp_index = 3;
    static constexpr int action_create_temp_table = 4;
    static constexpr int action_create_temp_trigger = 5;
    static constexpr int action_create_temp_view = 6;
    static constexpr int action_create_trigger = 7;
    static constexpr int action_create_view = 8;
    static constexpr int action_delete = 9;
    static constexpr int action_drop_index = 10;
    static constexpr int action_drop_table = 11;
    static constexpr int action_drop_temp_index = 12;
    static constexpr int action_drop_temp_table = 13;
    static constexpr int action_drop_temp_trigger = 14;
    static constexpr int action_drop_temp_view = 15;
    static constexpr int action_drop_trigger = 16;
    static constexpr int action_drop_view = 17;
    static constexpr int action_insert = 18;
    static constexpr int action_pragma = 19;
    static constexpr int action_read = 20;
    static constexpr int action_select = 21;
    static constexpr int action_transaction = 22;
    static constexpr int action_update = 23;
    static constexpr int action_attach = 24;
    static constexpr int action_detach = 25;
    static constexpr int action_alter_table = 26;
    static constexpr int action_reindex = 27;
    static constexpr int action_analyze = 28;
    static constexpr int action_create_vtable = 29;
    static constexpr int action_drop_vtable = 30;
    static constexpr int action_function = 31;
    static constexpr int action_savepoint = 32;
    static constexpr int action_recursive = 33;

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
