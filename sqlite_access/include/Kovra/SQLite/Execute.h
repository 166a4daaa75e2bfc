#pragma once

#include <Kovra/SQLite/export.h>

#include <boost/filesystem/path.hpp>

#include <string>

namespace Kovra::SQLite
{

class Database;

// Runs the statements of the UTF-8 text in order, stepping each once (a query runs up
// to its first row). Returns the last statement's step result: true when it yielded a
// row. A text of only white space or comments runs nothing and returns false.
// Throws Error at the first failing statement; the statements before it stay applied.
// A text holding a NUL byte runs nothing and throws Error with code 1 (SQLITE_ERROR).
KOVRA_SQLITE_API bool step(Database& db, const std::string& sql);

// Runs an SQL script file: the bytes are split at every ';' (no SQL syntax is known, so a
// ';' inside a literal, comment or trigger body also splits), each piece is trimmed of
// white space and, when not empty, run with step(). No transaction of its own: an Error
// stops the script and leaves the pieces already run applied. A file that cannot be
// read throws boost::filesystem::filesystem_error.
KOVRA_SQLITE_API void read(Database& db, const boost::filesystem::path& path);

} // namespace Kovra::SQLite
