#include <Kovra/SQLite/Transaction.h>

#include <Kovra/SQLite/Database.h>
#include <Kovra/SQLite/Error.h>
#include <Kovra/SQLite/Execute.h>

namespace Kovra::SQLite
{

namespace
{

// Ends whatever transaction is still open on the connection; swallows every failure.
void roll_back_quietly(Database& db) noexcept
{
    try
    {
        if (db.in_transaction())
            step(db, "ROLLBACK");
    }
    catch (...)
    {
    }
}

} // namespace

Transaction::Transaction(Database& db) : database(&db), active(false)
{
    begin();
}

Transaction::~Transaction()
{
    if (!active)
        return;
    active = false;
    roll_back_quietly(*database);
}

void Transaction::begin()
{
    if (active)
        return;
    step(*database, "BEGIN");
    active = true;
}

void Transaction::commit()
{
    if (!active)
        return;
    active = false;
    try
    {
        step(*database, "COMMIT");
    }
    catch (...)
    {
        // SQLite keeps the transaction open after a failed COMMIT (busy, deferred
        // foreign keys); end it so that the connection can begin again.
        roll_back_quietly(*database);
        throw;
    }
}

void Transaction::rollback()
{
    if (!active)
        return;
    active = false;
    // SQLite may have rolled back by itself after an error (out of memory, disk full).
    if (database->in_transaction())
        step(*database, "ROLLBACK");
}

bool Transaction::is_active() const noexcept
{
    return active;
}

} // namespace Kovra::SQLite
