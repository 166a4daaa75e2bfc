#include "Temporary_database.h"

#include <Brenvik/Testing/Expected_error.h>

namespace
{

using namespace Kovra::SQLite;
using Brenvik::Testing::with_code;
using Brenvik::Testing::with_code_and_message;
using ::testing::Throws;

class Sqlite_transaction_guard : public Temporary_database, public ::testing::WithParamInterface<std::string>
{
protected:
    Sqlite_transaction_guard() { step(db, "CREATE TABLE t(x INTEGER)"); }

    long long rows() { return query_int("SELECT count(*) FROM t"); }
};

TEST_P(Sqlite_transaction_guard, refuses_transaction_control_and_keeps_the_transaction_open)
{
    {
        Transaction transaction(db);
        step(db, "SAVEPOINT before_text");
        const Transaction_guard guard(db);
        EXPECT_THAT([&] { step(db, GetParam()); },
                    Throws<Error>(with_code_and_message(23, "not authorized")));
        EXPECT_TRUE(db.in_transaction());
        guard.require_transaction();
    }
    EXPECT_FALSE(db.in_transaction());
    EXPECT_EQ(rows(), 0);
}

INSTANTIATE_TEST_SUITE_P(Texts, Sqlite_transaction_guard,
                         ::testing::Values("BEGIN", "COMMIT", "END", "ROLLBACK", "SAVEPOINT x",
                                           "RELEASE before_text", "ROLLBACK TO before_text",
                                           "INSERT INTO t VALUES(1); COMMIT; BEGIN"));

TEST_F(Sqlite_transaction_guard, gone_guard_lets_the_transaction_commit)
{
    Transaction transaction(db);
    {
        const Transaction_guard guard(db);
        step(db, "INSERT INTO t VALUES(1)");
    }
    transaction.commit();
    EXPECT_EQ(rows(), 1);
    step(db, "BEGIN; INSERT INTO t VALUES(2); COMMIT");
    EXPECT_EQ(rows(), 2);
}

TEST_F(Sqlite_transaction_guard, outside_a_transaction_the_requirement_fails)
{
    const Transaction_guard guard(db);
    EXPECT_THAT([&] { guard.require_transaction(); },
                Throws<Error>(with_code_and_message(1, "the SQL text ended the transaction it ran in")));
}

TEST_F(Sqlite_transaction_guard, closed_database_is_a_misuse)
{
    db.close();
    EXPECT_THAT([&] { Transaction_guard guard(db); }, Throws<Error>(with_code(21)));
}

} // namespace
