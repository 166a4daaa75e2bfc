#pragma once

// Qt-string overloads of the typed column reader and parameter binder of Kovra_sqlite.

#include <BrenvikLib/export.h>

#include <QString>

struct sqlite3_stmt;

namespace Kovra::SQLite
{

// Reads the column as UTF-8 up to its first NUL byte; NULL gives the empty text. Always returns true.
BRENVIKLIB_API bool get_value(sqlite3_stmt* handle, int column, QString* out);

// Binds the UTF-8 form of the value as text; false when SQLite's bind fails (the error stays on the
// connection).
BRENVIKLIB_API bool set_value(sqlite3_stmt* handle, int index, const QString& value);

} // namespace Kovra::SQLite
