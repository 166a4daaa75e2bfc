#pragma once

#include <Kovra/SQLite/export.h>

namespace Kovra::SQLite
{

class Statement;

// One execution of a statement: making it resets the statement (the previous bindings
// stay), each call steps it. Must not outlive the statement.
class KOVRA_SQLITE_API Step
{
public:
    explicit Step(Statement& statement);

    Step(const Step&) = delete;
    Step& operator=(const Step&) = delete;

    // Statement::step(): true when a row is ready, false when done; throws Error.
    bool operator()();

private:
    Statement* statement;
};

} // namespace Kovra::SQLite
