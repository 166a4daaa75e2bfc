#include "Temporary_database.h"

#include <Brenvik/Testing/Expected_error.h>

namespace
{

using namespace Kovra::SQLite;
using Brenvik::Testing::with_code_and_message;
using ::testing::Throws;

class Sqlite_transaction : public Temporary_database
{
protected:
    Sqlite_transaction() { step(db, "CREATE TABLE t(x INTEGER)"); }

    long long rows() { return query_int("SELECT count(*) FROM t"); }
};

TEST_F(Sqlite_transaction, destruction_without_commit_rolls_back)
{
    {
        Transaction transaction(db);
        EXPECT_TRUE(transaction.is_active());
        step(db, "INSERT INTO t VALUES(1)");
        EXPECT_TRUE(db.in_transaction());
    }
    EXPECT_FALSE(db.in_transaction());
    EXPECT_EQ(rows(), 0);
}

TEST_F(Sqlite_transaction, commit_twice_runs_one_commit_and_rollback_after_commit_runs_nothing)
{
    Transaction transaction(db);
    step(db, "INSERT INTO t VALUES(1)");
    transaction.commit();
    EXPECT_FALSE(transaction.is_active());
    // A second COMMIT or a ROLLBACK outside a transaction would throw.
    transaction.commit();
    transaction.rollback();
    EXPECT_EQ(rows(), 1);
}

TEST_F(Sqlite_transaction, explicit_rollback_and_begin_again)
{
    Transaction transaction(db);
    step(db, "INSERT INTO t VALUES(1)");
    transaction.rollback();
    EXPECT_EQ(rows(), 0);
    transaction.begin();
    transaction.begin();
    step(db, "INSERT INTO t VALUES(2)");
    transaction.commit();
    EXPECT_EQ(rows(), 1);
}

TEST_F(Sqlite_transaction, failed_begin_leaves_it_inactive_and_the_outer_one_alone)
{
    Transaction outer(db);
    step(db, "INSERT INTO t VALUES(1)");
    EXPECT_THAT([&] { Transaction inner(db); },
                Throws<Error>(with_code_and_message(1, "cannot start a transaction within a transaction")));
    EXPECT_TRUE(db.in_transaction());
    outer.commit();
    EXPECT_EQ(rows(), 1);
}

TEST_F(Sqlite_transaction, rollback_after_sqlite_ended_the_transaction_runs_nothing)
{
    Transaction transaction(db);
    step(db, "ROLLBACK");
    EXPECT_NO_THROW(transaction.rollback());
}

TEST_F(Sqlite_transaction, failed_commit_under_another_connections_lock_rolls_back_and_leaves_it_usable)
{
    step(db, "INSERT INTO t VALUES(1)");
    Database reader(file());
    Statement reading(reader, "SELECT x FROM t");
    ASSERT_TRUE(reading.step()); // holds a shared lock until reset

    Transaction transaction(db);
    step(db, "INSERT INTO t VALUES(2)");
    EXPECT_THAT([&] { transaction.commit(); }, Throws<Error>(with_code_and_message(5, "database is locked")));
    EXPECT_FALSE(transaction.is_active());
    EXPECT_FALSE(db.in_transaction());

    reading.reset();
    Transaction again(db);
    step(db, "INSERT INTO t VALUES(3)");
    again.commit();
    EXPECT_EQ(query_text("SELECT group_concat(x, ',') FROM t"), "1,3");
}

TEST_F(Sqlite_transaction, failed_commit_of_a_deferred_foreign_key_rolls_back)
{
    step(db, "PRAGMA foreign_keys = ON");
    step(db, "CREATE TABLE child(parent INTEGER REFERENCES t(x) DEFERRABLE INITIALLY DEFERRED)");
    step(db, "CREATE UNIQUE INDEX t_x ON t(x)");
    Transaction transaction(db);
    step(db, "INSERT INTO child VALUES(42)");
    EXPECT_THAT([&] { transaction.commit(); },
                Throws<Error>(with_code_and_message(19, "FOREIGN KEY constraint failed")));
    EXPECT_FALSE(db.in_transaction());
    EXPECT_EQ(query_int("SELECT count(*) FROM child"), 0);
    Transaction again(db);
    again.commit();
}

} // namespace
