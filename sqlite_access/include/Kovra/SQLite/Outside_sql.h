#pragma once

#include <Kovra/SQLite/Authorizer_guard.h>
#include <Kovra/SQLite/Limits_guard.h>
#include <Kovra/SQLite/Progress_guard.h>
#include <Kovra/SQLite/export.h>

#include <string>
#include <vector>

namespace Kovra::SQLite
{

class Database;

// What SQL texts from outside may do while run_in_transaction runs them, besides beginning, ending
// or marking a transaction, which they may never do (Transaction_guard).
struct Outside_sql_rules
{
    // Asked for every action of every statement prepared (Authorizer_guard); true refuses it.
    // Empty: every action that is no transaction control passes.
    Authorizer_guard::Deny deny;
    // The connection's limits while the texts run (Limits_guard).
    Limits limits;
    // Asked before each text and now and then while a statement runs (Progress_guard); true stops
    // the texts. It must not use the connection. Empty: nothing stops them.
    Progress_guard::Interrupt interrupt;
};

// Runs each UTF-8 text, every statement of it in order (step), in one transaction: either all are
// applied and committed, or the first failure rolls everything back and leaves as Error. The rules
// hold from before the first text until after the last; the transaction's own BEGIN, COMMIT and
// ROLLBACK are not subject to them. A refused action throws Error 23 (SQLITE_AUTH) or, for a
// function, 1 (SQLITE_ERROR), both "not authorized..."; a stop Error 9 (SQLITE_INTERRUPT); a text
// after which the connection is no longer in the transaction Error 1. Throws Error 21
// (SQLITE_MISUSE) when db is closed, and what a guard throws (another progress handler living).
KOVRA_SQLITE_API void run_in_transaction(Database& db, const std::vector<std::string>& texts,
                                         const Outside_sql_rules& rules = Outside_sql_rules());

} // namespace Kovra::SQLite
