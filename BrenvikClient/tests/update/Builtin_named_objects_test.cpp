// A database that holds an object named as one of SQLite's own virtual tables (stored before such
// names were refused, or by hand) takes a package that drops it, and no other.
#include "Update/Package_sql_error.h"

#include "Package_sql_fixture.h"

#include <Brenvik/Testing/Expected_error.h>
#include <Kovra/SQLite/Authorizer_guard.h>
#include <Kovra/SQLite/SQLite.h>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace
{

using Brenvik::Testing::thrown;
using Update::Package_sql_error;
using Reason = Package_sql_error::Reason;

// One case: an object planted under a name that SQLite uses for one of its own virtual tables.
struct Held_object
{
    const char* name;
    const char* create;             // SQL that makes it, which a package may not run
    const char* drop;               // a package's SQL that drops it
    std::vector<std::string> names; // the kind and name of the object
};

// GoogleTest prints the parameter with this in test output, so a case shows by its name.
void PrintTo(const Held_object& test, std::ostream* out)
{
    *out << test.name;
}

class Held_names : public Package_sql
{
protected:
    // Runs the SQL directly on the update's database, outside any package, so the object can be
    // planted even though a package may not create it.
    void hold(const char* create) { Kovra::SQLite::step(update.context()->data_source->database, create); }

    // The error of installing a package of the texts, none when it installed.
    std::optional<Package_sql_error> error_of(const std::vector<std::string>& texts)
    {
        // thrown yields the caught Package_sql_error, or nothing when install returned normally.
        return thrown<Package_sql_error>([&] { install(sql_package("data.zip", texts)); });
    }

    long long count(const std::string& sql) { return update.query(sql); }
};

class Builtin_named_object : public Held_names, public ::testing::WithParamInterface<Held_object>
{
};

// Each package includes one harmless insert, so an installation that succeeds shows as a new row.
const char add_sweden[] = "INSERT INTO Nation (code, name) VALUES ('SWE', 'Sweden')";
const char add_finland[] = "INSERT INTO Nation (code, name) VALUES ('FIN', 'Finland')";

TEST_P(Builtin_named_object, is_named_as_the_database_s_until_a_package_drops_it)
{
    const Held_object& test = GetParam();
    hold(test.create);
    // A byte snapshot, so each refused package can be shown to leave the file exactly as it was.
    const std::string database = update.database_bytes();

    // A package that leaves the object alone is refused with builtin_name_held, even though its
    // only statement is harmless.
    const auto held = error_of({add_sweden});
    ASSERT_TRUE(held) << "installed";
    EXPECT_EQ(held->reason(), Reason::builtin_name_held) << held->what();
    EXPECT_EQ(held->names(), test.names);
    EXPECT_EQ(std::string(held->what()), "The results database holds " +
                                             std::string(test.names[0] == "index" ? "an " : "a ") +
                                             test.names[0] + " named " + test.names[1] +
                                             ", which an update may not leave: only a package that drops "
                                             "it can be installed.");
    EXPECT_EQ(update.database_bytes(), database);

    // Dropping and re-creating it in one package is refused for a different reason, refused, and
    // the insert before it is undone as well.
    const auto made_again = error_of({add_sweden, test.drop, test.create});
    ASSERT_TRUE(made_again) << "installed";
    EXPECT_EQ(made_again->reason(), Reason::refused) << made_again->what();
    EXPECT_EQ(update.database_bytes(), database);

    // Dropping it installs the whole package: the name is gone and the insert stays. After that, a
    // package that never mentions the name installs normally.
    install(sql_package("drop.zip", {add_sweden, test.drop}));
    EXPECT_EQ(count("SELECT count(*) FROM sqlite_master WHERE name = '" + test.names[1] + "'"), 0);
    EXPECT_EQ(count("SELECT count(*) FROM Nation WHERE code = 'SWE'"), 1);

    install(sql_package("next.zip", {add_finland}));
    EXPECT_EQ(count("SELECT count(*) FROM Nation WHERE code = 'FIN'"), 1);
}

// table_named_in_other_letters is dropped by a lower-case, schema-qualified name with IF EXISTS,
// so the match must ignore case and the "main." prefix. The index and the trigger hang on Nation.
const Held_object held_objects[] = {
    {"view",
     "CREATE VIEW pragma_table_list AS SELECT 'Level' AS name, 'table' AS type",
     "DROP VIEW pragma_table_list",
     {"view", "pragma_table_list"}},
    {"table", "CREATE TABLE json_each (value)", "DROP TABLE json_each", {"table", "json_each"}},
    {"table_named_in_other_letters",
     "CREATE TABLE Pragma_Table_Xinfo (name, hidden)",
     "DROP TABLE IF EXISTS main.pragma_table_xinfo",
     {"table", "Pragma_Table_Xinfo"}},
    {"index", "CREATE INDEX dbstat ON Nation (code)", "DROP INDEX dbstat", {"index", "dbstat"}},
    {"trigger",
     "CREATE TRIGGER json_tree AFTER INSERT ON Nation BEGIN SELECT 1; END",
     "DROP TRIGGER json_tree",
     {"trigger", "json_tree"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, Builtin_named_object, ::testing::ValuesIn(held_objects),
                         [](const auto& info) { return std::string(info.param.name); });

// Only the drop passes: rows of the stored object may not be written, and once it is dropped its
// name is SQLite's virtual table again.
TEST_F(Held_names, a_held_table_may_only_be_dropped)
{
    hold("CREATE TABLE json_each (value)");
    // Three packages, each refused: deleting rows of the held table; dropping it and then reading
    // json_each as SQLite's table-valued function in the same package; dropping it twice.
    const std::vector<std::string> refused[] = {
        {"DELETE FROM json_each"},
        {"DROP TABLE json_each",
         "INSERT INTO Nation (code, name) SELECT 'JSN', value FROM json_each('[\"J\"]')"},
        {"DROP TABLE json_each", "DROP TABLE json_each"},
    };
    for (const std::vector<std::string>& texts : refused)
    {
        const auto error = error_of(texts);
        ASSERT_TRUE(error) << texts.back();
        EXPECT_EQ(error->reason(), Reason::refused) << error->what();
        EXPECT_EQ(error->names(), std::vector<std::string>{"json_each"}) << texts.back();
    }
    // The table is still there, so none of the three refusals kept its drop.
    EXPECT_EQ(count("SELECT count(*) FROM sqlite_master WHERE name = 'json_each'"), 1);
}

// The deletion that SQLite asks right after a drop passes by itself only where the rule would
// refuse it, the name being one of SQLite's virtual tables: any other is left to the rule.
TEST(Drop_follower, passes_only_the_deletion_right_after_the_drop_of_a_table_or_view_of_such_a_name)
{
    using Kovra::SQLite::Authorizer_guard;
    using Kovra::SQLite::Authorizer_request;
    // A request with an action, a first name and a database; the other two fields are null.
    const auto request = [](int action, const char* name, const char* database = "main") {
        return Authorizer_request{action, name, nullptr, database, nullptr};
    };
    // A request with no name, placed between a drop and its deletion to break the adjacency.
    const Authorizer_request select = request(Authorizer_guard::action_select, nullptr, nullptr);
    const struct
    {
        const char* name;
        std::vector<Authorizer_request> requests; // the last one is asked about
        bool passes;
    } cases[] = {
        {"table_named_as_a_virtual_table",
         {request(Authorizer_guard::action_drop_table, "json_each"),
          request(Authorizer_guard::action_delete, "json_each")},
         true},
        {"view_named_in_other_letters",
         {request(Authorizer_guard::action_drop_view, "Pragma_Table_List"),
          request(Authorizer_guard::action_delete, "Pragma_Table_List")},
         true},
        {"ordinary_table",
         {request(Authorizer_guard::action_drop_table, "Nation"),
          request(Authorizer_guard::action_delete, "Nation")},
         false},
        {"ordinary_view",
         {request(Authorizer_guard::action_drop_view, "Extra_names"),
          request(Authorizer_guard::action_delete, "Extra_names")},
         false},
        {"another_name",
         {request(Authorizer_guard::action_drop_table, "json_each"),
          request(Authorizer_guard::action_delete, "json_tree")},
         false},
        {"not_right_after",
         {request(Authorizer_guard::action_drop_table, "json_each"), select,
          request(Authorizer_guard::action_delete, "json_each")},
         false},
        {"an_index",
         {request(Authorizer_guard::action_drop_index, "dbstat"),
          request(Authorizer_guard::action_delete, "dbstat")},
         false},
        {"another_database",
         {request(Authorizer_guard::action_drop_table, "json_each", "aux"),
          request(Authorizer_guard::action_delete, "json_each", "aux")},
         false},
        {"no_drop", {request(Authorizer_guard::action_delete, "json_each")}, false},
    };
    for (const auto& c : cases)
    {
        // A fresh follower for each case, so no drop carries over from the case before.
        Update::Drop_follower drops;
        bool passes = false;
        for (const Authorizer_request& each : c.requests)
            passes = drops.follows_drop(each);
        EXPECT_EQ(passes, c.passes) << c.name;
    }
}

} // namespace
