#include "BrenvikLib/Scoring_rules.h"

#include "Points_tables.h"

#include <BrenvikLib/Ids.h>

#include <algorithm>
#include <array>

using namespace BrenvikLib;
using namespace Points_tables;

namespace
{

constexpr int not_counted = -1;

// The athletes' score types, and the nations' in the order the standings take them.
constexpr std::array<int, 5> athletes_score_type_ids{Score_type_id::total_score, Score_type_id::individual,
                                                     Score_type_id::sprint, Score_type_id::pursuit,
                                                     Score_type_id::mass_start};
constexpr std::array<int, 2> nations_score_type_ids{Score_type_id::nations_cup, Score_type_id::relay};

template <std::size_t N> int table_points(const std::array<int, N>& table, int rank)
{
    if (rank < 1 || rank > static_cast<int>(N))
        return 0;
    return table[static_cast<std::size_t>(rank - 1)];
}

// Places of the cup tables of the season: 25 up to 2000, 30 up to 2008, 40 from 2009.
int cup_places(int season)
{
    if (season <= 2000)
        return static_cast<int>(cup_points_25.size());
    if (season <= 2008)
        return static_cast<int>(cup_points_30.size());
    return static_cast<int>(cup_points_40.size());
}

int cup_points(int season, int rank)
{
    if (season <= 2000)
        return table_points(cup_points_25, rank);
    if (season <= 2008)
        return table_points(cup_points_30, rank);
    return table_points(cup_points_40, rank);
}

// The European Cup formula of 2008 over the number of starters.
int starters_formula_points(int rank, int starters)
{
    if (rank < 1 || rank > Status_rank::last_place)
        return 0;
    switch (rank)
    {
    case 1:
        return starters + 10;
    case 2:
        return starters + 5;
    case 3:
        return starters + 1;
    case 4:
        return starters - 2;
    default:
        return rank > starters ? 0 : starters - rank + 1;
    }
}

int european_cup_points(int season, int rank, int starters)
{
    if (season <= 2000)
        return table_points(cup_points_25, rank);
    if (season <= 2007)
        return table_points(cup_points_30, rank);
    if (season == 2008)
        return starters_formula_points(rank, starters);
    return table_points(cup_points_40, rank);
}

// The nations cup from an Individual or Sprint at the World Cup.
int world_cup_nation_points(int season, int rank)
{
    if (season <= 1999)
        return not_counted;
    if (season == 2000)
        return table_points(nation_points_125, rank);
    if (season <= 2008)
        return table_points(nation_points_130, rank);
    return table_points(nation_points_140, rank);
}

int world_cup_relay_points(int season, int score_type_id, int rank)
{
    if (score_type_id == Score_type_id::relay)
        return season <= 1999 ? not_counted : cup_points(season, rank);
    if (score_type_id != Score_type_id::nations_cup || season <= 2005)
        return not_counted;
    return season <= 2010 ? table_points(relay_nation_points_450, rank)
                          : table_points(relay_nation_points_420, rank);
}

int world_cup_points(int season, int score_type_id, int competition_id, int rank)
{
    const bool athletes = score_type_id == Score_type_id::total_score ||
                          score_type_id == discipline_score_type_id(competition_id);
    const bool nations_cup = score_type_id == Score_type_id::nations_cup;
    switch (competition_id)
    {
    case Competition_id::individual:
    case Competition_id::sprint:
        if (athletes)
            return cup_points(season, rank);
        return nations_cup ? world_cup_nation_points(season, rank) : not_counted;
    case Competition_id::pursuit:
        return athletes && season >= 1997 ? cup_points(season, rank) : not_counted;
    case Competition_id::mass_start:
        return athletes && season >= 1999 ? cup_points(season, rank) : not_counted;
    case Competition_id::relay:
        return world_cup_relay_points(season, score_type_id, rank);
    case Competition_id::mixed_relay:
        return nations_cup && season >= 2012 ? table_points(mixed_relay_nation_points_210, rank)
                                             : not_counted;
    default:
        return not_counted;
    }
}

int european_cup_points(int season, int score_type_id, int competition_id, int rank, int starters)
{
    const bool athletes = score_type_id == Score_type_id::total_score ||
                          score_type_id == discipline_score_type_id(competition_id);
    const bool nations_cup = score_type_id == Score_type_id::nations_cup;
    switch (competition_id)
    {
    case Competition_id::individual:
    case Competition_id::sprint:
        if (athletes)
            return european_cup_points(season, rank, starters);
        return nations_cup && season >= 2009 ? table_points(nation_points_140, rank) : not_counted;
    case Competition_id::pursuit:
        return athletes ? european_cup_points(season, rank, starters) : not_counted;
    case Competition_id::relay:
        return nations_cup && season >= 2013 ? table_points(relay_nation_points_420, rank) : not_counted;
    case Competition_id::mixed_relay:
        return nations_cup && season >= 2013 ? table_points(mixed_relay_nation_points_210, rank)
                                             : not_counted;
    default:
        return not_counted;
    }
}

bool counts_at_all(int season, int level_id, int age_class_id, int score_type_id, int competition_id)
{
    return points(season, level_id, age_class_id, score_type_id, competition_id, 1, 1) >= 0;
}

constexpr int first_competition_id = Competition_id::individual;
constexpr int last_competition_id = Competition_id::mixed_relay;

bool any_competition_counts(int season, int level_id, int age_class_id, int score_type_id)
{
    for (int competition_id = first_competition_id; competition_id <= last_competition_id; ++competition_id)
    {
        if (counts_at_all(season, level_id, age_class_id, score_type_id, competition_id))
            return true;
    }
    return false;
}

const Excluded_counts* excluded_table(int level_id, int age_class_id)
{
    if (level_id == Level_id::world_cup)
        return &excluded_world_cup;
    if (level_id == Level_id::european_cup && age_class_id == Age_class_id::senior)
        return &excluded_european_cup_seniors;
    if (level_id == Level_id::european_cup && age_class_id == Age_class_id::junior)
        return &excluded_european_cup_juniors;
    return nullptr;
}

} // namespace

