#include "Temporary_database.h"

#include <Brenvik/Testing/Expected_error.h>

#include <Kovra/Filesystem.h>

namespace
{

using namespace Kovra::SQLite;
using Brenvik::Testing::with_code_and_message;
using ::testing::Throws;

class Sqlite_execute : public Temporary_database
{
protected:
    Sqlite_execute() { step(db, "CREATE TABLE t(x)"); }

    std::string contents()
    {
        return query_text("SELECT coalesce(group_concat(x, ','), '') FROM (SELECT x FROM t ORDER BY rowid)");
    }

    void run_script(const std::string& text)
    {
        const auto path = folder / "script.sql";
        Kovra::Filesystem::save_file(path, text);
        read(db, path);
    }
};

TEST_F(Sqlite_execute, step_runs_every_statement_of_a_text_in_order)
{
    EXPECT_FALSE(step(db, "INSERT INTO t VALUES(1); INSERT INTO t VALUES(2);\n-- done\n"));
    EXPECT_EQ(contents(), "1,2");
}

TEST_F(Sqlite_execute, step_tells_whether_the_last_statement_yielded_a_row)
{
    EXPECT_FALSE(step(db, "SELECT x FROM t"));
    step(db, "INSERT INTO t VALUES(1), (2)");
    EXPECT_TRUE(step(db, "SELECT x FROM t"));
    EXPECT_TRUE(step(db, "DELETE FROM t WHERE x = 1; SELECT x FROM t"));
    EXPECT_EQ(contents(), "2");
}

TEST_F(Sqlite_execute, step_of_a_text_without_a_statement_runs_nothing)
{
    for (const char* text : {"", "  \n", ";;", "-- only a comment", "/* a */ ; -- b"})
        EXPECT_FALSE(step(db, text)) << text;
}

TEST_F(Sqlite_execute, step_stops_at_the_first_failing_statement_and_keeps_what_ran)
{
    EXPECT_THAT(
        [&] { step(db, "INSERT INTO t VALUES(1); INSERT INTO nowhere VALUES(2); INSERT INTO t VALUES(3)"); },
        Throws<Error>(with_code_and_message(1, "no such table: nowhere")));
    EXPECT_EQ(contents(), "1");
}

TEST_F(Sqlite_execute, step_of_text_with_a_nul_byte_runs_nothing)
{
    EXPECT_THROW(step(db, std::string("INSERT INTO t VALUES(1);\0INSERT INTO t VALUES(2)", 48)), Error);
    EXPECT_EQ(contents(), "");
}

TEST_F(Sqlite_execute, step_of_text_that_creates_what_it_uses_next)
{
    step(db, "CREATE TABLE u(y); INSERT INTO u VALUES('a'); INSERT INTO t SELECT y FROM u");
    EXPECT_EQ(contents(), "a");
}

struct Script_case
{
    std::string name;
    std::string text;
    std::string contents;
};

void PrintTo(const Script_case& param, std::ostream* out)
{
    *out << param.name;
}

class Sqlite_script : public Sqlite_execute, public ::testing::WithParamInterface<Script_case>
{
};

TEST_P(Sqlite_script, runs_every_piece_in_order)
{
    run_script(GetParam().text);
    EXPECT_EQ(contents(), GetParam().contents);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Sqlite_script,
    ::testing::Values(Script_case{"empty", "", ""},
                      Script_case{"only_white_space_and_semicolons", " \n;\t; \r\n;\v\f", ""},
                      Script_case{"two_without_final_semicolon",
                                  "INSERT INTO t VALUES(1);\nINSERT INTO t VALUES(2)", "1,2"},
                      Script_case{"comment_pieces", "-- header\n;INSERT INTO t VALUES(1);\n/* trailer */\n",
                                  "1"},
                      Script_case{"utf8_text", "INSERT INTO t VALUES('Z\xC3\xBCrich');", "Z\xC3\xBCrich"}),
    [](const ::testing::TestParamInfo<Script_case>& info) { return info.param.name; });

TEST_F(Sqlite_execute, script_stops_at_an_error_and_keeps_the_pieces_already_run)
{
    EXPECT_THROW(
        run_script("INSERT INTO t VALUES(1);\nINSERT INTO t VALUES('a;b');\nINSERT INTO t VALUES(3);"),
        Error);
    EXPECT_EQ(contents(), "1");
}

TEST_F(Sqlite_execute, script_file_that_cannot_be_read_throws_a_filesystem_error)
{
    EXPECT_THROW(read(db, folder / "missing.sql"), boost::filesystem::filesystem_error);
}

} // namespace
