#include "Update/Package_sql.h"

#include "Application/Data_source.h"
#include "Update/Update_error.h"

#include <Kovra/SQLite/Authorizer_guard.h>
#include <Kovra/SQLite/Error.h>
#include <Kovra/SQLite/Outside_sql.h>

#include <strings.h>

#include <optional>

using Kovra::SQLite::Authorizer_guard;
using Kovra::SQLite::Authorizer_request;

namespace Update
{

namespace
{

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

// The virtual tables SQLite brings by itself, which SQL may read without creating them.
bool is_builtin_virtual_table(const char* name)
{
    if (!name)
        return false;
    for (const char* table : {"json_each", "json_tree", "dbstat", "sqlite_stmt", "sqlite_dbpage"})
        if (strcasecmp(name, table) == 0)
            return true;
    return strncasecmp(name, "pragma_", 7) == 0;
}

std::string text(const char* value)
{
    return value ? value : "";
}

std::string table_access_refusal(const Authorizer_request& request)
{
    return is_builtin_virtual_table(request.argument1) ? "the virtual table " + text(request.argument1) : "";
}

} // namespace

Kovra::SQLite::Limits package_sql_limits()
{
    Kovra::SQLite::Limits limits;
    limits.length = 1000 * 1000;
    limits.sql_length = 1000 * 1000;
    limits.expr_depth = 100;
    limits.compound_select = 100;
    limits.variable_number = 10;
    return limits;
}

std::string package_sql_refusal(const Authorizer_request& request)
{
    switch (request.action)
    {
    case Authorizer_guard::action_select:
    case Authorizer_guard::action_recursive:
    case Authorizer_guard::action_create_table:
    case Authorizer_guard::action_create_index:
    case Authorizer_guard::action_create_view:
    case Authorizer_guard::action_create_trigger:
    case Authorizer_guard::action_drop_table:
    case Authorizer_guard::action_drop_index:
    case Authorizer_guard::action_drop_view:
    case Authorizer_guard::action_drop_trigger:
    case Authorizer_guard::action_alter_table:
    case Authorizer_guard::action_reindex: // CREATE INDEX fills the new index this way
        return "";
    case Authorizer_guard::action_read:
    case Authorizer_guard::action_insert:
    case Authorizer_guard::action_update:
    case Authorizer_guard::action_delete:
        return table_access_refusal(request);
    case Authorizer_guard::action_function:
        return is_allowed_function(request.argument2) ? "" : "the function " + text(request.argument2);
    case Authorizer_guard::action_create_vtable:
    case Authorizer_guard::action_drop_vtable:
        return "the virtual table module " + text(request.argument2);
    case Authorizer_guard::action_create_temp_table:
    case Authorizer_guard::action_create_temp_index:
    case Authorizer_guard::action_create_temp_view:
    case Authorizer_guard::action_create_temp_trigger:
    case Authorizer_guard::action_drop_temp_table:
    case Authorizer_guard::action_drop_temp_index:
    case Authorizer_guard::action_drop_temp_view:
    case Authorizer_guard::action_drop_temp_trigger:
        return "the temporary object " + text(request.argument1);
    case Authorizer_guard::action_pragma:
        return "PRAGMA " + text(request.argument1);
    case Authorizer_guard::action_attach:
        return "ATTACH";
    case Authorizer_guard::action_detach:
        return "DETACH";
    case Authorizer_guard::action_analyze:
        return "ANALYZE";
    case Authorizer_guard::action_transaction:
        return text(request.argument1).empty() ? "a transaction statement" : text(request.argument1);
    case Authorizer_guard::action_savepoint:
        return "SAVEPOINT " + text(request.argument1);
    default:
        return "the action " + std::to_string(request.action);
    }
}

void run_package_sql(Data_source& data_source, const std::vector<std::string>& texts, const Sql_stop& stop)
{
    std::string refused;
    std::optional<Installation_stopped::Reason> stopped;
    const auto started = std::chrono::steady_clock::now();
    Kovra::SQLite::Outside_sql_rules rules;
    rules.deny = [&](const Authorizer_request& request)
    {
        std::string why = package_sql_refusal(request);
        if (why.empty())
            return false;
        refused = std::move(why);
        return true;
    };
    rules.limits = package_sql_limits();
    rules.interrupt = [&]
    {
        if (std::chrono::steady_clock::now() - started > stop.time_limit)
            stopped = Installation_stopped::Reason::took_too_long;
        else if (stop.cancelled && stop.cancelled())
            stopped = Installation_stopped::Reason::cancelled;
        return stopped.has_value();
    };
    try
    {
        data_source.execute_in_transaction(texts, rules);
    }
    catch (const Kovra::SQLite::Error& error)
    {
        if (stopped)
            throw Installation_stopped(*stopped);
        if (!refused.empty())
            throw Kovra::SQLite::Error(error.code(), "The package's SQL may not use " + refused + " (" +
                                                         error.what() + ").");
        throw;
    }
}

} // namespace Update
