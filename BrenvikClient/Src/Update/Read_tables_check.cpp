#include "Update/Read_tables_check.h"

#include "Application/Database_version.h"
#include "Application/Read_tables.h"
#include "Update/Package_sql_error.h"

#include <Kovra/SQLite/SQLite.h>

#include <strings.h>

#include <set>
#include <string>

namespace Update
{

namespace
{

constexpr int constraint_code = 19; // SQLITE_CONSTRAINT

using Reason = Package_sql_error::Reason;

[[noreturn]] void refuse(Reason reason, const std::string& message, std::vector<std::string> names)
{
    throw Package_sql_error(reason, constraint_code, "The package's SQL would " + message, std::move(names));
}

struct Nocase_less
{
    bool operator()(const std::string& a, const std::string& b) const
    {
        return strcasecmp(a.c_str(), b.c_str()) < 0;
    }
};

// Throws unless the name is an ordinary table of the main database and nothing else.
void check_table(Kovra::SQLite::Database& db, const std::string& table)
{
    Kovra::SQLite::Statement objects(
        db, "SELECT schema, type FROM pragma_table_list WHERE name = ?1 COLLATE NOCASE");
    Kovra::SQLite::bind_value(objects, 1, table);
    int count = 0;
    std::string schema, type;
    while (objects.step())
    {
        ++count;
        Kovra::SQLite::get_value(objects.handle, 0, &schema);
        Kovra::SQLite::get_value(objects.handle, 1, &type);
    }
    if (count == 0)
        refuse(Reason::table_removed, "remove the table " + table + ", which the program reads.", {table});
    if (count > 1 || schema != "main" || type != "table")
        refuse(Reason::table_replaced,
               "make " + table + ", which the program reads, " +
                   (count > 1 ? "the name of two objects" : "a " + type) + " instead of an ordinary table.",
               {table});
}

// The columns of the table that are stored, not computed.
std::set<std::string, Nocase_less> ordinary_columns(Kovra::SQLite::Database& db, const std::string& table)
{
    Kovra::SQLite::Statement columns(db, "SELECT name FROM pragma_table_xinfo(?1, 'main') WHERE hidden = 0");
    Kovra::SQLite::bind_value(columns, 1, table);
    std::set<std::string, Nocase_less> names;
    std::string name;
    while (columns.step())
    {
        Kovra::SQLite::get_value(columns.handle, 0, &name);
        names.insert(name);
    }
    return names;
}

void check_version(Kovra::SQLite::Database& db)
{
    const std::optional<Stored_version> version = read_stored_version(db);
    if (!version)
        refuse(Reason::version_row_removed,
               "remove the row with id 1 from the table Master, which holds the database version.", {});
    if (!version->value)
        refuse(Reason::version_refused,
               "set the database version to " + version->shown +
                   ", which is no whole number from 0 to 9223372036854775807.",
               {version->shown});
}

} // namespace

void check_read_tables(Kovra::SQLite::Database& db)
{
    for (const Read_table& table : read_tables())
    {
        check_table(db, table.name);
        const auto columns = ordinary_columns(db, table.name);
        for (const char* column : table.columns)
            if (columns.count(column) == 0)
                refuse(Reason::column_removed,
                       "leave the table " + std::string(table.name) + " without its column " + column +
                           ", which the program reads.",
                       {table.name, column});
    }
    check_version(db);
}

} // namespace Update
