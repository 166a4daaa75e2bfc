#include <Kovra/SQLite/Transaction_guard.h>

#include <Kovra/SQLite/Database.h>
#include <Kovra/SQLite/Error.h>

#include <sqlite3.h>

namespace Kovra::SQLite
{

namespace
{

bool is_transaction_control(const Authorizer_request& request)
{
    return request.action == Authorizer_guard::action_transaction ||
           request.action == Authorizer_guard::action_savepoint;
}

} // namespace

Transaction_guard::Transaction_guard(Database& db) : database_(&db), authorizer_(db, &is_transaction_control)
{
}

Transaction_guard::~Transaction_guard() = default;

void Transaction_guard::require_transaction() const
{
    if (!database_->in_transaction())
        throw Error(SQLITE_ERROR, "the SQL text ended the transaction it ran in");
}

} // namespace Kovra::SQLite
