#include <Kovra/SQLite/Values.h>

#include "Wide_text.h"

#include <Kovra/String.h>

#include <sqlite3.h>

#include <cstring>

namespace Kovra::SQLite
{

namespace
{

long long column_int64(sqlite3_stmt* handle, int column)
{
    return sqlite3_column_int64(handle, column);
}

int column_int(sqlite3_stmt* handle, int column)
{
    return sqlite3_column_int(handle, column);
}

bool bind_int(sqlite3_stmt* handle, int index, int value)
{
    return sqlite3_bind_int(handle, index, value) == SQLITE_OK;
}

bool bind_int64(sqlite3_stmt* handle, int index, long long value)
{
    return sqlite3_bind_int64(handle, index, value) == SQLITE_OK;
}

bool bind_text(sqlite3_stmt* handle, int index, const char* text, std::size_t size)
{
    return sqlite3_bind_text64(handle, index, text, size, SQLITE_TRANSIENT, SQLITE_UTF8) == SQLITE_OK;
}

} // namespace

bool get_value(sqlite3_stmt* handle, int column, std::string* value)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(handle, column));
    const int size = sqlite3_column_bytes(handle, column);
    if (text)
        value->assign(text, static_cast<std::size_t>(size));
    else
        value->clear();
    return true;
}

bool get_value(sqlite3_stmt* handle, int column, std::wstring* value)
{
    std::string utf8;
    get_value(handle, column, &utf8);
    *value = Kovra::String::from_utf8(utf8);
    return true;
}

bool get_value(sqlite3_stmt* handle, int column, std::vector<unsigned char>* value)
{
    const auto* blob = static_cast<const unsigned char*>(sqlite3_column_blob(handle, column));
    const int size = sqlite3_column_bytes(handle, column);
    if (blob)
        value->assign(blob, blob + size);
    else
        value->clear();
    return true;
}

bool get_value(sqlite3_stmt* handle, int column, double* value)
{
    *value = sqlite3_column_double(handle, column);
    return true;
}

bool get_value(sqlite3_stmt* handle, int column, float* value)
{
    *value = static_cast<float>(sqlite3_column_double(handle, column));
    return true;
}

bool get_value(sqlite3_stmt* handle, int column, long double* value)
{
    *value = sqlite3_column_double(handle, column);
    return true;
}

bool get_value(sqlite3_stmt* handle, int column, long long* value)
{
    *value = column_int64(handle, column);
    return true;
}

bool get_value(sqlite3_stmt* handle, int column, unsigned long long* value)
{
    *value = static_cast<unsigned long long>(column_int64(handle, column));
    return true;
}

bool get_value(sqlite3_stmt* handle, int column, long* value)
{
    static_assert(sizeof(long) == sizeof(long long), "long is 64-bit on this platform");
    *value = static_cast<long>(column_int64(handle, column));
    return true;
}

bool get_value(sqlite3_stmt* handle, int column, unsigned long* value)
{
    *value = static_cast<unsigned long>(column_int64(handle, column));
    return true;
}

bool get_value(sqlite3_stmt* handle, int column, int* value)
{
    *value = column_int(handle, column);
    return true;
}

bool get_value(sqlite3_stmt* handle, int column, unsigned int* value)
{
    *value = static_cast<unsigned int>(column_int(handle, column));
    return true;
}

bool get_value(sqlite3_stmt* handle, int column, short* value)
{
    *value = static_cast<short>(column_int(handle, column));
    return true;
}

bool get_value(sqlite3_stmt* handle, int column, unsigned short* value)
{
    *value = static_cast<unsigned short>(column_int(handle, column));
    return true;
}

bool get_value(sqlite3_stmt* handle, int column, char* value)
{
    *value = static_cast<char>(column_int(handle, column));
    return true;
}

bool get_value(sqlite3_stmt* handle, int column, signed char* value)
{
    *value = static_cast<signed char>(column_int(handle, column));
    return true;
}

bool get_value(sqlite3_stmt* handle, int column, unsigned char* value)
{
    *value = static_cast<unsigned char>(column_int(handle, column));
    return true;
}

