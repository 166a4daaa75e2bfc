#include <BrenvikLib/Season_statistics.h>

#include "Season_standings.h"

#include <BrenvikLib/Ids.h>
#include <BrenvikLib/Race_queries.h>
#include <BrenvikLib/Scoring_rules.h>

#include <algorithm>
#include <array>

using namespace BrenvikLib;

namespace
{

// Places 1 to 199 that break ties of season points.
constexpr int tie_break_places = 199;
using Place_counts = std::array<int, tie_break_places>;

// How often the row's total holds each place in the listed competitions (a competition listed twice
// counts twice).
Place_counts place_counts(const Season_total& total, const std::vector<int>& competition_ids)
{
    Place_counts counts{};
    for (const auto& entry : total.ranks_statistics.entries())
    {
        if (!entry.rank || *entry.rank < 1 || *entry.rank > tie_break_places)
            continue;
        const auto times = std::count(competition_ids.begin(), competition_ids.end(), entry.competition_id);
        counts[*entry.rank - 1] += entry.count * static_cast<int>(times);
    }
    return counts;
}

// Ranks the rows 1, 2, ... by the season points of the score type (none counts as 0), then by more
// first places, second places, ... in the listed competitions; equal rows keep their order.
template <typename Row>
void rank_season_rows(int score_type_id, const std::vector<int>& competition_ids, std::vector<Row>& rows)
{
    struct Key
    {
        std::size_t row;
        int points;
        Place_counts places;
    };
    std::vector<Key> keys;
    keys.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        const auto pair = rows[i].total.points(score_type_id);
        keys.push_back({i, pair ? pair->first : 0, place_counts(rows[i].total, competition_ids)});
    }
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Key& a, const Key& b)
                     {
                         if (a.points != b.points)
                             return a.points > b.points;
                         return a.places > b.places;
                     });
    for (std::size_t k = 0; k < keys.size(); ++k)
    {
        Season_total& total = rows[keys[k].row].total;
        if (const auto pair = total.points(score_type_id))
            total.set_points(score_type_id, {pair->first, static_cast<int>(k) + 1});
    }
}

void rank_season_athletes(int score_type_id, const std::vector<int>& competition_ids,
                          std::vector<Season_athlete>& rows)
{
    rank_season_rows(score_type_id, competition_ids, rows);
}

void rank_season_nations(int score_type_id, const std::vector<int>& competition_ids,
                         std::vector<Season_nation>& rows)
{
    rank_season_rows(score_type_id, competition_ids, rows);
}

void rank_gender(const Season_statistics_filter& filter, std::vector<Season_athlete>& athletes,
                 std::vector<Season_nation>& nations)
{
    const auto competitions = [&](int score_type_id)
    {
        std::vector<int> ids;
        get_score_type_competition_ids(filter.season, filter.level_id, filter.age_class_id, score_type_id,
                                       &ids);
        return ids;
    };
    std::vector<int> athletes_score_type_ids;
    get_athletes_score_type_ids(filter.season, filter.level_id, filter.age_class_id,
                                &athletes_score_type_ids);
    for (const int score_type_id : athletes_score_type_ids)
        rank_season_athletes(score_type_id, competitions(score_type_id), athletes);
    std::vector<int> nations_score_type_ids;
    get_nations_score_type_ids(filter.season, filter.level_id, filter.age_class_id, &nations_score_type_ids);
    for (const int score_type_id : nations_score_type_ids)
        rank_season_nations(score_type_id, competitions(score_type_id), nations);
}

// Earlier start first; a race without a start date-time last.
bool starts_before(const Race& a, const Race& b)
{
    if (a.date_time.is_not_a_date_time() || b.date_time.is_not_a_date_time())
        return !a.date_time.is_not_a_date_time() && b.date_time.is_not_a_date_time();
    return a.date_time < b.date_time;
}

} // namespace

void get_season_statistics_impl(Kovra::SQLite::Database& database, const Season_statistics_filter& filter,
                                Season_statistics* statistics)
{
    get_season_statistics_impl(
        database, filter,
        [&database](const std::vector<int>& race_ids, std::vector<Race_details>* details)
        { get_races_details_impl(database, race_ids, details); },
        statistics);
}

void get_season_statistics_impl(Kovra::SQLite::Database& database, const Season_statistics_filter& filter,
                                const Races_details_reader& read_details, Season_statistics* statistics)
{
    Race_filter race_filter;
    get_level_ids(filter.season, filter.level_id, filter.age_class_id, &race_filter.level_ids);
    if (race_filter.level_ids.empty())
        return;
    race_filter.seasons = {filter.season};
    race_filter.age_class_ids = {filter.age_class_id};

    std::vector<Race> races;
    Races_statistics races_statistics;
    get_custom_races_impl(database, race_filter, &races, &races_statistics);
    std::stable_sort(races.begin(), races.end(), starts_before);
    for (const auto& race : races)
    {
        if (race.gender.id == Gender_id::men || race.gender.id == Gender_id::mixed)
            statistics->men_races.push_back(race);
        if (race.gender.id == Gender_id::women || race.gender.id == Gender_id::mixed)
            statistics->women_races.push_back(race);
    }

    const Brenvik::Season_key men{filter.season, filter.level_id, filter.age_class_id, Gender_id::men};
    Brenvik::accumulate_season_standings(men, statistics->men_races, read_details, &statistics->men_athletes,
                                         &statistics->men_nations);
    rank_gender(filter, statistics->men_athletes, statistics->men_nations);
    const Brenvik::Season_key women{filter.season, filter.level_id, filter.age_class_id, Gender_id::women};
    Brenvik::accumulate_season_standings(women, statistics->women_races, read_details,
                                         &statistics->women_athletes, &statistics->women_nations);
    rank_gender(filter, statistics->women_athletes, statistics->women_nations);
}
