// What a package's SQL may do and how long it may run.
#include "Update/Package_sql.h"
#include "Update/Update_error.h"

#include "Package_sql_fixture.h"

#include <Brenvik/Testing/Hang_deadline.h>
#include <Kovra/SQLite/Error.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace fs = boost::filesystem;

namespace
{

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;
using Update::Install_options;
using Update::Installation_stopped;

// The recursion never stops, so this statement only ends when it is stopped.
const char endless[] =
    "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) SELECT count(*) FROM c";

struct Refused_sql
{
    const char* name;
    std::vector<std::string> texts; // after an insert that is rolled back
    const char* message;            // what the error says
};

void PrintTo(const Refused_sql& test, std::ostream* out)
{
    *out << test.name;
}

class Package_sql_refused : public Package_sql, public ::testing::WithParamInterface<Refused_sql>
{
};

// A refusal comes as Kovra::SQLite::Error with a message saying what was refused. Nation keeps its
// count of 1, which shows that the SWE insert before it was undone.
TEST_P(Package_sql_refused, fails_saying_what_and_leaves_the_database_unchanged)
{
    const std::string database = update.database_bytes();
    std::vector<std::string> texts{"INSERT INTO Nation (code, name) VALUES ('SWE', 'Sweden')"};
    texts.insert(texts.end(), GetParam().texts.begin(), GetParam().texts.end());
    // The package's texts are the SWE insert followed by the case's texts.
    EXPECT_THAT([&] { install(sql_package("data.zip", texts)); },
                ThrowsMessage<Kovra::SQLite::Error>(HasSubstr(GetParam().message)));
    EXPECT_EQ(update.database_bytes(), database);
    EXPECT_EQ(update.query("SELECT count(*) FROM Nation"), 1);
}

// Each case uses one thing the package's SQL may not reach: a function, a virtual table or its
// module, a temporary object, ANALYZE, or a value past SQLite's limits.
const Refused_sql refused_sql[] = {
    {"tokenizer_by_address",
     {"SELECT fts3_tokenizer('simple', x'4141414141414141')",
      "CREATE VIRTUAL TABLE t USING fts3(tokenize=simple)"},
     "may not use the function fts3_tokenizer"},
    {"tokenizer_address_stored",
     {"INSERT INTO Nation (code, name) SELECT 'LEA', hex(fts3_tokenizer('simple'))"},
     "may not use the function fts3_tokenizer"},
    {"virtual_table",
     {"CREATE VIRTUAL TABLE words USING fts4(text)"},
     "may not use the virtual table module fts4"},
    {"builtin_virtual_table",
     {"INSERT INTO Nation (code, name) SELECT 'JSN', value FROM json_each('[\"Json\"]')"},
     "may not use the virtual table json_each"},
    {"pragma_table",
     {"INSERT INTO Nation (code, name) SELECT 'PRG', name FROM pragma_table_info('Nation')"},
     "may not use"},
    {"function_outside_the_list",
     {"INSERT INTO Nation (code, name) VALUES ('SIN', sin(1))"},
     "may not use the function sin"},
    {"library_function",
     {"INSERT INTO Nation (code, name) VALUES ('VER', sqlite_version())"},
     "may not use the function sqlite_version"},
    {"temporary_table", {"CREATE TEMP TABLE scratch (x)"}, "may not use the temporary object scratch"},
    {"analyze", {"ANALYZE"}, "may not use ANALYZE"},
    {"gigabyte_zeroblob",
     {"INSERT INTO Nation (code, name) SELECT 'ZZZ', length(zeroblob(1000000000))"},
     "string or blob too big"},
    {"huge_parameter_number",
     {"INSERT INTO Nation (code, name) VALUES ('PAR', ?200000)"},
     "variable number must be between"},
};

INSTANTIATE_TEST_SUITE_P(Cases, Package_sql_refused, ::testing::ValuesIn(refused_sql),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Package_sql, ordinary_changes_of_data_and_schema_install)
{
    // The package inserts three nations and deletes one, which with the row already there gives 3.
    // The trigger trims ' N3 ' to 'N3' before the table is renamed to More. Every Extra object is
    // dropped or renamed away, and the version goes up by one to 4.
    install(sql_package(
        "data.zip",
        {"INSERT INTO Nation (code, name) VALUES ('SWE', 'Sweden'), ('FIN', 'Finland'), ('EST', 'Estonia')",
         "UPDATE Nation SET name = upper(name) WHERE code = 'FIN'", "DELETE FROM Nation WHERE code = 'EST'",
         "CREATE TABLE Extra (id INTEGER PRIMARY KEY, name TEXT NOT NULL)",
         "CREATE INDEX Extra_name ON Extra (name)",
         "CREATE VIEW Extra_names AS SELECT lower(name) AS name FROM Extra",
         "CREATE TRIGGER Extra_trimmed AFTER INSERT ON Extra BEGIN "
         "UPDATE Extra SET name = trim(name) WHERE id = new.id; END",
         "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 5) "
         "INSERT INTO Extra (name) SELECT printf(' N%d ', x) FROM n",
         "ALTER TABLE Extra ADD COLUMN born INTEGER", "ALTER TABLE Extra RENAME COLUMN born TO birth",
         "ALTER TABLE Extra DROP COLUMN birth", "ALTER TABLE Extra RENAME TO More",
         "DROP TRIGGER Extra_trimmed", "DROP INDEX Extra_name", "DROP VIEW Extra_names",
         "UPDATE Master SET version = version + 1 WHERE id = 1"}));
    EXPECT_EQ(update.query("SELECT count(*) FROM Nation"), 3);
    EXPECT_EQ(update.query("SELECT count(*) FROM Nation WHERE name = 'FINLAND'"), 1);
    EXPECT_EQ(update.query("SELECT count(*) FROM More WHERE name = 'N3'"), 1);
    EXPECT_EQ(update.query("SELECT count(*) FROM sqlite_master WHERE name LIKE 'Extra%'"), 0);
    EXPECT_EQ(update.query("SELECT version FROM Master WHERE id = 1"), 4);
}

TEST_F(Package_sql, the_core_functions_of_sqlite_may_be_called)
{
    // The first insert has 43 values and the second adds 5 rows from avg, count, group_concat, sum
    // and total. That makes the 48 rows checked below.
    install(sql_package(
        "data.zip",
        {"CREATE TABLE Calls (value)",
         "INSERT INTO Calls VALUES (abs(-1)), (changes()), (char(65)), (coalesce(NULL, 1)), (format('%d', "
         "1)), "
         "(glob('a*', 'ab')), (hex('a')), (ifnull(NULL, 1)), (iif(1, 2, 3)), (instr('ab', 'b')), "
         "(last_insert_rowid()), (length('a')), (like('a', 'a')), (likelihood(1, 0.5)), (likely(1)), "
         "(lower('A')), (ltrim(' a')), (max(1, 2)), (min(1, 2)), (nullif(1, 2)), (printf('%d', 1)), "
         "(quote('a')), (random()), (randomblob(4)), (replace('a', 'a', 'b')), (round(1.5)), (rtrim('a ')), "
         "(sign(-1)), (substr('ab', 1, 1)), (substring('ab', 1, 1)), (total_changes()), (trim(' a ')), "
         "(typeof(1)), (unicode('a')), (unlikely(1)), (upper('a')), (zeroblob(1)), (date('now')), "
         "(time('now')), (datetime('now')), (julianday('now')), (unixepoch('now')), (strftime('%Y', 'now'))",
         "INSERT INTO Calls SELECT avg(x) FROM (SELECT 1 AS x) UNION ALL SELECT count(*) FROM Calls "
         "UNION ALL SELECT group_concat(value) FROM Calls UNION ALL SELECT sum(1) UNION ALL SELECT "
         "total(1)"}));
    EXPECT_EQ(update.query("SELECT count(*) FROM Calls"), 48);
}

struct Stop_case
{
    const char* name;
    std::chrono::milliseconds time_limit;
    int asked_before_cancel; // the cancel callback says so from this call on; 0: never
    Installation_stopped::Reason reason;
};

void PrintTo(const Stop_case& test, std::ostream* out)
{
    *out << test.name;
}

class Package_sql_stopped : public Package_sql, public ::testing::WithParamInterface<Stop_case>
{
};

TEST_P(Package_sql_stopped, an_endless_statement_ends_and_changes_nothing)
{
    const Brenvik::Testing::Hang_deadline deadline(60);
    const Stop_case& test = GetParam();
    const std::string database = update.database_bytes();
    Install_options options;
    options.sql.time_limit = test.time_limit;
    int asked = 0;
    // The callback answers true only on the call whose number equals asked_before_cancel. With 0
    // it never does, since the first call is already number 1.
    options.sql.cancelled = [&] { return ++asked == test.asked_before_cancel; };
    try
    {
        install(
            sql_package("endless.zip", {"INSERT INTO Nation (code, name) VALUES ('SWE', 'Sweden')", endless}),
            options);
        // The endless statement should never return, so reaching this line is itself the failure.
        ADD_FAILURE() << "the statement ended";
    }
    catch (const Installation_stopped& stopped)
    {
        EXPECT_EQ(stopped.reason(), test.reason);
    }
    EXPECT_EQ(update.database_bytes(), database);
    // The database must be unchanged, with the SWE insert undone, and no transaction may be left
    // open.
    EXPECT_FALSE(update.context()->data_source->database.in_transaction());
}

// The cancel case has a two-minute limit, so the third question, not the clock, stops it. The
// time-limit case never cancels.
const Stop_case stop_cases[] = {
    {"by_cancel", std::chrono::minutes(2), 3, Installation_stopped::Reason::cancelled},
    {"by_the_time_limit", std::chrono::milliseconds(200), 0, Installation_stopped::Reason::took_too_long},
};

INSTANTIATE_TEST_SUITE_P(Cases, Package_sql_stopped, ::testing::ValuesIn(stop_cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Package_sql, a_hundred_thousand_ordinary_statements_install_and_the_cancel_is_asked_between_them)
{
    // One CREATE plus 100,000 inserts, each its own Sql element.
    std::vector<std::string> texts{"CREATE TABLE Many (x INTEGER)"};
    for (int n = 0; n < 100000; ++n)
        texts.push_back("INSERT INTO Many VALUES (" + std::to_string(n) + ")");
    Install_options options;
    int asked = 0;
    options.sql.cancelled = [&]
    {
        ++asked;
        return false;
    };
    install(sql_package("many.zip", texts), options);
    EXPECT_EQ(update.query("SELECT count(*) FROM Many"), 100000);
    // There is at least one question per insert, so the callback is asked between statements as
    // well as within them.
    EXPECT_GE(asked, 100000);
}

} // namespace
