#pragma once

#include <Kovra/SQLite/export.h>

#include <functional>

struct sqlite3;

namespace Kovra::SQLite
{

class Database;

// While it lives, SQLite calls interrupt about every `instructions` virtual-machine instructions
// of a statement running on the connection (its progress handler). When interrupt returns true,
// or throws, the running statement stops and its step throws Error 9 (SQLITE_INTERRUPT,
// "interrupted"); an open transaction stays open for its owner to roll back. interrupt must not
// use the connection. One guard per connection at a time; while it lives the connection's
// statement time limit (Database::set_statement_time_limit) does not apply, and the destructor
// gives the connection back its own handler. Must not outlive its database. Neither copyable nor
// assignable.
class KOVRA_SQLITE_API Progress_guard
{
public:
    using Interrupt = std::function<bool()>;

    static constexpr int default_instructions = 10000;

    // Throws Error 21 (SQLITE_MISUSE) when db is not open or another guard lives on it.
    Progress_guard(Database& db, Interrupt interrupt, int instructions = default_instructions);
    ~Progress_guard();

    Progress_guard(const Progress_guard&) = delete;
    Progress_guard& operator=(const Progress_guard&) = delete;

private:
    static int progress(void* guard);

    Database* database_;
    sqlite3* connection_; // the connection when the guard was made
    Interrupt interrupt_;
};

} // namespace Kovra::SQLite
