#include "Temporary_database.h"

#include <Brenvik/Testing/Expected_error.h>

#include <Kovra/SQLite/Limits_guard.h>

#include <ostream>
#include <string>

namespace
{

using namespace Kovra::SQLite;
using Brenvik::Testing::with_code;
using Brenvik::Testing::with_code_and_message;
using ::testing::HasSubstr;
using ::testing::Throws;

// 1 + 1 + ... : an expression tree as deep as its terms.
std::string sum_of_ones(int terms)
{
    std::string sql = "SELECT 1";
    for (int term = 1; term < terms; ++term)
        sql += " + 1";
    return sql;
}

struct Limit_case
{
    const char* name;
    Limits limits;
    std::string sql; // within SQLite's own limits, past the case's
    int code;
    const char* message;
};

void PrintTo(const Limit_case& test, std::ostream* out)
{
    *out << test.name;
}

Limits with(int Limits::*limit, int value)
{
    Limits limits;
    limits.*limit = value;
    return limits;
}

class Sqlite_limits_guard : public Temporary_database, public ::testing::WithParamInterface<Limit_case>
{
};

TEST_P(Sqlite_limits_guard, refuses_what_passes_a_limit_while_it_lives_and_then_puts_it_back)
{
    const Limit_case& test = GetParam();
    EXPECT_NO_THROW(step(db, test.sql)) << "before the guard";
    {
        const Limits_guard guard(db, test.limits);
        EXPECT_THAT([&] { step(db, test.sql); },
                    Throws<Error>(with_code_and_message(test.code, HasSubstr(test.message))));
        EXPECT_NO_THROW(step(db, "SELECT 1")) << "a statement within the limits";
    }
    EXPECT_NO_THROW(step(db, test.sql)) << "after the guard";
}

const Limit_case limit_cases[] = {
    {"length", with(&Limits::length, 1000), "SELECT zeroblob(1001)", 18, "string or blob too big"},
    {"sql_length", with(&Limits::sql_length, 100), "SELECT '" + std::string(100, 'x') + "'", 18,
     "statement too long"},
    {"expr_depth", with(&Limits::expr_depth, 10), sum_of_ones(12), 1, "Expression tree is too large"},
    {"compound_select", with(&Limits::compound_select, 2), "SELECT 1 UNION ALL SELECT 2 UNION ALL SELECT 3",
     1, "too many terms in compound SELECT"},
    {"variable_number", with(&Limits::variable_number, 10), "SELECT ?11", 1,
     "variable number must be between"},
    {"like_pattern_length", with(&Limits::like_pattern_length, 10), "SELECT 'a' LIKE '%aaaaaaaaaa'", 1,
     "LIKE or GLOB pattern too complex"},
};

INSTANTIATE_TEST_SUITE_P(Cases, Sqlite_limits_guard, ::testing::ValuesIn(limit_cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Sqlite_limits_guard_closed, a_closed_database_is_a_misuse)
{
    Database closed;
    EXPECT_THAT([&] { Limits_guard guard(closed, Limits()); }, Throws<Error>(with_code(21)));
}

} // namespace
