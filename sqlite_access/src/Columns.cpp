/*
 * Exposes SQLite's column-type and bind-null calls through the library's own functions, with
 * checks pinning the wrapper constants to SQLite's. It also maps a column or parameter name to its
 * position.
 */
#include <Kovra/SQLite/Columns.h>

#include <sqlite3.h>

namespace Kovra::SQLite
{

static_assert(SQLITE_NULL_WRAPPER == SQLITE_NULL);
static_assert(SQLITE_OK_WRAPPER == SQLITE_OK);

int sqlite3_column_type_wrapper(sqlite3_stmt* handle, int column)
{
    return sqlite3_column_type(handle, column);
}

int sqlite3_bind_null_wrapper(sqlite3_stmt* handle, int index)
{
    return sqlite3_bind_null(handle, index);
}

// The column names are compared exactly and in order, so with duplicate names the first column
// wins. On false, *position is left untouched.
bool get_col_pos(sqlite3_stmt* handle, const std::string& name, int* position)
{
    const int count = sqlite3_column_count(handle);
    for (int column = 0; column < count; ++column)
    {
        const char* column_name = sqlite3_column_name(handle, column);
        if (column_name && name == column_name)
        {
            *position = column;
            return true;
        }
    }
    return false;
}

// SQLite matches the full parameter name, prefix included, for example ":id" and not "id". 0 means
// not found and is also written to *position.
bool get_par_pos(sqlite3_stmt* handle, const std::string& name, int* position)
{
    *position = sqlite3_bind_parameter_index(handle, name.c_str());
    return *position != 0;
}

} // namespace Kovra::SQLite
