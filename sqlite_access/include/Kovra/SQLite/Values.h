#pragma once

#include <Kovra/SQLite/export.h>

#include <boost/none.hpp>

#include <string>
#include <vector>

struct sqlite3_stmt;

namespace Kovra::SQLite
{

// Typed column readers: column is 0-based, handle is Statement::handle after a step that
// returned true. They always return true and never throw. A NULL column reads as SQLite
// converts it: empty text, empty blob, 0 or 0.0 (test sqlite3_column_type_wrapper, or use
// get_optional, to tell NULL apart). A column outside the result reads the same way.
//
// Text is UTF-8 in std::string (embedded NUL bytes kept) and UTF-32 in std::wstring (decoded
// from the stored UTF-8; an invalid sequence becomes U+FFFD). Blobs replace the vector's contents.
KOVRA_SQLITE_API bool get_value(sqlite3_stmt* handle, int column, std::string* value);
KOVRA_SQLITE_API bool get_value(sqlite3_stmt* handle, int column, std::wstring* value);
KOVRA_SQLITE_API bool get_value(sqlite3_stmt* handle, int column, std::vector<unsigned char>* value);
KOVRA_SQLITE_API bool get_value(sqlite3_stmt* handle, int column, double* value);
KOVRA_SQLITE_API bool get_value(sqlite3_stmt* handle, int column, float* value);
KOVRA_SQLITE_API bool get_value(sqlite3_stmt* handle, int column, long double* value);
// The 64-bit integers keep all their bits (unsigned values above the signed range are
// stored negative and read back unchanged). long and unsigned long are 64-bit here too.
KOVRA_SQLITE_API bool get_value(sqlite3_stmt* handle, int column, long long* value);
KOVRA_SQLITE_API bool get_value(sqlite3_stmt* handle, int column, unsigned long long* value);
KOVRA_SQLITE_API bool get_value(sqlite3_stmt* handle, int column, long* value);
KOVRA_SQLITE_API bool get_value(sqlite3_stmt* handle, int column, unsigned long* value);
// Read as a 32-bit int, then truncated to the target's width.
KOVRA_SQLITE_API bool get_value(sqlite3_stmt* handle, int column, int* value);
KOVRA_SQLITE_API bool get_value(sqlite3_stmt* handle, int column, unsigned int* value);
KOVRA_SQLITE_API bool get_value(sqlite3_stmt* handle, int column, short* value);
KOVRA_SQLITE_API bool get_value(sqlite3_stmt* handle, int column, unsigned short* value);
KOVRA_SQLITE_API bool get_value(sqlite3_stmt* handle, int column, char* value);
KOVRA_SQLITE_API bool get_value(sqlite3_stmt* handle, int column, signed char* value);
KOVRA_SQLITE_API bool get_value(sqlite3_stmt* handle, int column, unsigned char* value);
KOVRA_SQLITE_API bool get_value(sqlite3_stmt* handle, int column, wchar_t* value);
// Non-zero is true.
KOVRA_SQLITE_API bool get_value(sqlite3_stmt* handle, int column, bool* value);

// Typed parameter binders: index is 1-based. They return true when SQLite accepted the
// value; on false (for example an index outside the parameters) the error stays on the
// connection: call throw_error(*statement.database). Text and blobs are copied.
KOVRA_SQLITE_API bool set_value(sqlite3_stmt* handle, int index, const boost::none_t& value);
KOVRA_SQLITE_API bool set_value(sqlite3_stmt* handle, int index, const std::string& value);
// A null pointer binds NULL.
KOVRA_SQLITE_API bool set_value(sqlite3_stmt* handle, int index, const char* value);
KOVRA_SQLITE_API bool set_value(sqlite3_stmt* handle, int index, const std::wstring& value);
KOVRA_SQLITE_API bool set_value(sqlite3_stmt* handle, int index, const wchar_t* value);
// An empty vector binds a zero-length blob, not NULL.
KOVRA_SQLITE_API bool set_value(sqlite3_stmt* handle, int index, const std::vector<unsigned char>& value);
KOVRA_SQLITE_API bool set_value(sqlite3_stmt* handle, int index, double value);
KOVRA_SQLITE_API bool set_value(sqlite3_stmt* handle, int index, float value);
KOVRA_SQLITE_API bool set_value(sqlite3_stmt* handle, int index, long double value);
KOVRA_SQLITE_API bool set_value(sqlite3_stmt* handle, int index, long long value);
KOVRA_SQLITE_API bool set_value(sqlite3_stmt* handle, int index, unsigned long long value);
KOVRA_SQLITE_API bool set_value(sqlite3_stmt* handle, int index, long value);
KOVRA_SQLITE_API bool set_value(sqlite3_stmt* handle, int index, unsigned long value);
// Bound as a 32-bit int with the bits kept: an unsigned int above 2147483647 is stored
// negative and reads back unchanged through the unsigned int reader.
KOVRA_SQLITE_API bool set_value(sqlite3_stmt* handle, int index, int value);
KOVRA_SQLITE_API bool set_value(sqlite3_stmt* handle, int index, unsigned int value);
KOVRA_SQLITE_API bool set_value(sqlite3_stmt* handle, int index, short value);
KOVRA_SQLITE_API bool set_value(sqlite3_stmt* handle, int index, unsigned short value);
KOVRA_SQLITE_API bool set_value(sqlite3_stmt* handle, int index, char value);
KOVRA_SQLITE_API bool set_value(sqlite3_stmt* handle, int index, signed char value);
KOVRA_SQLITE_API bool set_value(sqlite3_stmt* handle, int index, unsigned char value);
KOVRA_SQLITE_API bool set_value(sqlite3_stmt* handle, int index, wchar_t value);
// Bound as 0 or 1.
KOVRA_SQLITE_API bool set_value(sqlite3_stmt* handle, int index, bool value);

} // namespace Kovra::SQLite
