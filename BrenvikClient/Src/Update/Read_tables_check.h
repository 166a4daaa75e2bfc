#pragma once

namespace Kovra::SQLite
{
class Database;
} // namespace Kovra::SQLite

namespace Update
{

// Whether the program can still read the database as a package's SQL leaves it: every table of
// read_tables() must be an ordinary table of the main database (no view, virtual table or
// temporary object of its name) with the columns read as ordinary columns (not computed when
// read), and Master must hold its row with id 1 with a version that is a whole number from 0 to
// 9223372036854775807. Throws Package_sql_error (code 19, SQLITE_CONSTRAINT) naming the first
// table that fails, Kovra::SQLite::Error when the schema cannot be read.
void check_read_tables(Kovra::SQLite::Database& db);

} // namespace Update