bool get_value(sqlite3_stmt* handle, int column, wchar_t* value)
{
    *value = static_cast<wchar_t>(column_int(handle, column));
    return true;
}

bool get_value(sqlite3_stmt* handle, int column, bool* value)
{
    *value = column_int(handle, column) != 0;
    return true;
}

bool set_value(sqlite3_stmt* handle, int index, const boost::none_t&)
{
    return sqlite3_bind_null(handle, index) == SQLITE_OK;
}

bool set_value(sqlite3_stmt* handle, int index, const std::string& value)
{
    return bind_text(handle, index, value.data(), value.size());
}

bool set_value(sqlite3_stmt* handle, int index, const char* value)
{
    if (!value)
        return set_value(handle, index, boost::none);
    return bind_text(handle, index, value, std::strlen(value));
}

bool set_value(sqlite3_stmt* handle, int index, const std::wstring& value)
{
    // SQLite takes a leading byte-order mark (U+FEFF, or U+FFFE read the other way round) out
    // of UTF-16 text as a mark; one of ours goes first, so the text's own first character stays.
    const std::u16string units = u'\uFEFF' + to_utf16(value);
    return sqlite3_bind_text64(handle, index, reinterpret_cast<const char*>(units.data()), units.size() * 2,
                               SQLITE_TRANSIENT, SQLITE_UTF16) == SQLITE_OK;
}

bool set_value(sqlite3_stmt* handle, int index, const wchar_t* value)
{
    if (!value)
        return set_value(handle, index, boost::none);
    return set_value(handle, index, std::wstring(value));
}

bool set_value(sqlite3_stmt* handle, int index, const std::vector<unsigned char>& value)
{
    // A non-null pointer even for no bytes: SQLite binds NULL for a null blob pointer.
    static const unsigned char no_bytes = 0;
    const void* bytes = value.empty() ? &no_bytes : static_cast<const void*>(value.data());
    return sqlite3_bind_blob64(handle, index, bytes, value.size(), SQLITE_TRANSIENT) == SQLITE_OK;
}

bool set_value(sqlite3_stmt* handle, int index, double value)
{
    return sqlite3_bind_double(handle, index, value) == SQLITE_OK;
}

bool set_value(sqlite3_stmt* handle, int index, float value)
{
    return set_value(handle, index, static_cast<double>(value));
}

bool set_value(sqlite3_stmt* handle, int index, long double value)
{
    return set_value(handle, index, static_cast<double>(value));
}

bool set_value(sqlite3_stmt* handle, int index, long long value)
{
    return bind_int64(handle, index, value);
}

bool set_value(sqlite3_stmt* handle, int index, unsigned long long value)
{
    return bind_int64(handle, index, static_cast<long long>(value));
}

bool set_value(sqlite3_stmt* handle, int index, long value)
{
    return bind_int64(handle, index, value);
}

bool set_value(sqlite3_stmt* handle, int index, unsigned long value)
{
    return bind_int64(handle, index, static_cast<long long>(value));
}

bool set_value(sqlite3_stmt* handle, int index, int value)
{
    return bind_int(handle, index, value);
}

bool set_value(sqlite3_stmt* handle, int index, unsigned int value)
{
    return bind_int(handle, index, static_cast<int>(value));
}

bool set_value(sqlite3_stmt* handle, int index, short value)
{
    return bind_int(handle, index, value);
}

bool set_value(sqlite3_stmt* handle, int index, unsigned short value)
{
    return bind_int(handle, index, value);
}

bool set_value(sqlite3_stmt* handle, int index, char value)
{
    return bind_int(handle, index, value);
}

bool set_value(sqlite3_stmt* handle, int index, signed char value)
{
    return bind_int(handle, index, value);
}

bool set_value(sqlite3_stmt* handle, int index, unsigned char value)
{
    return bind_int(handle, index, value);
}

bool set_value(sqlite3_stmt* handle, int index, wchar_t value)
{
    return bind_int(handle, index, static_cast<int>(value));
}

bool set_value(sqlite3_stmt* handle, int index, bool value)
{
    return bind_int(handle, index, value ? 1 : 0);
}

} // namespace Kovra::SQLite
