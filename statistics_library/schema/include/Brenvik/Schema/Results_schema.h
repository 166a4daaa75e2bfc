#pragma once

#include <string>

namespace Kovra
{
namespace SQLite
{
class Database;
}
} // namespace Kovra

namespace Brenvik
{
namespace Schema
{

// The text of the results database's schema: every table and index, no rows.
const std::string& schema_sql();

// The dictionary rows (age classes, levels, competitions, genders, score types, distances) with
// their fixed ids, and the Master row with version 1.
const std::string& dictionaries_sql();

// Creates the schema and inserts the dictionary rows into an empty database, in one transaction.
// Throws Kovra::SQLite::Error (for example when a table already exists); nothing is kept then.
void create_results_database(Kovra::SQLite::Database& db);

} // namespace Schema
} // namespace Brenvik
