#pragma once

#include <Kovra/SQLite/export.h>

namespace Kovra::SQLite
{

class Database;

// A scoped transaction: begins when made, rolls back at destruction unless committed.
// Must not outlive its database. Neither copyable nor assignable.
class KOVRA_SQLITE_API Transaction
{
public:
    // Runs BEGIN; throws Error when it fails.
    explicit Transaction(Database& db);
    // Rolls back when active; swallows every failure.
    ~Transaction();

    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // BEGIN when not active; throws Error (the transaction then stays inactive).
    void begin();
    // COMMIT when active, else nothing. When COMMIT fails (for example 5 SQLITE_BUSY
    // under another connection's lock) the transaction is rolled back, so that the
    // connection stays usable, and the Error is thrown. Inactive afterwards either way.
    void commit();
    // ROLLBACK when active, else nothing; throws Error. Inactive afterwards.
    void rollback();
    bool is_active() const noexcept;

private:
    Database* database;
    bool active;
};

} // namespace Kovra::SQLite
