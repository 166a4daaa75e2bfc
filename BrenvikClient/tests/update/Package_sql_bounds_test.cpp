// What a package's SQL may leave and take: the tables the program reads stay tables, every call
// and the whole of it are bounded, and each failure says why and leaves the database file as it was.
#include "Update/Package_sql.h"
#include "Update/Package_sql_error.h"
#include "Update/Update_error.h"

#include "Folder_listing.h"
#include "Package_sql_fixture.h"

#include <Brenvik/Testing/Expected_error.h>
#include <Brenvik/Testing/Hang_deadline.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace fs = boost::filesystem;

namespace
{

using Brenvik::Testing::thrown;
using ::testing::HasSubstr;
using Update::Install_options;
using Update::Installation_stopped;
using Update::Package_sql_error;
using Reason = Package_sql_error::Reason;

// Texts that fail a package, and why.
struct Failing_sql
{
    const char* name;
    std::vector<std::string> texts; // after an insert that is rolled back
    Reason reason;
    // For the SQL cases, this holds the table and column names. For the limit cases, it holds
    // SQLite's message. For the budget cases, it holds the budget in MiB.
    std::vector<std::string> names;
    const char* message; // what the error says
};

// Lets gtest print a parameter by its name rather than as raw bytes.
void PrintTo(const Failing_sql& test, std::ostream* out)
{
    *out << test.name;
}

// Rows of 9000 bytes into a new table.
std::string rows_of_9000_bytes(int rows)
{
    // The recursive query counts 1 up to rows and inserts one 9000-byte zeroblob into Big per
    // count. With 50 rows that is about 450,000 bytes, and with 100 rows about 900,000. Together
    // they pass the 1 MiB growth budget only at the second call.
    return "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < " +
           std::to_string(rows) + ") INSERT INTO Big SELECT zeroblob(9000) FROM n";
}

std::vector<std::string> repeated(const std::string& text, int times)
{
    // A list of the same text, times copies long.
    return std::vector<std::string>(static_cast<std::size_t>(times), text);
}

template <typename Container> Container joined(Container first, const Container& second)
{
    // The first list is taken by value, so the caller's list is left unchanged and the joined copy
    // is returned.
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

class Package_sql_failing : public Package_sql, public ::testing::WithParamInterface<Failing_sql>
{
protected:
    // Budgets small enough for a test.
    static Install_options small_budgets()
    {
        Install_options options;
        // The 1 MiB and 8 MiB budgets are the figures the growth and memory cases expect in their
        // names ("1", "8") and messages.
        options.sql.growth_budget = 1024 * 1024;
        options.sql.memory_budget = 8 * 1024 * 1024;
        return options;
    }
};

TEST_P(Package_sql_failing, fails_saying_why_and_leaves_the_database_file_as_it_was)
{
    const Brenvik::Testing::Hang_deadline deadline(60);
    const Failing_sql& test = GetParam();
    // The database bytes and the listing of its folder are taken before the install. Afterwards
    // the test can show the file is unchanged and no journal or other file was left beside it.
    const std::string database = update.database_bytes();
    const fs::path folder = update.program.database_path().parent_path();
    const std::set<std::string> files = folder_listing(folder);
    // The SWE insert runs first, so a count of 0 afterwards shows that the failure rolled back the
    // statements before it too.
    std::vector<std::string> texts{"INSERT INTO Nation (code, name) VALUES ('SWE', 'Sweden')"};
    texts.insert(texts.end(), test.texts.begin(), test.texts.end());

    const auto error =
        thrown<Package_sql_error>([&] { install(sql_package("data.zip", texts), small_budgets()); });

    ASSERT_TRUE(error) << "installed";
    EXPECT_EQ(error->reason(), test.reason) << error->what();
    EXPECT_EQ(error->names(), test.names);
    EXPECT_THAT(error->what(), HasSubstr(test.message));
    EXPECT_EQ(update.database_bytes(), database);
    EXPECT_EQ(folder_listing(folder), files) << "a journal was left";
    // After the failure, the connection must not be left inside an open transaction.
    EXPECT_FALSE(update.context()->data_source->database.in_transaction());
    EXPECT_EQ(update.query("SELECT count(*) FROM Nation WHERE code = 'SWE'"), 0);
}

// The recursion has no stopping condition, so reading this view never ends. Its id and name
// columns match those of Level, so only the kind of object differs.
const char level_view[] =
    "CREATE VIEW Level AS WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) "
    "SELECT x AS id, 'L' || x AS name FROM c";

// Like level_view, this never ends, and it has the id and version columns of Master.
const char master_view[] =
    "CREATE VIEW Master AS WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) "
    "SELECT x AS id, x AS version FROM c";

// What pragma_table_list would show were every table and view an ordinary table of main.
const char listed_as_tables[] = "SELECT 'main' AS schema, 'table' AS type, name FROM sqlite_master "
                                "WHERE type IN ('table', 'view')";

// Each of 1000 rows builds a string of 999,980 'a' characters plus x. It matches that string
// against '%', 49,998 'a' characters and a final 'b'. The case expects the limits to refuse this
// as too big.
const char costly_like[] = "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < 1000) "
                           "SELECT count(*) FROM c WHERE (replace(hex(zeroblob(499990)),'0','a') || x) "
                           "LIKE '%' || replace(hex(zeroblob(24999)),'0','a') || 'b'";

// Each entry's texts run after the SWE insert, inside the same package, with the small budgets.
const Failing_sql failing_sql[] = {
    // A table that the program reads changed.
    {"view_in_place_of_a_table",
     {"DROP TABLE Level", level_view},
     Reason::table_replaced,
     {"Level"},
     "make Level, which the program reads, a view"},
    {"master_dropped", {"DROP TABLE Master"}, Reason::table_removed, {"Master"}, "remove the table Master"},
    {"table_renamed",
     {"ALTER TABLE Race RENAME TO Races"},
     Reason::table_removed,
     {"Race"},
     "the table Race"},
    {"column_dropped",
     {"ALTER TABLE Athlete DROP COLUMN short_story"},
     Reason::column_removed,
     {"Athlete", "short_story"},
     "without its column short_story"},
    {"column_renamed",
     {"ALTER TABLE Nation RENAME COLUMN name TO title"},
     Reason::column_removed,
     {"Nation", "name"},
     "the table Nation without its column name"},
    {"column_computed_when_read",
     {"CREATE TABLE Level_new (id INTEGER PRIMARY KEY, stored TEXT, name TEXT AS (upper(stored)))",
      "DROP TABLE Level", "ALTER TABLE Level_new RENAME TO Level"},
     Reason::column_removed,
     {"Level", "name"},
     "without its column name"},
    {"version_row_deleted",
     {"DELETE FROM Master"},
     Reason::version_row_removed,
     {},
     "remove the row with id 1"},
    {"version_text",
     {"UPDATE Master SET version = 'abc' WHERE id = 1"},
     Reason::version_refused,
     {"'abc'"},
     "set the database version to 'abc'"},
    // A table, view, index or trigger in place of one of SQLite's own virtual tables.
    {"table_list_view_over_a_level_view",
     {std::string("CREATE VIEW pragma_table_list AS ") + listed_as_tables, "DROP TABLE Level", level_view},
     Reason::refused,
     {"pragma_table_list"},
     "may not use the name of SQLite's virtual table pragma_table_list for a view (not authorized)"},
    {"table_list_view_over_a_master_view",
     {std::string("CREATE VIEW pragma_table_list AS ") + listed_as_tables, "DROP TABLE Master", master_view},
     Reason::refused,
     {"pragma_table_list"},
     "pragma_table_list for a view"},
    {"table_list_table_over_a_level_view",
     {std::string("CREATE TABLE pragma_table_list AS ") + listed_as_tables, "DROP TABLE Level", level_view},
     Reason::refused,
     {"pragma_table_list"},
     "pragma_table_list for a table"},
    {"table_renamed_to_the_table_list_over_a_level_view",
     {std::string("CREATE TABLE Listed AS ") + listed_as_tables,
      "ALTER TABLE Listed RENAME TO Pragma_Table_List", "DROP TABLE Level", level_view},
     Reason::refused,
     {"Pragma_Table_List"},
     "may not use the name of SQLite's virtual table Pragma_Table_List for a table (found in the schema"},
    {"table_renamed_to_the_column_list",
     {"CREATE TABLE Columns (name, hidden)", "ALTER TABLE Columns RENAME TO pragma_table_xinfo"},
     Reason::refused,
     {"pragma_table_xinfo"},
     "pragma_table_xinfo for a table"},
    {"view_in_the_main_schema",
     {"CREATE VIEW main.json_each AS SELECT 1 AS value"},
     Reason::refused,
     {"json_each"},
     "json_each for a view"},
    {"index", {"CREATE INDEX dbstat ON Nation (code)"}, Reason::refused, {"dbstat"}, "dbstat for an index"},
    {"trigger",
     {"CREATE TRIGGER json_tree AFTER INSERT ON Nation BEGIN SELECT 1; END"},
     Reason::refused,
     {"json_tree"},
     "json_tree for a trigger"},
    // A call past the limits.
    {"the_costly_like_of_long_strings", {costly_like}, Reason::too_big, {"string or blob too big"}, "limits"},
    {"a_long_like_pattern",
     {"SELECT 'a' LIKE '%' || replace(hex(zeroblob(100)), '0', 'a') || 'b'"},
     Reason::too_big,
     {"LIKE or GLOB pattern too complex"},
     "pattern too complex"},
    {"a_long_trim_set",
     {"SELECT ltrim(replace(hex(zeroblob(4000)), '0', 'a'), replace(hex(zeroblob(5001)), '0', 'b'))"},
     Reason::too_big,
     {"string or blob too big"},
     "limits"},
    // Growth past the budgets.
    {"zeroblobs_of_a_megabyte",
     joined(std::vector<std::string>{"CREATE TABLE big(b)"},
            repeated("INSERT INTO big VALUES (zeroblob(990000))", 400)),
     Reason::too_big,
     {"string or blob too big"},
     "string or blob too big"},
    {"rows_past_the_growth_budget",
     {"CREATE TABLE Big (b)", rows_of_9000_bytes(50), rows_of_9000_bytes(100)},
     Reason::database_growth,
     {"1"},
     "grow by more than 1 MiB"},
    {"a_doubling_recursive_queue",
     {"WITH RECURSIVE c(x) AS (SELECT zeroblob(9000) UNION ALL SELECT x FROM c UNION ALL SELECT x FROM c) "
      "SELECT count(*) FROM c"},
     Reason::memory,
     {"8"},
     "more than 8 MiB of memory"},
};

// Each instance is named after its case, so a failure names the schema change or limit that was
// not caught.
INSTANTIATE_TEST_SUITE_P(Cases, Package_sql_failing, ::testing::ValuesIn(failing_sql),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Package_sql, a_table_the_program_reads_may_be_rebuilt_with_its_columns_and_more)
{
    // Level is rebuilt with its columns plus one more. The new table is renamed to lowercase
    // level, which still passes as Level. The version is set above 32 bits (2^32 + 1) to show that
    // it is read back whole as a 64-bit value.
    install(sql_package(
        "rebuild.zip",
        {"CREATE TABLE Level_new (id INTEGER PRIMARY KEY, name TEXT NOT NULL, short_name TEXT)",
         "INSERT INTO Level_new (id, name) SELECT id, name FROM Level", "DROP TABLE Level",
         "ALTER TABLE Level_new RENAME TO level", "CREATE INDEX Level_short ON Level (short_name)",
         "UPDATE Master SET version = 4294967297 WHERE id = 1"}));
    EXPECT_EQ(update.query("SELECT count(*) FROM Level"), 5);
    EXPECT_EQ(update.context()->data_source->get_database_version(), 4294967297LL);
}

TEST_F(Package_sql, views_of_views_install_without_being_prepared)
{
    const Brenvik::Testing::Hang_deadline deadline(60);
    std::vector<std::string> texts{"CREATE VIEW Doubled_0 AS SELECT id FROM Level"};
    for (int level = 1; level <= 40; ++level)
        texts.push_back("CREATE VIEW Doubled_" + std::to_string(level) + " AS SELECT a.id FROM Doubled_" +
                        std::to_string(level - 1) + " AS a, Doubled_" + std::to_string(level - 1) + " AS b");
    install(sql_package("views.zip", texts));
    // Doubled_n joins Doubled_n-1 with itself, so expanding Doubled_40 would mean 2^40 scans of
    // Level. The install only finishes within the deadline if the views are not prepared; all 41
    // must be in the schema.
    EXPECT_EQ(update.query("SELECT count(*) FROM sqlite_master WHERE name LIKE 'Doubled%'"), 41);
}

struct Costly_rows
{
    const char* name;
    std::chrono::milliseconds time_limit;
    bool cancel; // the user cancels after a few questions
    Installation_stopped::Reason reason;
};

void PrintTo(const Costly_rows& test, std::ostream* out)
{
    *out << test.name;
}

class Package_sql_costly : public Package_sql, public ::testing::WithParamInterface<Costly_rows>
{
};

// Each of a million rows asks a LIKE of strings at the limits: the SQL stops as asked.
TEST_P(Package_sql_costly, rows_of_the_costliest_like_stop_as_asked)
{
    const Brenvik::Testing::Hang_deadline deadline(60);
    const Costly_rows& test = GetParam();
    const std::string database = update.database_bytes();
    Install_options options;
    options.sql.time_limit = test.time_limit;
    int asked = 0;
    // When cancelling, the callback answers true from its 201st call on; otherwise it never does,
    // so only the time limit can stop the statement.
    options.sql.cancelled = [&] { return test.cancel && ++asked > 200; };
    const auto stopped = thrown<Installation_stopped>(
        [&]
        {
            install(sql_package(
                        "like.zip",
                        {"WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < 1000000) "
                         "SELECT count(*) FROM c WHERE (replace(hex(zeroblob(4990)), '0', 'a') || x) "
                         "LIKE '%' || replace(hex(zeroblob(48)), '0', 'a') || 'b'"}),
                    options);
        });
    ASSERT_TRUE(stopped) << "ended by itself";
    EXPECT_EQ(stopped->reason(), test.reason);
    // The stopped statement must leave the database file byte for byte as it was.
    EXPECT_EQ(update.database_bytes(), database);
}

// The cancel case gets a two-minute limit, so the stop it sees comes from the callback and not
// from the clock.
const Costly_rows costly_rows[] = {
    {"at_the_time_limit", std::chrono::milliseconds(200), false, Installation_stopped::Reason::took_too_long},
    {"on_cancel", std::chrono::minutes(2), true, Installation_stopped::Reason::cancelled},
};

INSTANTIATE_TEST_SUITE_P(Cases, Package_sql_costly, ::testing::ValuesIn(costly_rows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Package_sql, the_stop_is_asked_while_a_statement_is_prepared)
{
    Install_options options;
    int asked = 0;
    // The first question comes before the text, the next ones while it is prepared.
    options.sql.cancelled = [&] { return ++asked > 1; };
    const auto stopped =
        thrown<Installation_stopped>([&] { install(sql_package("short.zip", {"SELECT 1"}), options); });
    ASSERT_TRUE(stopped) << "installed";
    EXPECT_EQ(stopped->reason(), Installation_stopped::Reason::cancelled);
}

TEST_F(Package_sql, the_stop_is_asked_every_few_instructions)
{
    Install_options options;
    int asked = 0;
    options.sql.cancelled = [&]
    {
        ++asked;
        return false;
    };
    install(
        sql_package("count.zip", {"WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < "
                                  "10000) SELECT count(*) FROM c"}),
        options);
    // Counting to 10,000 must ask the callback more than 5,000 times, so it is asked within the
    // running statement and not only between statements.
    EXPECT_GT(asked, 5000);
}

} // namespace
