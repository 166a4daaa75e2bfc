#pragma once

#include <Kovra/SQLite/Authorizer_guard.h>
#include <Kovra/SQLite/export.h>

namespace Kovra::SQLite
{

class Database;

// Keeps SQL from outside inside the caller's transaction. While the guard lives, the connection
// refuses every statement that begins, ends or marks a transaction (BEGIN, COMMIT, END,
// ROLLBACK, SAVEPOINT, RELEASE): preparing one throws Error 23 (SQLITE_AUTH, "not authorized").
// It does so through an Authorizer_guard, so that it adds to the guards living on the
// connection and puts back what was there before at destruction. Make it after the Transaction
// and let it go before the commit, so that the Transaction's own statements pass. Must not
// outlive the database. Neither copyable nor assignable.
class KOVRA_SQLITE_API Transaction_guard
{
public:
    // Throws Error 21 (SQLITE_MISUSE) when the database is closed.
    explicit Transaction_guard(Database& db);
    ~Transaction_guard();

    Transaction_guard(const Transaction_guard&) = delete;
    Transaction_guard& operator=(const Transaction_guard&) = delete;

    // Throws Error 1 (SQLITE_ERROR) when the connection is not in a transaction (any more):
    // call it after each text run under the guard.
    void require_transaction() const;

private:
    Database* database_;
    Authorizer_guard authorizer_;
};

} // namespace Kovra::SQLite
