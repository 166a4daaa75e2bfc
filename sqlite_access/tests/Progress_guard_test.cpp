#include "Temporary_database.h"

#include <Brenvik/Testing/Expected_error.h>

namespace
{

using namespace Kovra::SQLite;
using Brenvik::Testing::with_code;
using Brenvik::Testing::with_code_and_message;
using ::testing::Throws;

const char* const endless =
    "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) SELECT count(*) FROM c";

class Sqlite_progress_guard : public Temporary_database
{
protected:
    Sqlite_progress_guard() { step(db, "CREATE TABLE t(x INTEGER)"); }
};

TEST_F(Sqlite_progress_guard, interrupt_stops_an_endless_statement_and_keeps_the_transaction_for_its_owner)
{
    int calls = 0;
    {
        Transaction transaction(db);
        step(db, "INSERT INTO t VALUES(1)");
        const Progress_guard guard(
            db, [&] { return ++calls == 3; }, 100);
        EXPECT_THAT([&] { step(db, endless); }, Throws<Error>(with_code_and_message(9, "interrupted")));
        EXPECT_TRUE(db.in_transaction());
    }
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(query_int("SELECT count(*) FROM t"), 0);
}

TEST_F(Sqlite_progress_guard, throwing_interrupt_stops_the_statement)
{
    const Progress_guard guard(
        db, []() -> bool { throw std::runtime_error("stop"); }, 100);
    EXPECT_THAT([&] { step(db, endless); }, Throws<Error>(with_code(9)));
}

TEST_F(Sqlite_progress_guard, gone_guard_leaves_statements_alone)
{
    int calls = 0;
    {
        const Progress_guard guard(
            db, [&] { return ++calls > 1000000; }, 1);
        step(db, "INSERT INTO t VALUES(1)");
    }
    const int during = calls;
    EXPECT_GT(during, 0);
    step(db, "INSERT INTO t SELECT x + 1 FROM t");
    EXPECT_EQ(calls, during);
}

TEST_F(Sqlite_progress_guard, one_guard_per_connection_and_none_on_a_closed_one)
{
    const Progress_guard guard(db, [] { return false; });
    EXPECT_THAT([&] { Progress_guard second(db, [] { return false; }); }, Throws<Error>(with_code(21)));
    Database closed;
    EXPECT_THAT([&] { Progress_guard on_closed(closed, [] { return false; }); },
                Throws<Error>(with_code(21)));
}

} // namespace
