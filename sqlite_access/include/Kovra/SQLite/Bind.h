#pragma once

#include <Kovra/SQLite/Error.h>
#include <Kovra/SQLite/Optional.h>
#include <Kovra/SQLite/Statement.h>

#include <boost/optional.hpp>

namespace Kovra::SQLite
{

// Binds value to the 1-based parameter index of the statement with the set_value overload of T.
// Throws Error 21 (SQLITE_MISUSE) when the statement is not prepared, and the connection's Error
// when SQLite refuses the binding.
template <typename T> void bind_value(Statement& statement, int index, const T& value)
{
    statement.require_prepared();
    if (!set_value(statement.handle, index, value))
        throw_error(*statement.database);
}

// Binds NULL for an empty optional, else its value; throws as above.
template <typename T> void bind_value(Statement& statement, int index, const boost::optional<T>& value)
{
    statement.require_prepared();
    if (!set_optional(statement.handle, index, value))
        throw_error(*statement.database);
}

} // namespace Kovra::SQLite
