#include "Update/Package_sql.h"

#include "Application/Data_source.h"
#include "Update/Package_sql_error.h"
#include "Update/Read_tables_check.h"
#include "Update/Update_error.h"

#include <Kovra/SQLite/Authorizer_guard.h>
#include <Kovra/SQLite/Database.h>
#include <Kovra/SQLite/Error.h>
#include <Kovra/SQLite/Outside_sql.h>
#include <Kovra/SQLite/Statement.h>
#include <Kovra/SQLite/Values.h>

#include <boost/filesystem/operations.hpp>

#include <strings.h>

#include <algorithm>
#include <optional>
#include <utility>

using Kovra::SQLite::Authorizer_guard;
using Kovra::SQLite::Authorizer_request;

namespace Update
{

namespace
{

// SQLite's result codes that tell the budgets and limits apart.
constexpr int full_code = 13;   // SQLITE_FULL: the database or disk is full
constexpr int nomem_code = 7;   // SQLITE_NOMEM
constexpr int toobig_code = 18; // SQLITE_TOOBIG
constexpr int auth_code = 23;   // SQLITE_AUTH

// The functions a package may call, each between blanks: SQLite's core scalar functions (without
// load_extension and the sqlite_ functions about the library), its aggregate and date-time
// functions, and the functions SQLite calls itself for ALTER TABLE, which SQL cannot call.
const std::string allowed_functions =
    " abs changes char coalesce concat concat_ws format glob hex ifnull iif instr last_insert_rowid"
    " length like likelihood likely lower ltrim max min nullif octet_length printf quote random"
    " randomblob replace round rtrim sign soundex substr substring total_changes trim typeof unhex"
    " unicode unlikely upper zeroblob"
    " avg count group_concat string_agg sum total"
    " date time datetime julianday unixepoch strftime timediff"
    " sqlite_drop_column sqlite_rename_column sqlite_rename_quotefix sqlite_rename_table"
    " sqlite_rename_test ";

bool is_allowed_function(const char* name)
{
    if (!name || !*name)
        return false;
    std::string key = " ";
    for (const char* c = name; *c; ++c)
    {
        if (*c >= 'A' && *c <= 'Z')
            key += static_cast<char>(*c - 'A' + 'a');
        else if ((*c >= 'a' && *c <= 'z') || (*c >= '0' && *c <= '9') || *c == '_')
            key += *c;
        else
            return false;
    }
    return allowed_functions.find(key + " ") != std::string::npos;
}

// The virtual tables SQLite brings by itself, which SQL may read without creating them (those of
// the newer versions too). SQLite looks a name up among the tables and views first: one that took
// such a name would stand in for the virtual table.
bool is_builtin_virtual_table(const char* name)
{
    if (!name)
        return false;
    for (const char* table : {"json_each", "json_tree", "jsonb_each", "jsonb_tree", "dbstat", "fts3tokenize",
                              "fts4aux", "sqlite_stmt", "sqlite_dbpage"})
        if (strcasecmp(name, table) == 0)
            return true;
    return strncasecmp(name, "pragma_", 7) == 0;
}

std::string text(const char* value)
{
    return value ? value : "";
}

// Why the action is refused: in English words, and as SQL writes what it uses. Empty when it may
// be taken.
struct Refusal
{
    std::string phrase; // "the function sin"
    std::string token;  // "sin()"
};

Refusal table_access_refusal(const Authorizer_request& request)
{
    if (!is_builtin_virtual_table(request.argument1))
        return {};
    return {"the virtual table " + text(request.argument1), text(request.argument1)};
}

// An object of that kind ("table", "view", "index" or "trigger") may not take the name.
Refusal name_refusal(const std::string& kind, const char* name)
{
    if (!is_builtin_virtual_table(name))
        return {};
    const char* article = kind == "index" ? " for an " : " for a ";
    return {"the name of SQLite's virtual table " + text(name) + article + kind, text(name)};
}

Refusal temporary_object(const Authorizer_request& request)
{
    return {"the temporary object " + text(request.argument1), "TEMP " + text(request.argument1)};
}

Refusal statement(const std::string& phrase)
{
    return {phrase, phrase};
}

Refusal refusal(const Authorizer_request& request)
{
    switch (request.action)
    {
    case Authorizer_guard::action_create_table:
        return name_refusal("table", request.argument1);
    case Authorizer_guard::action_create_index:
        return name_refusal("index", request.argument1);
    case Authorizer_guard::action_create_view:
        return name_refusal("view", request.argument1);
    case Authorizer_guard::action_create_trigger:
        return name_refusal("trigger", request.argument1);
    case Authorizer_guard::action_select:
    case Authorizer_guard::action_recursive:
    case Authorizer_guard::action_drop_table:
    case Authorizer_guard::action_drop_index:
    case Authorizer_guard::action_drop_view:
    case Authorizer_guard::action_drop_trigger:
    case Authorizer_guard::action_alter_table:
    case Authorizer_guard::action_reindex: // CREATE INDEX fills the new index this way
        return {};
    case Authorizer_guard::action_read:
    case Authorizer_guard::action_insert:
    case Authorizer_guard::action_update:
    case Authorizer_guard::action_delete:
        return table_access_refusal(request);
    case Authorizer_guard::action_function:
        if (is_allowed_function(request.argument2))
            return {};
        return {"the function " + text(request.argument2), text(request.argument2) + "()"};
    case Authorizer_guard::action_create_vtable:
    case Authorizer_guard::action_drop_vtable:
        return {"the virtual table module " + text(request.argument2), text(request.argument2)};
    case Authorizer_guard::action_create_temp_table:
    case Authorizer_guard::action_create_temp_index:
    case Authorizer_guard::action_create_temp_view:
    case Authorizer_guard::action_create_temp_trigger:
    case Authorizer_guard::action_drop_temp_table:
    case Authorizer_guard::action_drop_temp_index:
    case Authorizer_guard::action_drop_temp_view:
    case Authorizer_guard::action_drop_temp_trigger:
        return temporary_object(request);
    case Authorizer_guard::action_pragma:
        return statement("PRAGMA " + text(request.argument1));
    case Authorizer_guard::action_attach:
        return statement("ATTACH");
    case Authorizer_guard::action_detach:
        return statement("DETACH");
    case Authorizer_guard::action_analyze:
        return statement("ANALYZE");
    case Authorizer_guard::action_transaction:
        return text(request.argument1).empty() ? Refusal{"a transaction statement", "BEGIN"}
                                               : statement(text(request.argument1));
    case Authorizer_guard::action_savepoint:
        return {"SAVEPOINT " + text(request.argument1), "SAVEPOINT"};
    default:
        return statement("the action " + std::to_string(request.action));
    }
}

Package_sql_error refused_error(const Refusal& refused, int code, const std::string& why)
{
    return {Package_sql_error::Reason::refused,
            code,
            "The package's SQL may not use " + refused.phrase + " (" + why + ").",
            {refused.token}};
}

// A table, view, index or trigger of the database.
struct Schema_object
{
    std::string type; // "table", "view", "index" or "trigger"
    std::string name;

