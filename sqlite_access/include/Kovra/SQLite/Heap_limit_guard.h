#pragma once

#include <Kovra/SQLite/export.h>

#include <cstdint>

namespace Kovra::SQLite
{

// While it lives, SQLite may take at most `bytes` more memory than it holds when the guard is
// made, for every connection of the process (sqlite3_hard_heap_limit64): a statement that needs
// more fails with Error 7 (SQLITE_NOMEM, "out of memory"). With a Temp_store_guard this bounds a
// connection's temporary storage too. Let it go before a transaction that failed under it is
// rolled back, which may need memory. The destructor puts back the limits it found; guards nest
// when they end in the reverse order of their making. Neither copyable nor assignable.
class KOVRA_SQLITE_API Heap_limit_guard
{
public:
    explicit Heap_limit_guard(std::uint64_t bytes);
    ~Heap_limit_guard();

    Heap_limit_guard(const Heap_limit_guard&) = delete;
    Heap_limit_guard& operator=(const Heap_limit_guard&) = delete;

private:
    long long previous_;      // 0: no limit
    long long previous_soft_; // SQLite's soft heap limit, which the hard one lowers
};

} // namespace Kovra::SQLite
