#pragma once

#include <Kovra/SQLite/export.h>

struct sqlite3;

namespace Kovra::SQLite
{

class Database;

// Some of SQLite's run-time limits of a connection (sqlite3_limit). A value below 0 keeps the
// connection's own.
struct Limits
{
    int length = -1;              // bytes of a string, a blob or a row
    int sql_length = -1;          // bytes of the text of one statement
    int expr_depth = -1;          // depth of an expression tree
    int compound_select = -1;     // terms of a compound SELECT
    int variable_number = -1;     // the highest parameter number
    int like_pattern_length = -1; // bytes of the pattern of one LIKE or GLOB
};

// While it lives, the connection has the given limits (SQLite cuts a value above its compile-time
// bound to that bound); statements that pass one fail with Error: 18 (SQLITE_TOOBIG, "string or
// blob too big", "statement too long") or 1 (SQLITE_ERROR, "LIKE or GLOB pattern too complex", ...).
// The destructor puts back the limits it found. Must not outlive its database. Neither copyable
// nor assignable.
class KOVRA_SQLITE_API Limits_guard
{
public:
    // Throws Error 21 (SQLITE_MISUSE) when db is not open.
    Limits_guard(Database& db, const Limits& limits);
    ~Limits_guard();

    Limits_guard(const Limits_guard&) = delete;
    Limits_guard& operator=(const Limits_guard&) = delete;

private:
    Database* database_;
    sqlite3* connection_; // the connection when the guard was made
    Limits previous_;
};

} // namespace Kovra::SQLite
