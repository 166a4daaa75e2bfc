#pragma once

namespace Kovra::SQLite
{
class Database;
} // namespace Kovra::SQLite

namespace Update
{

// Whether the program can still read the database as a package's SQL leaves it: every table of
// read_tables() must be an ordinary table of the main database (no view, virtual or shadow table,
// nor an object of its name in another database such as temp) with the columns read as ordinary
// columns (not computed when read), and Master must hold its row with id 1 with a version that is
// a whole number from 0 to 9223372036854775807. The schema is read through names that no object of
// the database can take (the sqlite_schema tables, PRAGMA database_list and table_xinfo), never
// through a table-valued function such as pragma_table_list, and without preparing a view: what
// the SQL created cannot deceive the check or keep it long. Throws Package_sql_error (code 19,
// SQLITE_CONSTRAINT) naming the first table that fails, Kovra::SQLite::Error when the schema
// cannot be read.
void check_read_tables(Kovra::SQLite::Database& db);

} // namespace Update
