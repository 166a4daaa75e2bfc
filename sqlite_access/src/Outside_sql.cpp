#include <Kovra/SQLite/Outside_sql.h>

#include <Kovra/SQLite/Database.h>
#include <Kovra/SQLite/Error.h>
#include <Kovra/SQLite/Execute.h>
#include <Kovra/SQLite/Growth_guard.h>
#include <Kovra/SQLite/Heap_limit_guard.h>
#include <Kovra/SQLite/Temp_store_guard.h>
#include <Kovra/SQLite/Transaction.h>
#include <Kovra/SQLite/Transaction_guard.h>

#include <sqlite3.h>

#include <optional>

namespace Kovra::SQLite
{

namespace
{

bool asks_to_stop(const Outside_sql_rules& rules)
{
    try
    {
        return rules.interrupt && rules.interrupt();
    }
    catch (...)
    {
        return true;
    }
}

// Runs the texts under the rules in the open transaction.
void run_texts(Database& db, const std::vector<std::string>& texts, const Outside_sql_rules& rules)
{
    // Made after BEGIN and gone before COMMIT or ROLLBACK, which they must not refuse or stop, and
    // which may need memory and pages beyond the budgets.
    const Transaction_guard transaction_guard(db);
    std::optional<Growth_guard> growth;
    if (rules.growth_budget)
        growth.emplace(db, *rules.growth_budget);
    std::optional<Heap_limit_guard> memory;
    if (rules.memory_budget)
        memory.emplace(*rules.memory_budget);
    std::optional<Authorizer_guard> authorizer;
    if (rules.deny)
        authorizer.emplace(db, rules.deny);
    const Limits_guard limits(db, rules.limits);
    std::optional<Progress_guard> progress;
    if (rules.interrupt)
        progress.emplace(db, rules.interrupt, rules.interrupt_interval);
    for (const std::string& text : texts)
    {
        if (asks_to_stop(rules))
            throw Error(SQLITE_INTERRUPT, "interrupted");
        step(db, text);
        transaction_guard.require_transaction();
    }
}

} // namespace

void run_in_transaction(Database& db, const std::vector<std::string>& texts, const Outside_sql_rules& rules)
{
    // Changed outside the transaction only: it drops the connection's temporary tables.
    std::optional<Temp_store_guard> temp_store;
    if (rules.memory_budget)
        temp_store.emplace(db);
    Transaction transaction(db);
    run_texts(db, texts, rules);
    if (rules.before_commit)
        rules.before_commit(db);
    transaction.commit();
}

} // namespace Kovra::SQLite
