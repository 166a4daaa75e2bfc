#pragma once

#include <Kovra/SQLite/export.h>

#include <cstdint>

struct sqlite3;

namespace Kovra::SQLite
{

class Database;

// While it lives, the main database of the connection may grow by at most `bytes` (whole pages)
// beyond its size when the guard is made (PRAGMA max_page_count): a statement that would grow it
// further fails with Error 13 (SQLITE_FULL, "database or disk is full"). The destructor puts back
// the bound it found; when SQLite refuses that, the lower bound stays. Must not outlive its
// database. Neither copyable nor assignable.
class KOVRA_SQLITE_API Growth_guard
{
public:
    // Throws Error 21 (SQLITE_MISUSE) when db is not open, and what reading or setting the bound
    // throws.
    Growth_guard(Database& db, std::uint64_t bytes);
    ~Growth_guard();

    Growth_guard(const Growth_guard&) = delete;
    Growth_guard& operator=(const Growth_guard&) = delete;

private:
    Database* database_;
    sqlite3* connection_; // the connection when the guard was made
    long long previous_;  // the bound in pages
};

} // namespace Kovra::SQLite