int points(int season, int level_id, int age_class_id, int score_type_id, int competition_id, int rank,
           int starters)
{
    if (level_id == Level_id::world_cup)
        return world_cup_points(season, score_type_id, competition_id, rank);
    if (level_id == Level_id::european_cup)
        return european_cup_points(season, score_type_id, competition_id, rank, starters);
    return not_counted;
}

bool in_points_area(int season, int level_id, int age_class_id, int competition_id, int rank)
{
    if (rank < 1 || rank > Status_rank::last_place)
        return false;
    switch (level_id)
    {
    case Level_id::olympic_games:
    case Level_id::world_championship:
    case Level_id::world_cup:
        return rank <= cup_places(season);
    case Level_id::european_championship:
    case Level_id::european_cup:
        return season == 2008 || rank <= cup_places(season);
    default:
        return false;
    }
}

int excluded(int season, int level_id, int age_class_id, int score_type_id, int gender_id)
{
    if (season == 2000 && level_id == Level_id::world_cup && age_class_id == Age_class_id::senior &&
        score_type_id == Score_type_id::relay && gender_id == Gender_id::men)
        return 2;
    const Excluded_counts* table = excluded_table(level_id, age_class_id);
    if (table == nullptr || score_type_id < 1 || score_type_id > static_cast<int>(table->size()))
        return 0;
    const int index = std::clamp(season, first_excluded_season, last_excluded_season) - first_excluded_season;
    return (*table)[static_cast<std::size_t>(score_type_id - 1)][static_cast<std::size_t>(index)];
}

bool is_team(int competition_id)
{
    return competition_id == Competition_id::relay || competition_id == Competition_id::mixed_relay;
}

bool has_start_time_gap(int competition_id)
{
    return competition_id == Competition_id::pursuit;
}

