#pragma once

#include <Kovra/SQLite/export.h>

namespace Kovra::SQLite
{

class Database;

// Restricts the open connection for SQL that comes from outside, so that it reaches no other
// file, hands SQLite no memory address and cannot corrupt the schema:
// - ATTACH fails (no database may be attached) and extensions cannot be loaded;
// - SQL cannot hand the full-text search a tokenizer by its address, nor read one: the
//   two-argument fts3_tokenizer() fails and the one-argument form gives NULL;
// - defensive mode: the schema cannot be written directly (PRAGMA writable_schema is ignored,
//   sqlite_master cannot be changed);
// - the schema is untrusted: views and triggers may not use functions or virtual tables that
//   SQLite does not mark harmless (pragma_table_info, load_extension(), ...).
// Lasts as long as the connection. Throws Error 21 (SQLITE_MISUSE) when the database is closed
// and Error 1 (SQLITE_ERROR) when SQLite refuses one of the settings.
KOVRA_SQLITE_API void harden_connection(Database& db);

} // namespace Kovra::SQLite
