#include "Season_records.h"

#include <BrenvikLib/Ids.h>
#include <BrenvikLib/Scoring_rules.h>
#include <BrenvikLib/Season_statistics.h>

#include <algorithm>
#include <vector>

namespace Brenvik
{
namespace Generator
{

namespace
{

using namespace BrenvikLib;

int races_with_points(const Season_athlete& athlete, int score_type_id)
{
    return static_cast<int>(std::count_if(athlete.races.begin(), athlete.races.end(),
                                          [&](const Season_race& race)
                                          { return race.points(score_type_id).has_value(); }));
}

void write_records(const Season_statistics_filter& filter, const std::vector<int>& score_type_ids,
                   const std::vector<Season_athlete>& athletes, Database_writer* writer)
{
    for (const int score_type_id : score_type_ids)
        for (const auto& athlete : athletes)
        {
            const auto total = athlete.total.points(score_type_id);
            if (total && total->first > 0)
                writer->add_record(athlete.person.id, filter.season, filter.level_id, filter.age_class_id,
                                   score_type_id, total->second, total->first,
                                   races_with_points(athlete, score_type_id));
        }
}

} // namespace

void write_season_records(Kovra::SQLite::Database& db, int season, Database_writer* writer)
{
    const Season_statistics_filter cups[] = {{season, Level_id::world_cup, Age_class_id::senior},
                                             {season, Level_id::european_cup, Age_class_id::senior},
                                             {season, Level_id::european_cup, Age_class_id::junior}};
    for (const auto& filter : cups)
    {
        Season_statistics standings;
        get_season_statistics_impl(db, filter, &standings);
        std::vector<int> score_type_ids;
        get_athletes_score_type_ids(season, filter.level_id, filter.age_class_id, &score_type_ids);
        write_records(filter, score_type_ids, standings.men_athletes, writer);
        write_records(filter, score_type_ids, standings.women_athletes, writer);
    }
}

} // namespace Generator
} // namespace Brenvik
