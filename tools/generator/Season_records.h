#pragma once

#include "Database_writer.h"

namespace Kovra
{
namespace SQLite
{
class Database;
}
} // namespace Kovra

namespace Brenvik
{
namespace Generator
{

// Writes the athletes' season records of the season from the standings that the statistics library
// builds of the races written so far: of the World Cup (seniors) and the European Cup (seniors and
// juniors), one record per athlete and score type with points, holding the athlete's season rank, season
// points and the number of races in which the athlete has a result for that score type.
void write_season_records(Kovra::SQLite::Database& db, int season, Database_writer* writer);

} // namespace Generator
} // namespace Brenvik
