/*
 * Sums each season score type over a row's races, leaving out as many of the lowest results as the
 * scoring rules strike. set_athlete_totals and set_nation_totals get the score types and strike
 * counts for a season key, call season_score_total once per type and store each sum in the row's
 * total. season_score_total marks the struck races through strike, which for the nations cup also
 * removes athletes from the total's athlete list. Up to 1998, when the athletes' first score type
 * is the overall score, the overall is not counted from races but built afterwards as the sum of
 * the discipline totals.
 */
#include "Season_standings.h"

#include <BrenvikLib/Ids.h>
#include <BrenvikLib/Scoring_rules.h>

#include <algorithm>

namespace Brenvik
{

using namespace BrenvikLib;

namespace
{

// A race counts when its score type list names the type. For the nations cup with an individual or
// team selection, the race's competition must also be a team or a non-team one to match the
// selection.
bool takes_part(const Season_races_info& info, std::size_t race, int score_type_id, Race_selection selection)
{
    const auto& counting = info.score_type_ids[race];
    if (std::find(counting.begin(), counting.end(), score_type_id) == counting.end())
        return false;
    if (score_type_id != Score_type_id::nations_cup || selection == Race_selection::all)
        return true;
    return is_team(info.competition_ids[race]) == (selection == Race_selection::team);
}

// The race keeps its points but they are flagged as not counted; a race without points for the
// type has nothing flagged. For the nations cup, the race's athletes also leave the total's
// athlete list.
void strike(Season_race& race, Season_total& total, int score_type_id)
{
    if (const auto pair = race.points(score_type_id))
        race.set_points(score_type_id, {pair->first, false});
    if (score_type_id == Score_type_id::nations_cup)
        for (const auto& athlete : race.nc_athletes())
            total.remove_nc_athlete(boost::get<0>(athlete), boost::get<1>(athlete));
}

// Whether the seasons' overall score (1) is built from the discipline scores: up to 1998, when the
// athletes' score types start with it.
bool overall_from_disciplines(const Season_key& key, const std::vector<int>& score_type_ids)
{
    return key.season <= 1998 && !score_type_ids.empty() &&
           score_type_ids.front() == Score_type_id::total_score;
}

} // namespace

// Returns the points of the races taking part, less the strike_count lowest of them, and marks
// those left out as struck in the races and the total.
int season_score_total(std::vector<Season_race>& races, Season_total& total, int score_type_id,
                       Race_selection selection, int strike_count, const Season_races_info& info)
{
    struct Result
    {
        std::size_t race;
        bool taking_part;
        int points;
    };
    std::vector<Result> results;
    results.reserve(races.size());
    for (std::size_t i = 0; i < races.size(); ++i)
    {
        const auto pair = races[i].points(score_type_id);
        // A race without points for the type counts 0 but can still take part, so it is among the
        // first to be struck.
        results.push_back({i, takes_part(info, i, score_type_id, selection), pair ? pair->first : 0});
    }
    // The stable sort puts taking-part races first, highest points first; equal points keep race
    // order, so among tied races the later ones are struck first.
    std::stable_sort(results.begin(), results.end(),
                     [](const Result& a, const Result& b)
                     {
                         if (a.taking_part != b.taking_part)
                             return a.taking_part;
                         return a.points > b.points;
                     });
    const auto taking_part = static_cast<std::size_t>(
        std::count_if(results.begin(), results.end(), [](const Result& r) { return r.taking_part; }));
    // Example: points 50, 30, 80, 40, all taking part, strike_count 1: sorted 80, 50, 40, 30,
    // counted 3, sum 170, and the race with 30 is struck. A strike_count at or above the number
    // taking part gives counted 0 and strikes them all; zero or negative strikes nothing.
    const std::size_t counted =
        strike_count > 0 ? taking_part - std::min<std::size_t>(taking_part, strike_count) : taking_part;
    int sum = 0;
    // Races not taking part sort behind taking_part and are neither summed nor struck.
    for (std::size_t k = 0; k < taking_part; ++k)
    {
        if (k < counted)
            sum += results[k].points;
        else
            strike(races[results[k].race], total, score_type_id);
    }
    return sum;
}

void set_athlete_totals(const Season_key& key, const Season_races_info& info, Season_athlete& row)
{
    std::vector<int> score_type_ids;
    get_athletes_score_type_ids(key.season, key.level_id, key.age_class_id, &score_type_ids);
    const bool from_disciplines = overall_from_disciplines(key, score_type_ids);
    // Starting at index 1 skips the overall score, which is built from the discipline totals
    // below.
    for (std::size_t k = from_disciplines ? 1 : 0; k < score_type_ids.size(); ++k)
    {
        const int score_type_id = score_type_ids[k];
        const int strike_count =
            excluded(key.season, key.level_id, key.age_class_id, score_type_id, key.gender_id);
        const int sum =
            season_score_total(row.races, row.total, score_type_id, Race_selection::all, strike_count, info);
        row.total.set_points(score_type_id, {sum, -1});
    }
    if (!from_disciplines)
        return;
    int overall = 0;
    for (std::size_t k = 1; k < score_type_ids.size(); ++k)
    {
        const int score_type_id = score_type_ids[k];
        // Each race's overall entry takes the second part of the discipline entry, so with several
        // disciplines the last one in score type order wins.
        for (auto& race : row.races)
        {
            const auto overall_pair = race.points(Score_type_id::total_score);
            const auto discipline_pair = race.points(score_type_id);
            if (overall_pair && discipline_pair)
                race.set_points(Score_type_id::total_score, {overall_pair->first, discipline_pair->second});
        }
        // Every discipline total was set by the first loop, so the points are there to
        // dereference.
        overall += row.total.points(score_type_id)->first;
    }
    row.total.set_points(Score_type_id::total_score, {overall, -1});
}

void set_nation_totals(const Season_key& key, const Season_races_info& info, Season_nation& row)
{
    std::vector<int> score_type_ids;
    get_nations_score_type_ids(key.season, key.level_id, key.age_class_id, &score_type_ids);
    for (const int score_type_id : score_type_ids)
    {
        const int strike_count =
            excluded(key.season, key.level_id, key.age_class_id, score_type_id, key.gender_id);
        int sum = 0;
        // Except from 2012 on in the European Cup, nations-cup points are summed separately over
        // individual and team races, each part striking its own strike_count lowest.
        if (score_type_id != Score_type_id::nations_cup ||
            (key.season >= 2012 && key.level_id == Level_id::european_cup))
            sum = season_score_total(row.races, row.total, score_type_id, Race_selection::all, strike_count,
                                     info);
        else
            sum = season_score_total(row.races, row.total, score_type_id, Race_selection::individual,
                                     strike_count, info) +
                  season_score_total(row.races, row.total, score_type_id, Race_selection::team, strike_count,
                                     info);
        row.total.set_points(score_type_id, {sum, -1});
        // Sorted after the strikes, which may have removed athletes from the list.
        if (score_type_id == Score_type_id::nations_cup)
            row.total.sort_nc_athletes();
    }
}

} // namespace Brenvik
