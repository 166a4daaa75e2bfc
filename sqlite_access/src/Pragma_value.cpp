#include "Pragma_value.h"

#include <Kovra/SQLite/Statement.h>
#include <Kovra/SQLite/Values.h>

namespace Kovra::SQLite
{

long long pragma_value(Database& db, const std::string& pragma)
{
    Statement statement(db, "PRAGMA " + pragma);
    long long value = 0;
    if (statement.step())
        get_value(statement.handle, 0, &value);
    return value;
}

} // namespace Kovra::SQLite
