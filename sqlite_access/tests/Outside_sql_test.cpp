#include "Temporary_database.h"

#include <Brenvik/Testing/Expected_error.h>
#include <Brenvik/Testing/Hang_deadline.h>

#include <Kovra/SQLite/Outside_sql.h>

#include <string>

namespace
{

using namespace Kovra::SQLite;
using Brenvik::Testing::with_code;
using Brenvik::Testing::with_code_and_message;
using ::testing::HasSubstr;
using ::testing::Throws;

const char* const endless =
    "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) SELECT count(*) FROM c";

class Sqlite_outside_sql : public Temporary_database
{
protected:
    Sqlite_outside_sql() { step(db, "CREATE TABLE t(x INTEGER)"); }

    long long rows() { return query_int("SELECT count(*) FROM t"); }
};

// Refuses everything but inserting into t and reading it.
bool only_t(const Authorizer_request& request)
{
    const bool on_t = request.argument1 && std::string(request.argument1) == "t";
    return !(request.action == Authorizer_guard::action_select ||
             ((request.action == Authorizer_guard::action_insert ||
               request.action == Authorizer_guard::action_read) &&
              on_t));
}

TEST_F(Sqlite_outside_sql, the_rules_hold_for_the_texts_and_not_for_their_transaction)
{
    Outside_sql_rules rules;
    rules.deny = &only_t;
    run_in_transaction(db, {"INSERT INTO t VALUES(1)", "INSERT INTO t SELECT x + 1 FROM t"}, rules);
    EXPECT_EQ(rows(), 2);

    EXPECT_THAT(
        [&] {
            run_in_transaction(db, {"INSERT INTO t VALUES(3)", "SELECT abs(-1)"}, rules);
        },
        Throws<Error>(with_code_and_message(1, HasSubstr("not authorized"))));
    EXPECT_FALSE(db.in_transaction());
    EXPECT_EQ(rows(), 2);
    EXPECT_NO_THROW(step(db, "SELECT abs(-1)")) << "the rules outlived the texts";
}

TEST_F(Sqlite_outside_sql, the_limits_hold_for_the_texts_only)
{
    Outside_sql_rules rules;
    rules.limits.length = 1000;
    EXPECT_THAT(
        [&] {
            run_in_transaction(db, {"INSERT INTO t VALUES(1)", "INSERT INTO t VALUES(zeroblob(1001))"},
                               rules);
        },
        Throws<Error>(with_code(18)));
    EXPECT_EQ(rows(), 0);
    run_in_transaction(db, {"INSERT INTO t VALUES(zeroblob(1001))"});
    EXPECT_EQ(rows(), 1);
}

TEST_F(Sqlite_outside_sql, a_stop_ends_an_endless_statement_and_rolls_everything_back)
{
    const Brenvik::Testing::Hang_deadline deadline(60);
    int calls = 0;
    Outside_sql_rules rules;
    rules.interrupt = [&] { return ++calls > 3; };
    EXPECT_THAT(
        [&] {
            run_in_transaction(db, {"INSERT INTO t VALUES(1)", endless}, rules);
        },
        Throws<Error>(with_code_and_message(9, "interrupted")));
    EXPECT_FALSE(db.in_transaction());
    EXPECT_EQ(rows(), 0);
    EXPECT_NO_THROW(step(db, "SELECT count(*) FROM (SELECT 1 UNION ALL SELECT 2)")) << "a handler was left";
}

TEST_F(Sqlite_outside_sql, the_stop_is_asked_before_each_text)
{
    int asked = 0;
    Outside_sql_rules rules;
    rules.interrupt = [&] { return ++asked == 3; };
    EXPECT_THAT(
        [&]
        {
            run_in_transaction(
                db, {"INSERT INTO t VALUES(1)", "INSERT INTO t VALUES(2)", "INSERT INTO t VALUES(3)"}, rules);
        },
        Throws<Error>(with_code(9)));
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(rows(), 0);
}

TEST_F(Sqlite_outside_sql, without_rules_the_texts_still_cannot_end_their_transaction)
{
    for (const char* text : {"COMMIT", "ROLLBACK", "SAVEPOINT s", "INSERT INTO t VALUES(2); COMMIT; BEGIN"})
    {
        EXPECT_THAT(
            [&] {
                run_in_transaction(db, {"INSERT INTO t VALUES(1)", text});
            },
            Throws<Error>(with_code(23)))
            << text;
        EXPECT_FALSE(db.in_transaction()) << text;
        EXPECT_EQ(rows(), 0) << text;
    }
}

TEST_F(Sqlite_outside_sql, the_budgets_hold_for_the_texts_and_a_text_past_one_rolls_everything_back)
{
    const Brenvik::Testing::Hang_deadline deadline(60);
    const std::string bytes = Brenvik::Testing::Temporary_folder::read(file());
    Outside_sql_rules rules;
    rules.growth_budget = 1024 * 1024;
    rules.memory_budget = 8 * 1024 * 1024;
    const std::string doubling = "WITH RECURSIVE c(x) AS (SELECT zeroblob(9000) UNION ALL SELECT x FROM c "
                                 "UNION ALL SELECT x FROM c) SELECT count(*) FROM c";
    const std::string grows = "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 400) "
                              "INSERT INTO t SELECT zeroblob(9000) FROM n";
    for (const auto& [text, code] : {std::pair{doubling, 7}, std::pair{grows, 13}})
    {
        EXPECT_THAT(
            [&] {
                run_in_transaction(db, {"INSERT INTO t VALUES(1)", text}, rules);
            },
            Throws<Error>(with_code(code)))
            << text;
        EXPECT_FALSE(db.in_transaction());
        EXPECT_EQ(Brenvik::Testing::Temporary_folder::read(file()), bytes) << text;
        EXPECT_FALSE(boost::filesystem::exists(file().string() + "-journal")) << text;
    }
    EXPECT_EQ(query_int("PRAGMA temp_store"), 0);
    run_in_transaction(db, {grows});
    EXPECT_EQ(rows(), 400) << "a budget outlived the texts";
}

TEST_F(Sqlite_outside_sql, the_check_before_the_commit_sees_the_texts_and_may_roll_them_back)
{
    Outside_sql_rules rules;
    rules.deny = &only_t;
    long long seen = -1;
    rules.before_commit = [&](Database& checked)
    {
        EXPECT_TRUE(checked.in_transaction());
        seen = query_int("SELECT count(*) FROM sqlite_master"); // not refused: the rules are gone
        if (query_int("SELECT count(*) FROM t") > 1)
            throw Error(19, "too many rows");
    };
    run_in_transaction(db, {"INSERT INTO t VALUES(1)"}, rules);
    EXPECT_EQ(seen, 1);
    EXPECT_THAT([&] { run_in_transaction(db, {"INSERT INTO t VALUES(2)"}, rules); },
                Throws<Error>(with_code_and_message(19, "too many rows")));
    EXPECT_FALSE(db.in_transaction());
    EXPECT_EQ(rows(), 1);
}

TEST_F(Sqlite_outside_sql, the_stop_is_asked_at_the_interval_given)
{
    for (const int interval : {10, 1000})
    {
        int asked = 0;
        Outside_sql_rules rules;
        rules.interrupt = [&]
        {
            ++asked;
            return false;
        };
        rules.interrupt_interval = interval;
        run_in_transaction(db,
                           {"WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < 10000) "
                            "SELECT count(*) FROM c"},
                           rules);
        EXPECT_GT(asked, 50000 / interval) << interval;
        EXPECT_LT(asked, 500000 / interval) << interval;
    }
}

} // namespace
