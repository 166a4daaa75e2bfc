// The check of the tables the program reads sees the schema as it is, whatever objects stand in
// for SQLite's own tables and functions, and prepares no view. The schema is changed here on the
// plain connection, past the package's authorizer, as the check must hold by itself.
#include "Update/Package_sql_error.h"
#include "Update/Read_tables_check.h"

#include <Brenvik/Testing/Expected_error.h>
#include <Brenvik/Testing/Fixture_database.h>
#include <Brenvik/Testing/Hang_deadline.h>
#include <Kovra/SQLite/Hardening.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace
{

using Brenvik::Testing::thrown;
using ::testing::HasSubstr;
using Update::Package_sql_error;
using Reason = Package_sql_error::Reason;

const char table_list_view[] =
    "CREATE VIEW pragma_table_list AS SELECT 'main' AS schema, 'table' AS type, name "
    "FROM sqlite_master WHERE type IN ('table', 'view')";
// The same listing stored as a table under that name.
const char table_list_table[] = "CREATE TABLE pragma_table_list AS SELECT 'main' AS schema, 'table' AS type, "
                                "name FROM sqlite_master WHERE type IN ('table', 'view')";

struct Changed_schema
{
    const char* name;
    // These run on the fixture's connection before the check.
    std::vector<std::string> texts;
    // The table whose view never ends ("" for none) and the columns of that view.
    const char* endless_table;
    const char* endless_columns;
    Reason reason;
    std::vector<std::string> names;
    const char* message; // what the error says
};

void PrintTo(const Changed_schema& test, std::ostream* out)
{
    *out << test.name;
}

class Read_tables_check_schema : public ::testing::TestWithParam<Changed_schema>
{
protected:
    // Each test's connection is hardened as the check's connection is, before any schema change.
    Read_tables_check_schema() { Kovra::SQLite::harden_connection(fixture.database()); }

    Brenvik::Testing::Fixture_database fixture;
};

TEST_P(Read_tables_check_schema, names_the_table_that_the_program_can_no_longer_read)
{
    const Brenvik::Testing::Hang_deadline deadline(60);
    const Changed_schema& test = GetParam();
    // Foreign keys are turned off, so dropping or altering tables that other tables reference is
    // not stopped by foreign key checks.
    fixture.execute("PRAGMA foreign_keys = OFF");
    for (const std::string& text : test.texts)
        fixture.execute(text);
    // A table name whose first character is 0 means the case needs no endless view.
    if (*test.endless_table)
        fixture.replace_with_endless_view(test.endless_table, test.endless_columns);

    const auto error = thrown<Package_sql_error>([&] { Update::check_read_tables(fixture.database()); });

    ASSERT_TRUE(error) << "passed";
    EXPECT_EQ(error->reason(), test.reason) << error->what();
    EXPECT_EQ(error->names(), test.names);
    EXPECT_THAT(error->what(), HasSubstr(test.message));
}

// A column-list table claims the dropped column still exists. A temporary view or table shadows or
// replaces a read table. A virtual fts5 table, or the Personal_data shadow table fts5 makes for
// Personal, takes the place of an ordinary table.
const Changed_schema changed_schemas[] = {
    {"a_table_list_view_and_an_endless_level",
     {table_list_view},
     "Level",
     "x AS id, 'L' || x AS name",
     Reason::table_replaced,
     {"Level"},
     "make Level, which the program reads, a view"},
    {"a_table_list_view_and_an_endless_master",
     {table_list_view},
     "Master",
     "x AS id, x AS version",
     Reason::table_replaced,
     {"Master"},
     "make Master, which the program reads, a view"},
    {"a_table_list_table_and_an_endless_level",
     {table_list_table},
     "Level",
     "x AS id, 'L' || x AS name",
     Reason::table_replaced,
     {"Level"},
     "a view"},
    {"a_column_list_table_and_a_dropped_column",
     {"CREATE TABLE pragma_table_xinfo AS SELECT 'short_story' AS name, 0 AS hidden",
      "ALTER TABLE Athlete DROP COLUMN short_story"},
     "",
     "",
     Reason::column_removed,
     {"Athlete", "short_story"},
     "without its column short_story"},
    {"a_temporary_view_beside_the_table",
     {"CREATE TEMP VIEW Level AS SELECT 1 AS id, 'L' AS name"},
     "",
     "",
     Reason::table_replaced,
     {"Level"},
     "the name of two objects"},
    {"a_temporary_table_in_its_place",
     {"DROP TABLE Level", "CREATE TEMP TABLE Level (id INTEGER PRIMARY KEY, name TEXT)"},
     "",
     "",
     Reason::table_replaced,
     {"Level"},
     "a table instead of an ordinary table"},
    {"a_virtual_table_in_its_place",
     {"DROP TABLE Sport_data", "CREATE VIRTUAL TABLE Sport_data USING fts5(id, athlete_id, name, value)"},
     "",
     "",
     Reason::table_replaced,
     {"Sport_data"},
     "a virtual instead"},
    {"the_shadow_table_of_a_virtual_table_in_its_place",
     {"DROP TABLE Personal_data", "CREATE VIRTUAL TABLE Personal USING fts5(text)"},
     "",
     "",
     Reason::table_replaced,
     {"Personal_data"},
     "a shadow instead"},
};

// Each instance is named after its case.
INSTANTIATE_TEST_SUITE_P(Cases, Read_tables_check_schema, ::testing::ValuesIn(changed_schemas),
                         [](const auto& info) { return std::string(info.param.name); });

// PRAGMA table_list prepares every view; each of these doubles the work of the one before.
TEST(Read_tables_check, passes_views_of_views_without_preparing_them)
{
    const Brenvik::Testing::Hang_deadline deadline(60);
    Brenvik::Testing::Fixture_database fixture;
    Kovra::SQLite::harden_connection(fixture.database());
    fixture.execute("CREATE VIEW Doubled_0 AS SELECT id FROM Level");
    for (int level = 1; level <= 40; ++level)
        fixture.execute("CREATE VIEW Doubled_" + std::to_string(level) + " AS SELECT a.id FROM Doubled_" +
                        std::to_string(level - 1) + " AS a, Doubled_" + std::to_string(level - 1) + " AS b");

    // With 41 views doubling their work, the check only returns in time if it never prepares them.
    EXPECT_NO_THROW(Update::check_read_tables(fixture.database()));
}

} // namespace
