#pragma once

#include <boost/optional.hpp>

#include <cstdint>
#include <string>
#include <vector>

struct sqlite3;

// A read-only connection on which the benchmark runs the library's SQL texts through the SQLite C
// interface alone: prepare, bind, step every row, read every column, finalize.
class Sqlite_alone
{
public:
    // Throws std::runtime_error when the file cannot be opened.
    explicit Sqlite_alone(const std::string& path);
    ~Sqlite_alone();
    Sqlite_alone(const Sqlite_alone&) = delete;
    Sqlite_alone& operator=(const Sqlite_alone&) = delete;

    // Runs the text, with `parameter` bound to parameter 1 when given; returns the number of rows.
    // Every column of every row is read (text and blob bytes, integers, reals). Throws
    // std::runtime_error on a failure.
    std::int64_t run(const std::string& sql, boost::optional<int> parameter = boost::none);

    // Runs the text and returns column 0 of every row as int.
    std::vector<int> ints(const std::string& sql);

    // A sum of what was read, so that the reads cannot be optimised away.
    std::uint64_t checksum() const { return sum_; }

private:
    sqlite3* handle_ = nullptr;
    std::uint64_t sum_ = 0;
};
