#include "Temporary_database.h"

#include <Brenvik/Testing/Expected_error.h>
#include <Brenvik/Testing/Hang_deadline.h>

#include <Kovra/SQLite/Heap_limit_guard.h>
#include <Kovra/SQLite/Temp_store_guard.h>

#include <string>

namespace
{

using namespace Kovra::SQLite;
using Brenvik::Testing::with_code;
using Brenvik::Testing::with_code_and_message;
using ::testing::Throws;

constexpr std::uint64_t mebibyte = 1024 * 1024;

// A recursive query whose queue of 9000-byte rows grows by a row at each step, without end.
const char* const doubling =
    "WITH RECURSIVE c(x) AS (SELECT zeroblob(9000) UNION ALL SELECT x FROM c UNION ALL SELECT x FROM c) "
    "SELECT count(*) FROM c";

// The same queue up to 20 MB.
const char* const twenty_megabytes =
    "WITH RECURSIVE c(x, n) AS (SELECT zeroblob(9000), 1 UNION ALL SELECT x, n + 1 FROM c WHERE n < 2200 "
    "UNION ALL SELECT x, n + 1 FROM c WHERE n < 2200) SELECT count(*) FROM (SELECT * FROM c LIMIT 2200)";

using Sqlite_memory_guards = Temporary_database;

TEST_F(Sqlite_memory_guards, hold_temporary_storage_in_memory_under_the_limit_while_they_live)
{
    const Brenvik::Testing::Hang_deadline deadline(60);
    const long long temp_store = query_int("PRAGMA temp_store");
    {
        const Temp_store_guard in_memory(db);
        EXPECT_EQ(query_int("PRAGMA temp_store"), 2);
        const Heap_limit_guard limit(8 * mebibyte);
        EXPECT_THAT([&] { step(db, doubling); }, Throws<Error>(with_code_and_message(7, "out of memory")));
        EXPECT_THAT([&] { step(db, twenty_megabytes); }, Throws<Error>(with_code(7)));
        EXPECT_NO_THROW(step(db, "SELECT count(*) FROM (SELECT zeroblob(9000) UNION ALL SELECT 1)"));
    }
    EXPECT_EQ(query_int("PRAGMA temp_store"), temp_store);
    const Temp_store_guard in_memory(db);
    EXPECT_EQ(query_int(twenty_megabytes), 2200) << "the limit outlived the guard";
}

TEST_F(Sqlite_memory_guards, nested_limits_keep_the_lower_and_end_in_order)
{
    const Temp_store_guard in_memory(db);
    const Heap_limit_guard outer(8 * mebibyte);
    {
        const Heap_limit_guard inner(1024 * mebibyte);
        EXPECT_THAT([&] { step(db, twenty_megabytes); }, Throws<Error>(with_code(7)));
    }
    EXPECT_THAT([&] { step(db, twenty_megabytes); }, Throws<Error>(with_code(7)));
}

TEST(Sqlite_temp_store_guard_closed, a_closed_database_is_a_misuse)
{
    Database closed;
    EXPECT_THAT([&] { Temp_store_guard guard(closed); }, Throws<Error>(with_code(21)));
}

} // namespace
