#pragma once

#include "Update/Update_error.h"

#include <Kovra/SQLite/Limits_guard.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class Data_source;

namespace Kovra::SQLite
{
struct Authorizer_request;
}

namespace Update
{

// What stops a package's SQL before it ends by itself: the user, the time limit, and its growing
// past a budget.
struct Sql_stop
{
    std::chrono::milliseconds time_limit = std::chrono::minutes(2);
    // Asked before each text, while a statement is prepared and about every
    // package_sql_stop_interval virtual-machine instructions while it runs; true stops the SQL. It
    // may let the GUI's events run, as long as none of them uses the database. Empty: only the
    // time limit stops the SQL.
    std::function<bool()> cancelled;
    // How much the database may grow: a real package adds a few MB.
    std::uint64_t growth_budget = std::uint64_t(100) << 20;
    // How much memory SQLite may take besides what it holds, the SQL's temporary tables, sorts and
    // queues of recursive queries included, which are held in memory: an index on the largest
    // table of a full-size database takes about 75 MB.
    std::uint64_t memory_budget = std::uint64_t(256) << 20;
};

// Why what began at started stops now: stop's time limit has passed, or the user cancelled; none
// while it may go on.
std::optional<Installation_stopped::Reason> stop_reason(const Sql_stop& stop,
                                                        std::chrono::steady_clock::time_point started);

// The virtual-machine instructions between two questions whether to stop: a call and the reading
// of its arguments take at least three, so that at most three of the costliest calls that
// package_sql_limits admits run between two questions (about 0.2 s); asking costs SQL that only
// computes about a tenth of its time, SQL that prepares statements and writes rows far less.
constexpr int package_sql_stop_interval = 10;

// What one statement of a package may ask of SQLite: no more text, strings and patterns than a
// data package needs, so that no single function call runs long (the limits bound the work of a
// call, which the stop cannot interrupt). At these limits the costliest call of an allowed
// function takes about 60 ms on a current PC (trim() with the longest set of characters that fits),
// LIKE and GLOB 6 ms, instr() and replace() 1.3 ms, every other one under 0.2 ms.
Kovra::SQLite::Limits package_sql_limits();

// SQLite asks to delete from a table or view right after it has allowed dropping it. For one of
// main named as one of SQLite's own virtual tables, that deletion concerns the stored object, and
// the authorizer of run_package_sql lets it pass; any other deletion is judged as every request.
class Drop_follower
{
public:
    // Whether the request is that deletion; each request of the authorizer is given, in order.
    bool follows_drop(const Kovra::SQLite::Authorizer_request& request);

private:
    std::string dropped_; // such a name, dropped by the request before
};

// Runs the package's SQL texts on the database in one transaction
// (Data_source::execute_in_transaction) under an authorizer, package_sql_limits as its limits and
// stop's budgets, stopped as stop says. A package reads and writes the tables, views and triggers
// of the database and may bring the schema of a new database version: it may select (recursive
// common table expressions too), insert, update and delete; create, alter and drop ordinary
// tables, indexes, views and triggers (and reindex, which creating an index asks for); and call
// SQLite's core scalar, aggregate and date-time functions (besides load_extension and the sqlite_
// functions about the library). The authorizer refuses anything else: temporary objects, virtual
// tables (creating them, and reading or writing SQLite's own, such as json_each or dbstat), a
// table, view, index or trigger named as one of SQLite's own virtual tables (pragma_table_list,
// json_each, ...: the table or view would stand in for it), every other function, PRAGMA, ATTACH,
// DETACH, ANALYZE and transaction statements; only the deletion that follows the drop of a table
// or view of such a name passes (Drop_follower). It commits only when no object has the name of
// one of SQLite's own virtual tables (ALTER TABLE ... RENAME TO gives a name that the authorizer is
// not told) and the program can still read the database (check_read_tables). The SQL may drop a
// table, view, index or trigger of the main database that has such a name: one that the database
// held before and the SQL leaves fails the package with the reason builtin_name_held. Throws
// Installation_stopped when stopped and Package_sql_error for every other failure: a refused action
// (its message names the action, as "the function fts3_tokenizer"), a budget or limit passed, a
// table that the program reads changed, a full disk, a failing statement. The database file is
// unchanged after any failure, with no journal left.
void run_package_sql(Data_source& data_source, const std::vector<std::string>& texts, const Sql_stop& stop);

} // namespace Update
