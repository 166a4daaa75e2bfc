#pragma once

#include <Kovra/SQLite/Error.h>
#include <Kovra/SQLite/Optional.h>
#include <Kovra/SQLite/Statement.h>

#include <boost/optional.hpp>

namespace Kovra::SQLite
{

// Reads the 0-based column of the statement's current row into *value with the get_value
// overload of T. Throws Error 21 (SQLITE_MISUSE) when the statement is not prepared, and the
// connection's Error when the reader fails. For a T whose get_value overload lives elsewhere
// (the Qt string readers), declare that overload before including this header.
template <typename T> void read_value(const Statement& statement, int column, T* value)
{
    statement.require_prepared();
    if (!get_value(statement.handle, column, value))
        throw_error(*statement.database);
}

// Empties *value when the column is NULL, else reads it as above (get_optional); throws as above.
template <typename T> void read_value(const Statement& statement, int column, boost::optional<T>* value)
{
    statement.require_prepared();
    if (!get_optional(statement.handle, column, value))
        throw_error(*statement.database);
}

} // namespace Kovra::SQLite
