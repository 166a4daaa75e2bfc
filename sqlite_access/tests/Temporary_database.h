#pragma once

#include <Kovra/SQLite/SQLite.h>

#include <boost/filesystem.hpp>

#include <gtest/gtest.h>

#include <string>
#include <utility>

// The Error that action throws; code -1 and "no error" when it throws none.
template <typename Action> Kovra::SQLite::Error error_of(Action&& action)
{
    try
    {
        std::forward<Action>(action)();
    }
    catch (const Kovra::SQLite::Error& error)
    {
        return error;
    }
    return Kovra::SQLite::Error(-1, "no error");
}

// A fresh folder per test with an open database "test.db" in it; both go at the end.
class Temporary_database : public ::testing::Test
{
protected:
    Temporary_database()
        : folder(boost::filesystem::temp_directory_path() /
                 boost::filesystem::unique_path("kovra-sqlite-%%%%-%%%%-%%%%"))
    {
        boost::filesystem::create_directories(folder);
        db.open(file());
    }

    ~Temporary_database() override
    {
        db.close();
        boost::system::error_code ignored;
        boost::filesystem::remove_all(folder, ignored);
    }

    boost::filesystem::path file() const { return folder / "test.db"; }

    // The single value of a one-row, one-column query, as text ("" for NULL).
    std::string query_text(const std::string& sql)
    {
        Kovra::SQLite::Statement statement(db, sql);
        EXPECT_TRUE(statement.step()) << sql;
        std::string value;
        Kovra::SQLite::get_value(statement.handle, 0, &value);
        return value;
    }

    long long query_int(const std::string& sql)
    {
        Kovra::SQLite::Statement statement(db, sql);
        EXPECT_TRUE(statement.step()) << sql;
        long long value = 0;
        Kovra::SQLite::get_value(statement.handle, 0, &value);
        return value;
    }

    boost::filesystem::path folder;
    Kovra::SQLite::Database db;
};
