#include <Kovra/SQLite/Outside_sql.h>

#include <Kovra/SQLite/Database.h>
#include <Kovra/SQLite/Error.h>
#include <Kovra/SQLite/Execute.h>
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

} // namespace

void run_in_transaction(Database& db, const std::vector<std::string>& texts, const Outside_sql_rules& rules)
{
    Transaction transaction(db);
    {
        // Made after BEGIN and gone before COMMIT or ROLLBACK, which they must not refuse or stop.
        const Transaction_guard transaction_guard(db);
        std::optional<Authorizer_guard> authorizer;
        if (rules.deny)
            authorizer.emplace(db, rules.deny);
        const Limits_guard limits(db, rules.limits);
        std::optional<Progress_guard> progress;
        if (rules.interrupt)
            progress.emplace(db, rules.interrupt);
        for (const std::string& text : texts)
        {
            if (asks_to_stop(rules))
                throw Error(SQLITE_INTERRUPT, "interrupted");
            step(db, text);
            transaction_guard.require_transaction();
        }
    }
    transaction.commit();
}

} // namespace Kovra::SQLite