int shooting_position_id(int competition_id, int loop)
{
    if (competition_id < 1 || competition_id > static_cast<int>(shooting_positions.size()) || loop < 1)
        return shooting_position_unknown;
    const Positions& positions = shooting_positions[static_cast<std::size_t>(competition_id - 1)];
    return positions.loops[static_cast<std::size_t>((loop - 1) % positions.length)];
}

int shooting_count(int competition_id, int misses)
{
    switch (competition_id)
    {
    case Competition_id::individual:
    case Competition_id::sprint:
    case Competition_id::pursuit:
    case Competition_id::mass_start:
    case 7:
    case 8:
        return 5;
    case Competition_id::relay:
    case Competition_id::mixed_relay:
        return std::min(misses + 5, 8);
    default:
        return -1;
    }
}

std::pair<boost::optional<int>, boost::optional<int>> shooting_penalty_extra(int competition_id, int shots,
                                                                             int misses)
{
    switch (competition_id)
    {
    case Competition_id::individual:
    case Competition_id::sprint:
    case Competition_id::pursuit:
    case Competition_id::mass_start:
    case 7:
    case 8:
        return {misses, boost::none};
    case Competition_id::relay:
    case Competition_id::mixed_relay:
        return {misses - shots + 5, shots - 5};
    default:
        return {boost::none, boost::none};
    }
}

void get_all_competition_ids(std::vector<int>* ids)
{
    *ids = {Competition_id::individual, Competition_id::sprint, Competition_id::pursuit,
            Competition_id::mass_start, Competition_id::relay,  Competition_id::mixed_relay};
}

void get_all_score_type_ids(std::vector<int>* ids)
{
    get_all_athletes_score_type_ids(ids);
    ids->push_back(Score_type_id::relay);
    ids->push_back(Score_type_id::nations_cup);
}

void get_all_athletes_score_type_ids(std::vector<int>* ids)
{
    ids->assign(athletes_score_type_ids.begin(), athletes_score_type_ids.end());
}

void get_all_nations_score_type_ids(std::vector<int>* ids)
{
    ids->assign(nations_score_type_ids.begin(), nations_score_type_ids.end());
}

void get_score_type_ids(int season, int level_id, int age_class_id, std::vector<int>* ids)
{
    for (int score_type_id = Score_type_id::total_score; score_type_id <= Score_type_id::nations_cup;
         ++score_type_id)
    {
        if (any_competition_counts(season, level_id, age_class_id, score_type_id))
            ids->push_back(score_type_id);
    }
}

void get_athletes_score_type_ids(int season, int level_id, int age_class_id, std::vector<int>* ids)
{
    for (const int score_type_id : athletes_score_type_ids)
    {
        if (any_competition_counts(season, level_id, age_class_id, score_type_id))
            ids->push_back(score_type_id);
    }
}

void get_nations_score_type_ids(int season, int level_id, int age_class_id, std::vector<int>* ids)
{
    for (const int score_type_id : nations_score_type_ids)
    {
        if (any_competition_counts(season, level_id, age_class_id, score_type_id))
            ids->push_back(score_type_id);
    }
}

void get_score_type_competition_ids(int season, int level_id, int age_class_id, int score_type_id,
                                    std::vector<int>* ids)
{
    for (int competition_id = first_competition_id; competition_id <= last_competition_id; ++competition_id)
    {
        if (counts_at_all(season, level_id, age_class_id, score_type_id, competition_id))
            ids->push_back(competition_id);
    }
}

void get_level_ids(int season, int level_id, int age_class_id, std::vector<int>* ids)
{
    if (level_id == Level_id::world_cup && age_class_id == Age_class_id::senior)
    {
        if (season >= 1995 && season <= 2013)
            ids->push_back(Level_id::olympic_games);
        if (season >= 1994)
            ids->push_back(Level_id::world_championship);
        ids->push_back(Level_id::world_cup);
    }
    else if (level_id == Level_id::european_cup && season >= 2003 &&
             (age_class_id == Age_class_id::senior || age_class_id == Age_class_id::junior))
    {
        if (season <= 2008)
            ids->push_back(Level_id::european_championship);
        ids->push_back(Level_id::european_cup);
    }
}
