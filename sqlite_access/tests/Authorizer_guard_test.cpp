#include "Temporary_database.h"

#include <Brenvik/Testing/Expected_error.h>

#include <Kovra/SQLite/Authorizer_guard.h>

#include <stdexcept>

namespace
{

using namespace Kovra::SQLite;
using Brenvik::Testing::with_code;
using Brenvik::Testing::with_code_and_message;
using ::testing::HasSubstr;
using ::testing::Throws;

bool denies_pragma_and_attach(const Authorizer_request& request)
{
    return request.action == Authorizer_guard::action_pragma ||
           request.action == Authorizer_guard::action_attach;
}

bool denies_function_abs(const Authorizer_request& request)
{
    return request.action == Authorizer_guard::action_function && request.argument2 &&
           std::string(request.argument2) == "abs";
}

bool throws_for_pragma(const Authorizer_request& request)
{
    if (request.action == Authorizer_guard::action_pragma)
        throw std::runtime_error("no");
    return false;
}

struct Authorizer_case
{
    const char* name;
    bool (*deny)(const Authorizer_request&);
    const char* sql;
    int refused_code; // 0: the statement runs
};

class Sqlite_authorizer : public Temporary_database, public ::testing::WithParamInterface<Authorizer_case>
{
protected:
    Sqlite_authorizer() { step(db, "CREATE TABLE t(x INTEGER)"); }
};

TEST_P(Sqlite_authorizer, refuses_exactly_the_denied_actions_at_preparation)
{
    const Authorizer_case& test = GetParam();
    Authorizer_guard guard(db, test.deny);
    if (test.refused_code == 0)
    {
        EXPECT_NO_THROW(step(db, test.sql));
        return;
    }
    EXPECT_THAT([&] { step(db, test.sql); },
                Throws<Error>(with_code_and_message(test.refused_code, HasSubstr("not authorized"))))
        << test.sql;
}

const Authorizer_case authorizer_cases[] = {
    {"pragma_denied", &denies_pragma_and_attach, "PRAGMA user_version = 3", 23},
    {"attach_denied", &denies_pragma_and_attach, "ATTACH DATABASE ':memory:' AS other", 23},
    {"insert_allowed", &denies_pragma_and_attach, "INSERT INTO t VALUES(1)", 0},
    {"denied_function_by_name", &denies_function_abs, "SELECT abs(-1)", 1},
    {"other_function_allowed", &denies_function_abs, "SELECT length('ab')", 0},
    {"throwing_predicate_denies", &throws_for_pragma, "PRAGMA user_version", 23},
    {"throwing_predicate_spares_others", &throws_for_pragma, "SELECT x FROM t", 0},
};

INSTANTIATE_TEST_SUITE_P(Cases, Sqlite_authorizer, ::testing::ValuesIn(authorizer_cases),
                         [](const auto& info) { return std::string(info.param.name); });

class Sqlite_authorizer_guard : public Temporary_database
{
};

TEST_F(Sqlite_authorizer_guard, denied_attach_creates_no_file_and_the_guard_leaves_nothing_behind)
{
    const boost::filesystem::path other = folder / "other.db";
    const std::string attach = "ATTACH DATABASE '" + other.string() + "' AS other";
    {
        Authorizer_guard guard(db, &denies_pragma_and_attach);
        EXPECT_THROW(step(db, attach), Error);
        EXPECT_FALSE(boost::filesystem::exists(other));
    }
    step(db, "PRAGMA user_version = 7");
    EXPECT_EQ(query_int("PRAGMA user_version"), 7);
}

TEST_F(Sqlite_authorizer_guard, nested_guards_deny_what_either_denies_and_unwind_in_order)
{
    step(db, "CREATE TABLE t(x INTEGER)");
    Authorizer_guard outer(db, &denies_pragma_and_attach);
    {
        Authorizer_guard inner(db, &denies_function_abs);
        EXPECT_THROW(step(db, "SELECT abs(-1)"), Error);
        EXPECT_THROW(step(db, "PRAGMA user_version = 1"), Error);
        step(db, "INSERT INTO t VALUES(1)");
    }
    EXPECT_NO_THROW(step(db, "SELECT abs(-1)"));
    EXPECT_THROW(step(db, "PRAGMA user_version = 1"), Error);
}

TEST(Sqlite_authorizer_closed, a_closed_database_is_refused)
{
    Database closed;
    EXPECT_THAT([&] { Authorizer_guard guard(closed, &denies_pragma_and_attach); },
                Throws<Error>(with_code(21)))
        << "a guard was made on a closed database";
}

} // namespace
