#include "Temporary_database.h"

#include <Brenvik/Testing/Expected_error.h>

namespace
{

using namespace Kovra::SQLite;
using Brenvik::Testing::with_code;
using Brenvik::Testing::with_code_and_message;
using ::testing::Throws;

struct Refused_text
{
    std::string name;
    std::string sql;
    std::string message;
    // Whether a connection that is not hardened runs the text.
    bool plain_runs;
};

void PrintTo(const Refused_text& param, std::ostream* out)
{
    *out << param.name;
}

class Sqlite_hardening : public Temporary_database, public ::testing::WithParamInterface<Refused_text>
{
protected:
    Sqlite_hardening()
    {
        fill(db);
        Database other(other_file());
        step(other, "CREATE TABLE o(y)");
    }

    static void fill(Database& target)
    {
        step(target, "CREATE TABLE t(x)");
        step(target, "INSERT INTO t VALUES(1)");
    }

    boost::filesystem::path other_file() const { return folder / "other.db"; }

    // The text with the other database's path in place of "<other>".
    std::string sql() const
    {
        std::string text = GetParam().sql;
        const auto at = text.find("<other>");
        if (at != std::string::npos)
            text.replace(at, 7, other_file().string());
        return text;
    }
};

TEST_P(Sqlite_hardening, hardened_connection_refuses_the_text)
{
    if (GetParam().plain_runs)
    {
        Database plain(folder / "plain.db");
        fill(plain);
        EXPECT_NO_THROW(step(plain, sql())) << "a plain connection";
    }
    harden_connection(db);
    EXPECT_THAT([&] { step(db, sql()); }, Throws<Error>(with_code_and_message(1, GetParam().message)));
}

INSTANTIATE_TEST_SUITE_P(
    Outside_sql, Sqlite_hardening,
    ::testing::Values(
        Refused_text{"attach", "ATTACH DATABASE '<other>' AS other", "too many attached databases - max 0",
                     true},
        Refused_text{"load_extension", "SELECT load_extension('libm.so.6')", "not authorized", false},
        Refused_text{"tokenizer_by_address", "SELECT fts3_tokenizer('simple', x'4141414141414141')",
                     "fts3tokenize disabled", true},
        Refused_text{
            "schema_write",
            "PRAGMA writable_schema=1; UPDATE sqlite_master SET sql = 'CREATE TABLE t(y)' WHERE name = 't'",
            "table sqlite_master may not be modified", true},
        Refused_text{"unsafe_view",
                     "CREATE VIEW columns_of_t AS SELECT name FROM pragma_table_info('t'); "
                     "SELECT * FROM columns_of_t",
                     "unsafe use of virtual table \"pragma_table_info\"", true},
        Refused_text{"unsafe_trigger",
                     "CREATE TRIGGER t_added AFTER INSERT ON t BEGIN "
                     "SELECT count(*) FROM pragma_table_info('t'); END; INSERT INTO t VALUES(2)",
                     "unsafe use of virtual table \"pragma_table_info\"", true}),
    [](const ::testing::TestParamInfo<Refused_text>& info) { return info.param.name; });

TEST(Sqlite_hardening_tokenizer, hardened_connection_hands_out_no_tokenizer_address)
{
    const Brenvik::Testing::Temporary_folder temporary;
    const auto address = [](Database& db)
    {
        Statement statement(db, "SELECT hex(fts3_tokenizer('simple'))");
        EXPECT_TRUE(statement.step());
        std::string value;
        get_value(statement.handle, 0, &value);
        return value;
    };
    Database plain(temporary.path() / "plain.db");
    EXPECT_EQ(address(plain).size(), 2 * sizeof(void*)) << "a plain connection";
    Database hardened(temporary.path() / "hardened.db");
    harden_connection(hardened);
    EXPECT_EQ(address(hardened), "");
}

TEST(Sqlite_hardening_closed, closed_database_is_a_misuse)
{
    Database closed;
    EXPECT_THAT([&] { harden_connection(closed); }, Throws<Error>(with_code(21)));
}

} // namespace
