#pragma once

#include <Kovra/SQLite/SQLite.h>

#include <Brenvik/Testing/Temporary_folder.h>

#include <boost/filesystem.hpp>

#include <gtest/gtest.h>

#include <string>

// A fresh folder per test with an open database "test.db" in it; both go at the end.
class Temporary_database : public ::testing::Test
{
protected:
    Temporary_database() { db.open(file()); }

    ~Temporary_database() override { db.close(); }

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

    const Brenvik::Testing::Temporary_folder temporary;
    const boost::filesystem::path folder = temporary.path();
    Kovra::SQLite::Database db;
};
