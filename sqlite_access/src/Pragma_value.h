#pragma once

#include <string>

namespace Kovra::SQLite
{

class Database;

// Runs "PRAGMA " + pragma and gives the integer of its first row (0 when it yields none).
// Throws Error.
long long pragma_value(Database& db, const std::string& pragma);

} // namespace Kovra::SQLite
