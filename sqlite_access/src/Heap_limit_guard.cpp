#include <Kovra/SQLite/Heap_limit_guard.h>

#include <sqlite3.h>

#include <algorithm>
#include <limits>

namespace Kovra::SQLite
{

Heap_limit_guard::Heap_limit_guard(std::uint64_t bytes)
    : previous_(sqlite3_hard_heap_limit64(-1)), previous_soft_(sqlite3_soft_heap_limit64(-1))
{
    const auto most = static_cast<std::uint64_t>(std::numeric_limits<sqlite3_int64>::max());
    const auto used = static_cast<std::uint64_t>(sqlite3_memory_used());
    const auto limit = static_cast<sqlite3_int64>(std::min(used + std::min(bytes, most - used), most));
    // An outer guard's lower limit stays.
    sqlite3_hard_heap_limit64(previous_ > 0 ? std::min(limit, static_cast<sqlite3_int64>(previous_)) : limit);
}

Heap_limit_guard::~Heap_limit_guard()
{
    sqlite3_hard_heap_limit64(previous_);
    // Setting the hard limit lowered the soft one to it.
    sqlite3_soft_heap_limit64(previous_soft_);
}

} // namespace Kovra::SQLite