    bool operator==(const Schema_object& other) const { return type == other.type && name == other.name; }
};

// The objects of main and temp that have the name of one of SQLite's own virtual tables.
std::vector<Schema_object> builtin_named_objects(Kovra::SQLite::Database& db)
{
    Kovra::SQLite::Statement objects(
        db, "SELECT type, name FROM main.sqlite_schema UNION ALL SELECT type, name FROM temp.sqlite_schema");
    std::vector<Schema_object> found;
    Schema_object object;
    while (objects.step())
    {
        Kovra::SQLite::get_value(objects.handle, 0, &object.type);
        Kovra::SQLite::get_value(objects.handle, 1, &object.name);
        if (is_builtin_virtual_table(object.name.c_str()))
            found.push_back(object);
    }
    return found;
}

// Throws when an object with the name of one of SQLite's own virtual tables is left: held is what
// the database held before the package. The authorizer refuses creating one, but it is not told the
// new name of ALTER TABLE ... RENAME TO.
void check_object_names(Kovra::SQLite::Database& db, const std::vector<Schema_object>& held)
{
    const std::vector<Schema_object> left = builtin_named_objects(db);
    if (left.empty())
        return;
    const Schema_object& object = left.front();
    if (std::find(held.begin(), held.end(), object) == held.end())
        throw refused_error(name_refusal(object.type, object.name.c_str()), auth_code,
                            "found in the schema before the commit");
    throw Package_sql_error(
        Package_sql_error::Reason::builtin_name_held, auth_code,
        "The results database holds " + std::string(object.type == "index" ? "an " : "a ") + object.type +
            " named " + object.name +
            ", which an update may not leave: only a package that drops it can be installed.",
        {object.type, object.name});
}

std::string mebibytes(std::uint64_t bytes)
{
    return std::to_string(bytes >> 20);
}

// What a failure of the texts tells the user, once the transaction has been rolled back.
Package_sql_error described(const Kovra::SQLite::Error& error, const std::optional<Refusal>& refused,
                            const Sql_stop& stop, const boost::filesystem::path& database)
{
    using Reason = Package_sql_error::Reason;
    const std::string why = error.what();
    if (refused)
        return refused_error(*refused, error.code(), why);
    // A LIKE or GLOB pattern past its limit fails as SQLITE_ERROR, the other limits as SQLITE_TOOBIG.
    if ((error.code() & 0xff) == toobig_code || why.find("pattern too complex") != std::string::npos)
        return {Reason::too_big,
                error.code(),
                "The package's SQL passes the limits of an update (" + why + ").",
                {why}};
    switch (error.code() & 0xff)
    {
    case full_code:
    {
        // Rolled back, the database takes again what it took before the package: when there is room
        // for the budget now, the budget was passed, not the disk filled.
        boost::system::error_code unknown;
        const boost::filesystem::space_info space = boost::filesystem::space(database.parent_path(), unknown);
        if (unknown || space.available >= stop.growth_budget)
            return {Reason::database_growth,
                    error.code(),
                    "The package's SQL would make the database grow by more than " +
                        mebibytes(stop.growth_budget) + " MiB (" + why + ").",
                    {mebibytes(stop.growth_budget)}};
        return {Reason::disk_full, error.code(),
                "The disk is full: the package's SQL cannot write the database (" + why + ")."};
    }
    case nomem_code:
        return {Reason::memory,
                error.code(),
                "The package's SQL would take more than " + mebibytes(stop.memory_budget) +
                    " MiB of memory for its temporary data (" + why + ").",
                {mebibytes(stop.memory_budget)}};
    default:
        return {Reason::failed, error.code(), why, {why}};
    }
}

} // namespace

Kovra::SQLite::Limits package_sql_limits()
{
    Kovra::SQLite::Limits limits;
    limits.length = 10 * 1000;
    limits.sql_length = 1000 * 1000;
    limits.expr_depth = 100;
    limits.compound_select = 100;
    limits.variable_number = 10;
    limits.like_pattern_length = 100;
    return limits;
}

std::optional<Installation_stopped::Reason> stop_reason(const Sql_stop& stop,
                                                        std::chrono::steady_clock::time_point started)
{
    if (std::chrono::steady_clock::now() - started > stop.time_limit)
        return Installation_stopped::Reason::took_too_long;
    if (stop.cancelled && stop.cancelled())
        return Installation_stopped::Reason::cancelled;
    return std::nullopt;
}

bool Drop_follower::follows_drop(const Authorizer_request& request)
{
    const std::string dropped = std::exchange(dropped_, std::string());
    const bool in_main = text(request.database) == "main";
    if ((request.action == Authorizer_guard::action_drop_table ||
         request.action == Authorizer_guard::action_drop_view) &&
        in_main && is_builtin_virtual_table(request.argument1))
        dropped_ = text(request.argument1);
    return request.action == Authorizer_guard::action_delete && in_main && !dropped.empty() &&
           text(request.argument1) == dropped;
}

void run_package_sql(Data_source& data_source, const std::vector<std::string>& texts, const Sql_stop& stop)
{
    std::optional<Refusal> refused;
    std::optional<Installation_stopped::Reason> stopped;
    const auto started = std::chrono::steady_clock::now();
    const auto stop_now = [&]
    {
        if (!stopped)
            stopped = stop_reason(stop, started);
        return stopped.has_value();
    };
    Drop_follower drops;
    Kovra::SQLite::Outside_sql_rules rules;
    rules.deny = [&](const Authorizer_request& request)
    {
        // Preparing a statement may take long as well (views of views): the stop is asked here too.
        if (stop_now())
            return true;
        if (drops.follows_drop(request))
            return false;
        Refusal why = refusal(request);
        if (why.phrase.empty())
            return false;
        refused = std::move(why);
        return true;
    };
    rules.limits = package_sql_limits();
    rules.interrupt = stop_now;
    rules.interrupt_interval = package_sql_stop_interval;
    rules.growth_budget = stop.growth_budget;
    rules.memory_budget = stop.memory_budget;
    const std::vector<Schema_object> held = builtin_named_objects(data_source.database);
    rules.before_commit = [&](Kovra::SQLite::Database& db)
    {
        check_object_names(db, held);
        check_read_tables(db);
    };
    try
    {
        data_source.execute_in_transaction(texts, rules);
    }
    catch (const Package_sql_error&)
    {
        throw;
    }
    catch (const Kovra::SQLite::Error& error)
    {
        if (stopped)
            throw Installation_stopped(*stopped);
        throw described(error, refused, stop, data_source.database.file_path());
    }
}

} // namespace Update
