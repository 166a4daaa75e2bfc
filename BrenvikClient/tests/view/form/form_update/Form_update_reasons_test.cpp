// Every failure shows its reason after "Fail", where the reason of a cancel shows; the database
// version is read whole.
#include "Update_dialog_fixture.h"

#include "Application/Data_source.h"

#include <Kovra/SQLite/SQLite.h>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace
{

using namespace update_dialog_testing;

// A package whose single command file, data.xml, must fail, together with the reason the dialog
// must show.
struct Failing_package
{
    const char* name;
    std::string command_file;
    const char* reason; // shown after "Fail"
};

// Prints a case by its name.
void PrintTo(const Failing_package& test, std::ostream* out)
{
    *out << test.name;
}

class Update_dialog_failing_package : public Update_dialog,
                                      public ::testing::WithParamInterface<Failing_package>
{
};

TEST_P(Update_dialog_failing_package, shows_why_and_keeps_the_database)
{
    // The package holds only data.xml, filled with the case's commands.
    const std::string package = Zip_builder().file("data.xml", GetParam().command_file).bytes();
    serve("/data.zip", package);
    serve_list(update_element("/data.zip", 1, package));
    // Raw database bytes before the run; equality afterwards shows that nothing of the refused
    // package was kept.
    const std::string database = update.database_bytes();

    auto dialog = open_dialog();
    wait_for_end(*dialog);

    EXPECT_EQ(stage_text(*dialog, 2), std::string("Fail \u2014 ") + GetParam().reason);
    EXPECT_EQ(status_icons(*dialog), std::vector<std::string>{"fail"});
    EXPECT_FALSE(dialog->installed);
    EXPECT_EQ(update.database_bytes(), database);
    expect_logged_failure();
}

// The cases cover a table replaced by a view, a required table dropped, a function an update may
// not use, malformed XML, and a value past the update's length limit, which a 20000-byte zeroblob
// is expected to exceed.
const Failing_package failing_packages[] = {
    {"view_in_place_of_a_table",
     "<C><Sql Query=\"DROP TABLE Level\"/><Sql Query=\"CREATE VIEW Level AS WITH RECURSIVE c(x) AS (SELECT 1 "
     "UNION ALL SELECT x + 1 FROM c) SELECT x AS id, 'L' || x AS name FROM c\"/></C>",
     "The package would replace the table Level, which the program reads, by a view or another kind of "
     "table."},
    {"master_dropped", "<C><Sql Query=\"DROP TABLE Master\"/></C>",
     "The package would remove the table Master, which the program reads."},
    {"refused_statement", "<C><Sql Query=\"INSERT INTO Nation (code, name) VALUES ('SIN', sin(1))\"/></C>",
     "The package's SQL uses sin(), which an update may not use."},
    {"malformed_command_file", "<C><Sql Query=\"SELECT 1\"></C>",
     "The file data.xml is malformed at line 1, column 29 (Opening and ending tag mismatch)."},
    {"string_past_the_limit", "<C><Sql Query=\"SELECT zeroblob(20000)\"/></C>",
     "A statement, value or pattern of the package's SQL is longer than an update allows (string or blob too "
     "big)."},
};

INSTANTIATE_TEST_SUITE_P(Cases, Update_dialog_failing_package, ::testing::ValuesIn(failing_packages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Update_dialog, a_package_is_refused_naming_what_the_database_holds_in_place_of_a_virtual_table)
{
    Kovra::SQLite::step(update.context()->data_source->database,
                        "CREATE VIEW pragma_table_list AS SELECT 'Level' AS name");
    const std::string package = nation_package("data", "SWE");
    serve("/data.zip", package);
    serve_list(update_element("/data.zip", 1, package));
    const std::string database = update.database_bytes();

    auto dialog = open_dialog();
    wait_for_end(*dialog);

    EXPECT_EQ(stage_text(*dialog, 2),
              "Fail \u2014 The results database holds a view named pragma_table_list, "
              "which an update may not leave: only a package that drops it can be "
              "installed.");
    EXPECT_EQ(update.database_bytes(), database);
    expect_logged_failure();
}

// A stored database version written as an SQL literal, the DbVersion the request must carry (empty
// means no request may be sent), and the failure reason when nothing is sent.
struct Version_case
{
    const char* name;
    const char* stored; // SQL
    const char* asked;  // DbVersion of the request; empty: none is sent
    const char* reason; // shown after "Fail"
};

void PrintTo(const Version_case& test, std::ostream* out)
{
    *out << test.name;
}

class Update_dialog_version : public Update_dialog, public ::testing::WithParamInterface<Version_case>
{
};

TEST_P(Update_dialog_version, is_asked_for_whole_or_fails_the_update_saying_why)
{
    const Version_case& test = GetParam();
    // The literal goes into the SQL unquoted, so 'abc' stores text and -1 stores a negative
    // number.
    Kovra::SQLite::step(update.context()->data_source->database,
                        std::string("UPDATE Master SET version = ") + test.stored + " WHERE id = 1");
    // The exact list target: anonymous login, empty password, the program's version, and the asked
    // database version.
    const QByteArray target = "/cgi-bin/update.cgi?Login=anonymous&Password=&AppVersion=" +
                              update.context()->resources->version().toUtf8() + "&DbVersion=" + test.asked;
    serve(target, "<Updates/>");

    auto dialog = open_dialog();
    wait_for_end(*dialog);

    // A valid version must be sent whole, in one request, and the empty list then reports the
    // database as up to date.
    if (*test.asked)
    {
        EXPECT_EQ(server.request_targets(), std::vector<QByteArray>{target});
        EXPECT_EQ(stage_text(*dialog, 1), "Your database is up to date");
        return;
    }
    // An invalid version fails stage 1 before any request is made.
    EXPECT_TRUE(server.request_lines().empty());
    EXPECT_EQ(stage_text(*dialog, 1), std::string("Fail \u2014 ") + test.reason);
    EXPECT_TRUE(work_folders_gone());
    expect_logged_failure();
}

// 4294967297 is 2^32 + 1, and 9223372036854775807 is the largest signed 64-bit value; both must be
// sent unchanged.
const Version_case version_cases[] = {
    {"past_32_bits", "4294967297", "4294967297", ""},
    {"largest", "9223372036854775807", "9223372036854775807", ""},
    {"text", "'abc'", "", "The database version 'abc' is no whole number from 0 to 9223372036854775807."},
    {"negative", "-1", "", "The database version -1 is no whole number from 0 to 9223372036854775807."},
};

INSTANTIATE_TEST_SUITE_P(Cases, Update_dialog_version, ::testing::ValuesIn(version_cases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
