#include "Temporary_database.h"

#include <Brenvik/Testing/Expected_error.h>

#include <chrono>
#include <thread>

namespace
{

using namespace Kovra::SQLite;
using Brenvik::Testing::with_code;
using Brenvik::Testing::with_code_and_message;
using ::testing::Throws;

using Sqlite_open = Temporary_database;

TEST_F(Sqlite_open, creates_a_missing_file_by_default)
{
    Database other(folder / "new.db");
    EXPECT_TRUE(other.is_open());
    EXPECT_TRUE(boost::filesystem::exists(folder / "new.db"));
}

TEST_F(Sqlite_open, without_create_a_missing_file_fails_and_is_not_created)
{
    Database other;
    EXPECT_THAT([&] { other.open(folder / "missing.db", Database::open_readwrite); },
                Throws<Error>(with_code_and_message(14, "unable to open database file")));
    EXPECT_FALSE(other.is_open());
    EXPECT_FALSE(boost::filesystem::exists(folder / "missing.db"));
}

TEST_F(Sqlite_open, missing_folder_fails_with_cantopen_and_leaves_the_database_closed)
{
    EXPECT_THAT([&] { db.open(folder / "no such folder" / "x.db"); },
                Throws<Error>(with_code_and_message(14, "unable to open database file")));
    EXPECT_FALSE(db.is_open());
}

TEST_F(Sqlite_open, non_ascii_path_reaches_sqlite_as_utf8)
{
    const auto path = folder / "Z\xC3\xBCrich \xD0\x91.db";
    Database other(path);
    step(other, "CREATE TABLE t(x)");
    other.close();
    EXPECT_TRUE(boost::filesystem::exists(path));
    Database again(path, Database::open_readonly);
    EXPECT_FALSE(step(again, "SELECT * FROM t"));
}

TEST_F(Sqlite_open, read_only_connection_refuses_writes)
{
    step(db, "CREATE TABLE t(x)");
    Database reader(file(), Database::open_readonly);
    EXPECT_THAT([&] { step(reader, "INSERT INTO t VALUES(1)"); },
                Throws<Error>(with_code_and_message(8, "attempt to write a readonly database")));
}

TEST_F(Sqlite_open, close_twice_and_statements_on_a_closed_database)
{
    db.close();
    db.close();
    EXPECT_FALSE(db.is_open());
    EXPECT_EQ(db.error_code(), 21);
    EXPECT_EQ(db.error_msg(), "database is not open");
    EXPECT_THAT([&] { Statement statement(db, "SELECT 1"); }, Throws<Error>(with_code(21)));
}

TEST_F(Sqlite_open, counts_and_row_ids)
{
    step(db, "CREATE TABLE t(x)");
    step(db, "INSERT INTO t VALUES(1), (2), (3)");
    EXPECT_EQ(db.affected_count(), 3);
    EXPECT_EQ(db.last_insert_rowid(), 3);
}

TEST_F(Sqlite_open, file_path_is_the_opened_file_and_empty_without_one)
{
    EXPECT_TRUE(boost::filesystem::equivalent(db.file_path(), file()));
    Database memory(":memory:");
    EXPECT_TRUE(memory.file_path().empty());
    Database temporary("");
    EXPECT_TRUE(temporary.file_path().empty());
    db.close();
    EXPECT_TRUE(db.file_path().empty());
}

TEST_F(Sqlite_open, busy_time_out_waits_for_a_lock_held_elsewhere)
{
    step(db, "CREATE TABLE o(x)");
    Database other(file());
    step(other, "BEGIN EXCLUSIVE");
    db.set_busy_timeout(std::chrono::milliseconds(0));
    EXPECT_THAT([&] { step(db, "SELECT count(*) FROM o"); }, Throws<Error>(with_code(5)));

    db.set_busy_timeout(std::chrono::seconds(10));
    std::thread release(
        [&]
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            step(other, "COMMIT");
        });
    EXPECT_NO_THROW(step(db, "SELECT count(*) FROM o"));
    release.join();
}

TEST(Sqlite_error, copies_keep_code_and_message_and_an_empty_message_stays_empty)
{
    const Error error(19, "UNIQUE constraint failed: t.x");
    Error copy(0, "");
    EXPECT_STREQ(copy.what(), "");
    copy = error;
    EXPECT_EQ(copy.code(), 19);
    EXPECT_STREQ(Error(copy).what(), "UNIQUE constraint failed: t.x");
}

} // namespace
