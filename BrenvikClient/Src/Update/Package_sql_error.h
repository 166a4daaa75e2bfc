#pragma once

#include <Kovra/SQLite/Error.h>

#include <string>
#include <vector>

namespace Update
{

// A package's SQL that failed or was refused; the database is as it was before the package.
// code() is SQLite's result code of the failure, what() an English message that says why.
class Package_sql_error : public Kovra::SQLite::Error
{
public:
    // Why, and what names() holds.
    enum class Reason
    {
        refused,             // something the SQL may not use, as SQL writes it: "sin()", "PRAGMA x"
        builtin_name_held,   // the kind ("table", "view", "index", "trigger") and the name of an
                             // object that the database held before the package, named as one of
                             // SQLite's own virtual tables
        table_removed,       // a table that the program reads
        table_replaced,      // a table that the program reads, made a view or another kind of table
        column_removed,      // a table that the program reads and its column
        version_row_removed, // nothing: the Master row with id 1 is gone
        version_refused,     // the version as SQL writes it, which is no whole number in range
        database_growth,     // the most MiB the database may grow by
        memory,              // the most MiB of memory the SQL may take besides
        too_big,             // SQLite's message: a string, blob, row, statement or pattern too long
        disk_full,           // nothing
        failed,              // SQLite's message
    };

    Package_sql_error(Reason reason, int code, const std::string& message,
                      std::vector<std::string> names = std::vector<std::string>())
        : Kovra::SQLite::Error(code, message), reason_(reason), names_(std::move(names))
    {
    }

    Reason reason() const noexcept { return reason_; }
    const std::vector<std::string>& names() const noexcept { return names_; }

private:
    Reason reason_;
    std::vector<std::string> names_;
};

} // namespace Update
