#pragma once

#include <Kovra/SQLite/Limits_guard.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

class Data_source;

namespace Kovra::SQLite
{
struct Authorizer_request;
}

namespace Update
{

// What stops a package's SQL before it ends by itself.
struct Sql_stop
{
    std::chrono::milliseconds time_limit = std::chrono::minutes(2);
    // Asked before each text and now and then while a statement runs; true stops the SQL. It may
    // let the GUI's events run, as long as none of them uses the database. Empty: only the time
    // limit stops the SQL.
    std::function<bool()> cancelled;
};

// What one statement of a package may ask of SQLite's memory.
Kovra::SQLite::Limits package_sql_limits();

// Why a package's SQL may not take the action, as "the function fts3_tokenizer"; empty when it
// may. A package reads and writes the tables, views and triggers of the database and may bring
// the schema of a new database version: it may select (recursive common table expressions too),
// insert, update and delete; create, alter and drop ordinary tables, indexes, views and triggers
// (and reindex, which creating an index asks for); and call SQLite's core scalar, aggregate and
// date-time functions (besides load_extension and the sqlite_ functions about the library).
// Anything else is refused: temporary objects, virtual tables (creating them, and reading or
// writing SQLite's own, such as json_each or dbstat), every other function, PRAGMA, ATTACH,
// DETACH, ANALYZE and transaction statements.
std::string package_sql_refusal(const Kovra::SQLite::Authorizer_request& request);

// Runs the package's SQL texts on the database in one transaction
// (Data_source::execute_in_transaction) with package_sql_refusal as its authorizer and
// package_sql_limits as its limits, stopped as stop says. Throws Installation_stopped when
// stopped, Kovra::SQLite::Error for a refused action (its message names the action) and for a
// failing statement. The database is unchanged after any failure.
void run_package_sql(Data_source& data_source, const std::vector<std::string>& texts, const Sql_stop& stop);

} // namespace Update
