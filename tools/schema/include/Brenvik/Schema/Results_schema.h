#pragma once

#include <string>

namespace Kovra {
namespace SQLite {
class Database;
}
}

namespace Brenvik {
namespace Schema {

// The text of the results database's schema: every table and index, no rows.
const std::string& schema_sql();

// The dictionary rows (age classes, levels, competitions, genders, score types, distances) with
// their fixed ids, and the Master row with version 1.
const std::string& dictionaries_sql();

// Runs every statement of a script whose statements end with ';' and hold no ';' inside.
// Throws Kovra::SQLite::Error at the first failing statement; those run before it stay applied.
void run_script(Kovra::SQLite::Database& db, const std::string& script);

// Creates the schema and inserts the dictionary rows into an empty database, in one transaction.
// Throws Kovra::SQLite::Error (for example when a table already exists); nothing is kept then.
void create_results_database(Kovra::SQLite::Database& db);

}
}
