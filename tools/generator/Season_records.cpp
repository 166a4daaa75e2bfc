#include "Season_records.h"

#include <BrenvikLib/Ids.h>

#include <algorithm>

namespace Brenvik
{
namespace Generator
{

using namespace BrenvikLib;

int cup_points(int season, int rank)
{
    static const std::vector<int> points_25 = {30, 26, 24, 22, 21, 20, 19, 18, 17, 16, 15, 14, 13,
                                               12, 11, 10, 9,  8,  7,  6,  5,  4,  3,  2,  1};
    static const std::vector<int> points_30 = {50, 46, 43, 40, 37, 34, 32, 30, 28, 26, 24, 22, 20, 18, 16,
                                               15, 14, 13, 12, 11, 10, 9,  8,  7,  6,  5,  4,  3,  2,  1};
    static const std::vector<int> points_40 = {60, 54, 48, 43, 40, 38, 36, 34, 32, 31, 30, 29, 28, 27,
                                               26, 25, 24, 23, 22, 21, 20, 19, 18, 17, 16, 15, 14, 13,
                                               12, 11, 10, 9,  8,  7,  6,  5,  4,  3,  2,  1};
    const auto& table = season <= 2000 ? points_25 : season <= 2008 ? points_30 : points_40;
    if (rank < 1 || rank > static_cast<int>(table.size()))
        return 0;
    return table[static_cast<std::size_t>(rank - 1)];
}

Season_records::Season_records(int season) : season_(season) {}

void Season_records::add_race(int level_id, const Race_plan& race, const std::vector<Entry>& entries)
{
    if (race.competition_id > Competition_id::mass_start)
        return;
    int cup_level = 0;
    if (level_id <= Level_id::world_cup && race.age_class_id == Age_class_id::senior)
        cup_level = Level_id::world_cup;
    else if (level_id >= Level_id::european_championship && race.age_class_id <= Age_class_id::junior)
        cup_level = Level_id::european_cup;
    if (cup_level == 0)
        return;
    auto& group = groups_[Group(cup_level, race.age_class_id, race.gender_id)];
    for (const auto& entry : entries)
    {
        if (!entry.rank)
            continue;
        const int points = entry.points_hint ? *entry.points_hint : cup_points(season_, *entry.rank);
        auto& tally = group[entry.athlete->id];
        for (int score_type : {Score_type_id::total_score, discipline_score_type_id(race.competition_id)})
        {
            tally.points[static_cast<std::size_t>(score_type)] += points;
            tally.races[static_cast<std::size_t>(score_type)] += 1;
        }
    }
}

void Season_records::write(Database_writer* writer) const
{
    for (const auto& [group, tallies] : groups_)
    {
        const auto [cup_level, age_class_id, gender_id] = group;
        (void)gender_id;
        for (std::size_t score_type = Score_type_id::total_score; score_type <= Score_type_id::mass_start;
             ++score_type)
        {
            std::vector<std::pair<int, int>> standings; // points, athlete id
            for (const auto& [athlete_id, tally] : tallies)
                if (tally.points[score_type] > 0)
                    standings.emplace_back(tally.points[score_type], athlete_id);
            std::sort(standings.begin(), standings.end(),
                      [](const auto& a, const auto& b)
                      { return a.first != b.first ? a.first > b.first : a.second < b.second; });
            for (std::size_t i = 0; i < standings.size(); ++i)
            {
                const auto& tally = tallies.at(standings[i].second);
                writer->add_record(standings[i].second, season_, cup_level, age_class_id,
                                   static_cast<int>(score_type), static_cast<int>(i) + 1, standings[i].first,
                                   tally.races[score_type]);
            }
        }
    }
}

} // namespace Generator
} // namespace Brenvik
