#include <Kovra/SQLite/Step.h>

#include <Kovra/SQLite/Statement.h>

namespace Kovra::SQLite
{

Step::Step(Statement& statement) : statement(&statement)
{
    statement.reset();
}

bool Step::operator()()
{
    return statement->step();
}

} // namespace Kovra::SQLite
