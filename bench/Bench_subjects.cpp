#include "Bench_subjects.h"

#include "Sqlite_alone.h"

#include <BrenvikLib/Ids.h>

#include <stdexcept>
#include <string>

using namespace BrenvikLib;

namespace
{

int first(Sqlite_alone& database, const std::string& sql)
{
    const std::vector<int> values = database.ints(sql);
    if (values.empty())
        throw std::runtime_error("the database has no subject for: " + sql);
    return values.front();
}

} // namespace

Bench_subjects find_bench_subjects(Sqlite_alone& database)
{
    Bench_subjects subjects;
    const std::vector<int> busiest = database.ints(
        "SELECT athlete_id FROM Race_athlete GROUP BY athlete_id ORDER BY COUNT(*) DESC, athlete_id LIMIT 3");
    if (busiest.empty())
        throw std::runtime_error("the database has no race entries");
    subjects.athlete_id = busiest.front();
    for (const int id : busiest)
    {
        Person person;
        person.id = id;
        subjects.compared.push_back(person);
    }
    subjects.nation_id =
        first(database, "SELECT nation_id FROM Team GROUP BY nation_id ORDER BY COUNT(*) DESC, "
                        "nation_id LIMIT 1");
    subjects.event_id = first(
        database, "SELECT event_id FROM Race GROUP BY event_id ORDER BY COUNT(*) DESC, event_id LIMIT 1");
    subjects.custom_filter.level_ids = {Level_id::world_cup};
    subjects.race_id = first(database, "SELECT race_id FROM Race_athlete GROUP BY race_id "
                                       "ORDER BY COUNT(*) DESC, race_id LIMIT 1");
    subjects.relay_race_id =
        first(database, "SELECT race_id FROM Race_athlete JOIN Race ON Race.id = Race_athlete.race_id "
                        "WHERE Race.competition_id = " +
                            std::to_string(Competition_id::relay) +
                            " GROUP BY race_id ORDER BY COUNT(*) DESC, race_id LIMIT 1");
    const int level_id = Level_id::world_cup;
    subjects.season = {
        first(database, "SELECT MAX(season) FROM Event WHERE level_id = " + std::to_string(level_id)),
        level_id, Age_class_id::senior};
    return subjects;
}
