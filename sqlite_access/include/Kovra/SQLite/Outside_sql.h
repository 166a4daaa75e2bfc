#pragma once

#include <Kovra/SQLite/Authorizer_guard.h>
#include <Kovra/SQLite/Limits_guard.h>
#include <Kovra/SQLite/Progress_guard.h>
#include <Kovra/SQLite/export.h>

#include <cstdint>
#include <functional>
#include <optional>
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
    // Asked before each text and about every interrupt_interval virtual-machine instructions while
    // a statement runs (Progress_guard); true stops the texts. It must not use the connection.
    // Empty: nothing stops them.
    Progress_guard::Interrupt interrupt;
    int interrupt_interval = Progress_guard::default_instructions;
    // Bytes the main database may grow by (Growth_guard); past them a text fails with Error 13
    // (SQLITE_FULL). Empty: as the disk allows.
    std::optional<std::uint64_t> growth_budget;
    // Bytes of memory SQLite may take beyond what it holds when the texts begin, the connection's
    // temporary storage held in memory (Temp_store_guard, Heap_limit_guard); past them a text fails
    // with Error 7 (SQLITE_NOMEM). Empty: temporary storage as the connection keeps it, unbounded.
    std::optional<std::uint64_t> memory_budget;
    // Called after the last text, in the transaction, before the commit, with the rules above no
    // longer in force: what it throws rolls back the texts and leaves run_in_transaction. Empty:
    // nothing is checked.
    std::function<void(Database& db)> before_commit;
};

// Runs each UTF-8 text, every statement of it in order (step), in one transaction: either all are
// applied and committed, or the first failure rolls everything back and leaves as Error. The rules
// hold from before the first text until after the last; the transaction's own BEGIN, COMMIT and
// ROLLBACK are not subject to them; a failure rolls back once the rules are no longer in force, so
// that the database file is back as it was and no journal is left. A refused action throws Error
// 23 (SQLITE_AUTH) or, for a function, 1 (SQLITE_ERROR), both "not authorized..."; a stop Error 9
// (SQLITE_INTERRUPT); a text after which the connection is no longer in the transaction Error 1.
// Throws Error 21 (SQLITE_MISUSE) when db is closed, and what a guard throws (another progress
// handler living, temporary storage that cannot be moved into memory).
KOVRA_SQLITE_API void run_in_transaction(Database& db, const std::vector<std::string>& texts,
                                         const Outside_sql_rules& rules = Outside_sql_rules());

} // namespace Kovra::SQLite
