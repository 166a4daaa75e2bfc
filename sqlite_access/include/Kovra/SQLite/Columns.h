#pragma once

#include <Kovra/SQLite/export.h>

#include <string>

struct sqlite3_stmt;

namespace Kovra::SQLite
{

// SQLite's NULL column type and OK result, for callers that do not include <sqlite3.h>.
inline constexpr int SQLITE_NULL_WRAPPER = 5;
inline constexpr int SQLITE_OK_WRAPPER = 0;

// The type of a column of the current row: 1 integer, 2 float, 3 text, 4 blob, 5 NULL.
KOVRA_SQLITE_API int sqlite3_column_type_wrapper(sqlite3_stmt* handle, int column);
// Binds NULL; returns SQLite's result code (0 on success).
KOVRA_SQLITE_API int sqlite3_bind_null_wrapper(sqlite3_stmt* handle, int index);

// The 0-based index of the first result column named exactly name (case-sensitive).
// Returns false, and leaves *position alone, when there is none.
KOVRA_SQLITE_API bool get_col_pos(sqlite3_stmt* handle, const std::string& name, int* position);
// The 1-based index of the parameter name, prefix included (":race_id"). *position is
// always written, 0 when there is no such parameter; returns whether it is not 0.
KOVRA_SQLITE_API bool get_par_pos(sqlite3_stmt* handle, const std::string& name, int* position);

} // namespace Kovra::SQLite
