/*
 * Builds a results database by running the schema text, then the dictionary rows, inside one
 * transaction committed after both.
 */
#include <Brenvik/Schema/Results_schema.h>

#include <Kovra/SQLite/SQLite.h>

namespace Brenvik
{
namespace Schema
{

void create_results_database(Kovra::SQLite::Database& db)
{
    Kovra::SQLite::Transaction transaction(db);
    Kovra::SQLite::step(db, schema_sql());
    Kovra::SQLite::step(db, dictionaries_sql());
    transaction.commit();
}

} // namespace Schema
} // namespace Brenvik
