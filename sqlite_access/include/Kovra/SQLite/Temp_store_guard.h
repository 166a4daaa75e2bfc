#pragma once

#include <Kovra/SQLite/export.h>

struct sqlite3;

namespace Kovra::SQLite
{

class Database;

// While it lives, the connection holds its temporary tables and indexes, its sorts and the
// queues of its recursive queries in memory (PRAGMA temp_store = MEMORY), never in temporary
// files, which SQLite unlinks at once so that nothing on disk shows what they take. With a
// Heap_limit_guard, that storage is bounded. Make it and let it go outside a transaction:
// changing the setting drops the connection's temporary tables. The destructor puts back the
// setting it found; when SQLite refuses that (inside a transaction that uses temporary storage),
// the storage stays in memory. Must not outlive its database. Neither copyable nor assignable.
class KOVRA_SQLITE_API Temp_store_guard
{
public:
    // Throws Error 21 (SQLITE_MISUSE) when db is not open and Error 1 (SQLITE_ERROR) when SQLite
    // refuses the setting.
    explicit Temp_store_guard(Database& db);
    ~Temp_store_guard();

    Temp_store_guard(const Temp_store_guard&) = delete;
    Temp_store_guard& operator=(const Temp_store_guard&) = delete;

private:
    Database* database_;
    sqlite3* connection_; // the connection when the guard was made
    long long previous_;  // 0 default, 1 file, 2 memory
};

} // namespace Kovra::SQLite
