#include "Update/Read_tables_check.h"

#include "Application/Database_version.h"
#include "Application/Read_tables.h"
#include "Update/Package_sql_error.h"

#include <Kovra/SQLite/SQLite.h>

#include <strings.h>

#include <set>
#include <string>
#include <vector>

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

// A name as SQL writes it between quotes (the quote doubled inside): "name" or 'name'.
std::string quoted(const std::string& name, char quote)
{
    std::string result(1, quote);
    for (const char c : name)
        result += c == quote ? std::string(2, c) : std::string(1, c);
    return result + quote;
}

// The databases of the connection: main, temp and any attached.
std::vector<std::string> schema_names(Kovra::SQLite::Database& db)
{
    Kovra::SQLite::Statement databases(db, "PRAGMA database_list");
    std::vector<std::string> names;
    std::string name;
    while (databases.step())
    {
        Kovra::SQLite::get_value(databases.handle, 1, &name);
        names.push_back(name);
    }
    return names;
}

// Whether the schema holds a virtual table of that name.
bool has_virtual_table(Kovra::SQLite::Database& db, const std::string& schema, const std::string& name)
{
    Kovra::SQLite::Statement tables(db, "SELECT 1 FROM " + quoted(schema, '"') +
                                            ".sqlite_schema WHERE type = 'table' AND rootpage = 0 "
                                            "AND name = ?1 COLLATE NOCASE");
    Kovra::SQLite::bind_value(tables, 1, name);
    return tables.step();
}

// A table or view of a database, of the kind PRAGMA table_list names: "table", "view", "virtual"
// or "shadow".
struct Schema_object
{
    std::string schema;
    std::string type;
};

// The tables and views of that name in every database of the connection, read from their
// sqlite_schema tables: SQL can give no object their name, as it can the name of a table-valued
// function such as pragma_table_list, and reading them prepares no view, as PRAGMA table_list
// does (a view of views can take hours to prepare). A virtual table has no root page; a table
// whose name, cut at its last underscore, names a virtual table counts as that one's shadow
// table (SQLite asks the module besides).
std::vector<Schema_object> objects_named(Kovra::SQLite::Database& db, const std::string& name)
{
    std::vector<Schema_object> objects;
    for (const std::string& schema : schema_names(db))
    {
        Kovra::SQLite::Statement rows(db, "SELECT type, rootpage FROM " + quoted(schema, '"') +
                                              ".sqlite_schema WHERE type IN ('table', 'view') "
                                              "AND name = ?1 COLLATE NOCASE");
        Kovra::SQLite::bind_value(rows, 1, name);
        std::string type;
        long long root_page = 0;
        while (rows.step())
        {
            Kovra::SQLite::get_value(rows.handle, 0, &type);
            Kovra::SQLite::get_value(rows.handle, 1, &root_page);
            if (type == "table" && root_page == 0)
                type = "virtual";
            else if (type == "table" && name.rfind('_') != std::string::npos &&
                     has_virtual_table(db, schema, name.substr(0, name.rfind('_'))))
                type = "shadow";
            objects.push_back({schema, type});
        }
    }
    return objects;
}

// Throws unless the name is an ordinary table of the main database and nothing else.
void check_table(Kovra::SQLite::Database& db, const std::string& table)
{
    const std::vector<Schema_object> objects = objects_named(db, table);
    if (objects.empty())
        refuse(Reason::table_removed, "remove the table " + table + ", which the program reads.", {table});
    const std::string& type = objects.front().type;
    if (objects.size() > 1 || objects.front().schema != "main" || type != "table")
        refuse(Reason::table_replaced,
               "make " + table + ", which the program reads, " +
                   (objects.size() > 1 ? "the name of two objects" : "a " + type) +
                   " instead of an ordinary table.",
               {table});
}

// The columns of the table of the main database that are stored, not computed.
std::set<std::string, Nocase_less> ordinary_columns(Kovra::SQLite::Database& db, const std::string& table)
{
    Kovra::SQLite::Statement columns(db, "PRAGMA main.table_xinfo(" + quoted(table, '\'') + ")");
    std::set<std::string, Nocase_less> names;
    std::string name;
    int hidden = 0;
    while (columns.step())
    {
        Kovra::SQLite::get_value(columns.handle, 6, &hidden);
        if (hidden != 0)
            continue;
        Kovra::SQLite::get_value(columns.handle, 1, &name);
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
