#include "Temporary_database.h"

#include <Brenvik/Testing/Expected_error.h>
#include <Brenvik/Testing/Optional_printer.h>

#include <functional>
#include <vector>

namespace
{

using namespace Kovra::SQLite;
using Brenvik::Testing::with_code;
using Brenvik::Testing::with_code_and_message;
using ::testing::Throws;

class Sqlite_statement : public Temporary_database
{
protected:
    Sqlite_statement()
    {
        step(db, "CREATE TABLE athlete(id INTEGER PRIMARY KEY, nation TEXT NOT NULL, name TEXT UNIQUE)");
        step(db, "INSERT INTO athlete VALUES(1, 'NOR', 'Bo'), (2, 'NOR', 'Boe'), (3, 'GER', 'Doll')");
    }
};

struct Failing_sql
{
    std::string name;
    std::string sql;
    int code;
    std::string message;
};

void PrintTo(const Failing_sql& param, std::ostream* out)
{
    *out << param.name;
}

class Sqlite_failing_statement : public Sqlite_statement, public ::testing::WithParamInterface<Failing_sql>
{
};

// The statement may fail in prepare or in step; both give the same error.
TEST_P(Sqlite_failing_statement, throws_sqlites_code_and_message)
{
    EXPECT_THAT(
        [&]
        {
            Statement statement(db, GetParam().sql);
            while (statement.step())
            {
            }
        },
        Throws<Error>(with_code_and_message(GetParam().code, GetParam().message)));
    EXPECT_EQ(query_int("SELECT count(*) FROM athlete"), 3) << "the connection stays usable";
}

INSTANTIATE_TEST_SUITE_P(
    Errors, Sqlite_failing_statement,
    ::testing::Values(Failing_sql{"bad_sql", "SELEC 1", 1, "near \"SELEC\": syntax error"},
                      Failing_sql{"missing_table", "SELECT * FROM race", 1, "no such table: race"},
                      Failing_sql{"unique_violation", "INSERT INTO athlete VALUES(4, 'SWE', 'Bo')", 19,
                                  "UNIQUE constraint failed: athlete.name"},
                      Failing_sql{"not_null_violation", "INSERT INTO athlete(id) VALUES(4)", 19,
                                  "NOT NULL constraint failed: athlete.nation"},
                      Failing_sql{"two_statements", "SELECT 1; SELECT 2", 1,
                                  "the SQL text holds more than one statement"},
                      Failing_sql{"nul_byte", std::string("SELECT 1;\0DELETE FROM athlete", 29), 1,
                                  "the SQL text holds a NUL byte"},
                      Failing_sql{"statement_after_comment", "SELECT 1; /* c */ DELETE FROM athlete", 1,
                                  "the SQL text holds more than one statement"}),
    [](const ::testing::TestParamInfo<Failing_sql>& info) { return info.param.name; });

TEST_F(Sqlite_statement, trailing_semicolons_white_space_and_comments_are_one_statement)
{
    for (const std::string tail : {";", " ;; \n", "; -- note", "/* open comment", "; /* a */ -- b\n;"})
    {
        Statement statement(db, "SELECT count(*) FROM athlete" + tail);
        ASSERT_TRUE(statement.step()) << tail;
        int count = 0;
        get_value(statement.handle, 0, &count);
        EXPECT_EQ(count, 3);
    }
}

TEST_F(Sqlite_statement, text_without_a_statement_leaves_it_unprepared)
{
    Statement statement(db, " -- nothing\n");
    EXPECT_EQ(statement.handle, nullptr);
    EXPECT_THAT([&] { statement.step(); }, Throws<Error>(with_code(21)));
    statement.finalize();
    statement.reset();
}

TEST_F(Sqlite_statement, failed_prepare_leaves_it_unprepared)
{
    Statement statement(db, "SELECT 1");
    EXPECT_THROW(statement.prepare("SELECT nothing FROM athlete"), Error);
    EXPECT_EQ(statement.handle, nullptr);
    EXPECT_EQ(statement.database, &db);
}

TEST_F(Sqlite_statement, step_restarts_from_the_first_row_with_the_old_bindings)
{
    Statement statement(db, "SELECT name FROM athlete WHERE nation = ? ORDER BY id");
    ASSERT_TRUE(set_value(statement.handle, 1, std::string("NOR")));
    std::string name;
    ASSERT_TRUE(statement.step());
    get_value(statement.handle, 0, &name);
    EXPECT_EQ(name, "Bo");

    Step step_again(statement);
    std::vector<std::string> names;
    while (step_again())
    {
        get_value(statement.handle, 0, &name);
        names.push_back(name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Bo", "Boe"}));

    Step with_new_value(statement);
    ASSERT_TRUE(set_value(statement.handle, 1, "GER"));
    ASSERT_TRUE(with_new_value());
    get_value(statement.handle, 0, &name);
    EXPECT_EQ(name, "Doll");
    EXPECT_FALSE(with_new_value());
}

TEST_F(Sqlite_statement, failed_step_keeps_it_prepared_for_another_run)
{
    Statement insert(db, "INSERT INTO athlete VALUES(?, 'SWE', 'Samuelsson')");
    ASSERT_TRUE(set_value(insert.handle, 1, 1));
    EXPECT_THROW(insert.step(), Error);
    ASSERT_NE(insert.handle, nullptr);
    Step retry(insert);
    ASSERT_TRUE(set_value(insert.handle, 1, 4));
    EXPECT_FALSE(retry());
    EXPECT_EQ(query_text("SELECT name FROM athlete WHERE id = 4"), "Samuelsson");
}

} // namespace

namespace
{

TEST_F(Sqlite_statement, bind_value_stores_values_and_nulls_and_throws_when_sqlite_refuses)
{
    Statement insert(db, "INSERT INTO athlete VALUES(?1, ?2, ?3)");
    bind_value(insert, 1, 4);
    bind_value(insert, 2, std::string("FRA"));
    bind_value(insert, 3, boost::optional<std::string>());
    EXPECT_FALSE(insert.step());

    Statement select(db, "SELECT nation, name IS NULL FROM athlete WHERE id = 4");
    ASSERT_TRUE(select.step());
    std::string nation;
    bool name_is_null = false;
    get_value(select.handle, 0, &nation);
    get_value(select.handle, 1, &name_is_null);
    EXPECT_EQ(nation, "FRA");
    EXPECT_TRUE(name_is_null);

    insert.reset();
    EXPECT_THAT([&] { bind_value(insert, 4, 1); }, Throws<Error>(with_code(25)));
}

TEST_F(Sqlite_statement, read_value_reads_plain_and_nullable_columns)
{
    Statement select(db, "SELECT nation, NULL, id FROM athlete WHERE name = 'Doll'");
    ASSERT_TRUE(select.step());
    std::string nation;
    boost::optional<int> missing = 5;
    boost::optional<int> id;
    read_value(select, 0, &nation);
    read_value(select, 1, &missing);
    read_value(select, 2, &id);
    EXPECT_EQ(nation, "GER");
    EXPECT_EQ(missing, boost::none);
    EXPECT_EQ(id, 3);
}

TEST_F(Sqlite_statement, binding_or_reading_an_unprepared_statement_is_a_misuse)
{
    Statement unprepared(db);
    int number = 0;
    boost::optional<int> optional_number;
    const std::vector<std::function<void()>> uses = {
        [&] { bind_value(unprepared, 1, 1); },
        [&] { bind_value(unprepared, 1, boost::optional<std::string>("x")); },
        [&] { read_value(unprepared, 0, &number); }, [&] { read_value(unprepared, 0, &optional_number); }};
    for (std::size_t use = 0; use < uses.size(); ++use)
        EXPECT_THAT(uses[use], Throws<Error>(with_code_and_message(21, "statement is not prepared")))
            << "use " << use;
}

} // namespace
