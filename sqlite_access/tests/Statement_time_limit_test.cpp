#include "Temporary_database.h"

#include <Brenvik/Testing/Expected_error.h>
#include <Brenvik/Testing/Hang_deadline.h>

#include <chrono>
#include <thread>

namespace
{

using namespace Kovra::SQLite;
using Brenvik::Testing::with_code;
using Brenvik::Testing::with_code_and_message;
using ::testing::HasSubstr;
using ::testing::Throws;
using namespace std::chrono_literals;

const std::string endless_rows = "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) ";
std::string count_to(int n)
{
    return "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < " + std::to_string(n) +
           ") SELECT count(*) FROM c";
}

// Some million virtual-machine steps: far longer than a millisecond, far shorter than a second.
const std::string counted = count_to(100000);

void read_all(Database& db, const std::string& sql)
{
    Statement statement(db, sql);
    while (statement.step())
    {
    }
}

class Sqlite_statement_time_limit : public Temporary_database
{
protected:
    Sqlite_statement_time_limit()
    {
        step(db, "CREATE TABLE t(x INTEGER)");
        step(db, "INSERT INTO t VALUES (7)");
    }
};

struct Endless_case
{
    const char* name;
    std::string sql;
};

void PrintTo(const Endless_case& c, std::ostream* out)
{
    *out << c.name;
}

class Sqlite_endless_statement : public Sqlite_statement_time_limit,
                                 public ::testing::WithParamInterface<Endless_case>
{
};

// Whether the first step never returns or the steps never end, the run stops at the limit, and the
// connection reads on.
TEST_P(Sqlite_endless_statement, stops_at_the_limit_and_the_connection_reads_on)
{
    const Brenvik::Testing::Hang_deadline hang(60);
    db.set_statement_time_limit(50ms);
    const auto matches_limit = [](const Time_limit_error& error) { return error.limit() == 50ms; };
    EXPECT_THAT([&] { read_all(db, GetParam().sql); },
                Throws<Time_limit_error>(::testing::AllOf(with_code_and_message(9, HasSubstr("interrupted")),
                                                          ::testing::Truly(matches_limit))));
    EXPECT_EQ(query_int("SELECT x FROM t"), 7);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Sqlite_endless_statement,
    ::testing::Values(Endless_case{"one_endless_step", endless_rows + "SELECT count(*) FROM c"},
                      Endless_case{"endless_rows", endless_rows + "SELECT x FROM c"},
                      Endless_case{"endless_sort", endless_rows + "SELECT x FROM c ORDER BY x DESC"}),
    [](const ::testing::TestParamInfo<Endless_case>& info) { return info.param.name; });

TEST_F(Sqlite_statement_time_limit, an_endless_view_read_by_a_join_stops_at_the_limit)
{
    const Brenvik::Testing::Hang_deadline hang(60);
    step(db, "CREATE VIEW v AS " + endless_rows + "SELECT x AS id, 'L' || x AS name FROM c");
    db.set_statement_time_limit(50ms);
    EXPECT_THAT([&] { read_all(db, "SELECT t.x, v.name FROM t JOIN v ON v.id = t.x ORDER BY v.id"); },
                Throws<Time_limit_error>(with_code(9)));
}

TEST_F(Sqlite_statement_time_limit, each_run_of_a_statement_has_the_whole_limit)
{
    db.set_statement_time_limit(100ms);
    Statement statement(db, count_to(10000)); // a millisecond or so
    for (int run = 0; run < 3; ++run)
    {
        Step step(statement);
        ASSERT_TRUE(step());
        EXPECT_FALSE(step());
        std::this_thread::sleep_for(120ms); // past the limit counted from the first run
    }
}

TEST_F(Sqlite_statement_time_limit, none_by_default_and_zero_removes_it)
{
    EXPECT_EQ(db.statement_time_limit(), 0ms);
    db.set_statement_time_limit(1ms);
    EXPECT_EQ(db.statement_time_limit(), 1ms);
    EXPECT_THAT([&] { read_all(db, counted); }, Throws<Time_limit_error>());
    db.set_statement_time_limit(0ms);
    EXPECT_EQ(query_int(counted), 100000);
    Database closed;
    EXPECT_THAT([&] { closed.set_statement_time_limit(1ms); }, Throws<Error>(with_code(21)));
}

// A guard's owner bounds the statements while it lives (the update's SQL, for one); the limit holds
// again once the guard has gone.
TEST_F(Sqlite_statement_time_limit, gives_way_to_a_progress_guard_while_it_lives)
{
    db.set_statement_time_limit(1ms);
    {
        int calls = 0;
        const Progress_guard guard(db, [&] { return ++calls > 1000000; });
        EXPECT_EQ(query_int(counted), 100000);
        EXPECT_GT(calls, 0);
        db.set_statement_time_limit(2ms);
        EXPECT_EQ(query_int(counted), 100000);
    }
    EXPECT_EQ(db.statement_time_limit(), 2ms);
    EXPECT_THAT([&] { read_all(db, counted); }, Throws<Time_limit_error>());
    {
        const Progress_guard stopping(db, [] { return true; });
        EXPECT_THAT(
            [&] { read_all(db, counted); },
            Throws<Error>(::testing::AllOf(
                with_code_and_message(9, "interrupted"),
                ::testing::Truly([](const Error& error)
                                 { return dynamic_cast<const Time_limit_error*>(&error) == nullptr; }))));
    }
}

TEST_F(Sqlite_statement_time_limit, a_new_connection_has_none)
{
    db.set_statement_time_limit(1ms);
    db.open(file());
    EXPECT_EQ(db.statement_time_limit(), 0ms);
    EXPECT_EQ(query_int(counted), 100000);
}

} // namespace
