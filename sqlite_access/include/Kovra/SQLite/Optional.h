#pragma once

#include <Kovra/SQLite/Columns.h>
#include <Kovra/SQLite/Date_time_values.h>
#include <Kovra/SQLite/Values.h>

#include <boost/optional.hpp>

#include <utility>

namespace Kovra::SQLite
{

// Reads a nullable column: empties *value when the column is NULL, else reads it with the
// get_value overload of T. Returns what that reader returns (the library's readers always
// return true); on false *value is left as it was. For a T whose get_value overload lives
// elsewhere (the Qt string readers), declare that overload before including this header.
template <typename T> bool get_optional(sqlite3_stmt* handle, int column, boost::optional<T>* value)
{
    if (sqlite3_column_type_wrapper(handle, column) == SQLITE_NULL_WRAPPER)
    {
        value->reset();
        return true;
    }
    T read{};
    if (!get_value(handle, column, &read))
        return false;
    *value = std::move(read);
    return true;
}

// Binds NULL for an empty optional, else the value with the set_value overload of T.
// Returns false when SQLite refused the binding, as set_value does.
template <typename T> bool set_optional(sqlite3_stmt* handle, int index, const boost::optional<T>& value)
{
    if (!value)
        return set_value(handle, index, boost::none);
    return set_value(handle, index, *value);
}

} // namespace Kovra::SQLite
