#include "Temporary_database.h"

#include <Brenvik/Testing/Expected_error.h>

#include <Kovra/SQLite/Growth_guard.h>

#include <string>

namespace
{

using namespace Kovra::SQLite;
using Brenvik::Testing::with_code;
using Brenvik::Testing::with_code_and_message;
using ::testing::Throws;

constexpr std::uint64_t mebibyte = 1024 * 1024;

// Rows of 4000 bytes.
std::string insert_rows(int rows)
{
    return "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < " +
           std::to_string(rows) + ") INSERT INTO t SELECT zeroblob(4000) FROM n";
}

class Sqlite_growth_guard : public Temporary_database
{
protected:
    Sqlite_growth_guard() { step(db, "CREATE TABLE t(x)"); }

    long long pages() { return query_int("PRAGMA page_count"); }
};

TEST_F(Sqlite_growth_guard, lets_the_database_grow_by_the_budget_and_no_further_while_it_lives)
{
    const long long before = pages();
    {
        const Growth_guard guard(db, mebibyte);
        EXPECT_NO_THROW(step(db, insert_rows(200)));
        EXPECT_THAT([&] { step(db, insert_rows(200)); },
                    Throws<Error>(with_code_and_message(13, "database or disk is full")));
        EXPECT_LE((pages() - before) * query_int("PRAGMA page_size"), static_cast<long long>(mebibyte));
    }
    EXPECT_NO_THROW(step(db, insert_rows(200))) << "the bound outlived the guard";
}

TEST_F(Sqlite_growth_guard, a_failed_transaction_leaves_the_file_as_it_was_and_no_journal)
{
    const std::string bytes = Brenvik::Testing::Temporary_folder::read(file());
    {
        Transaction transaction(db);
        const Growth_guard guard(db, mebibyte);
        EXPECT_THAT([&] { step(db, insert_rows(1000)); }, Throws<Error>(with_code(13)));
    }
    EXPECT_FALSE(db.in_transaction());
    EXPECT_EQ(Brenvik::Testing::Temporary_folder::read(file()), bytes);
    EXPECT_FALSE(boost::filesystem::exists(file().string() + "-journal"));
}

TEST(Sqlite_growth_guard_closed, a_closed_database_is_a_misuse)
{
    Database closed;
    EXPECT_THAT([&] { Growth_guard guard(closed, mebibyte); }, Throws<Error>(with_code(21)));
}

} // namespace
