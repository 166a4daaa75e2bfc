#include "BrenvikLib/Scoring_rules.h"

#include "Points_tables.h"

#include <algorithm>

using namespace Points_tables;

namespace
{

constexpr int not_counted = -1;
constexpr int last_place_rank = 1000; // ranks above are statuses (DSQ, LAP, DNF, DNS)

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
    if (rank < 1 || rank > last_place_rank)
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

// Score type 7 from an Individual or Sprint at the World Cup.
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
    if (score_type_id == 6)
        return season <= 1999 ? not_counted : cup_points(season, rank);
    if (score_type_id != 7 || season <= 2005)
        return not_counted;
    return season <= 2010 ? table_points(relay_nation_points_450, rank)
                          : table_points(relay_nation_points_420, rank);
}

int world_cup_points(int season, int score_type_id, int competition_id, int rank)
{
    const bool overall = score_type_id == 1;
    switch (competition_id)
    {
    case 1:
    case 2:
        if (overall || score_type_id == competition_id + 1)
            return cup_points(season, rank);
        return score_type_id == 7 ? world_cup_nation_points(season, rank) : not_counted;
    case 3:
        return (overall || score_type_id == 4) && season >= 1997 ? cup_points(season, rank) : not_counted;
    case 4:
        return (overall || score_type_id == 5) && season >= 1999 ? cup_points(season, rank) : not_counted;
    case 5:
        return world_cup_relay_points(season, score_type_id, rank);
    case 6:
        return score_type_id == 7 && season >= 2012 ? table_points(mixed_relay_nation_points_210, rank)
                                                    : not_counted;
    default:
        return not_counted;
    }
}

int european_cup_points(int season, int score_type_id, int competition_id, int rank, int starters)
{
    const bool overall = score_type_id == 1;
    switch (competition_id)
    {
    case 1:
    case 2:
        if (overall || score_type_id == competition_id + 1)
            return european_cup_points(season, rank, starters);
        return score_type_id == 7 && season >= 2009 ? table_points(nation_points_140, rank) : not_counted;
    case 3:
        return overall || score_type_id == 4 ? european_cup_points(season, rank, starters) : not_counted;
    case 5:
        return score_type_id == 7 && season >= 2013 ? table_points(relay_nation_points_420, rank)
                                                    : not_counted;
    case 6:
        return score_type_id == 7 && season >= 2013 ? table_points(mixed_relay_nation_points_210, rank)
                                                    : not_counted;
    default:
        return not_counted;
    }
}

bool counts_at_all(int season, int level_id, int age_class_id, int score_type_id, int competition_id)
{
    return points(season, level_id, age_class_id, score_type_id, competition_id, 1, 1) >= 0;
}

constexpr int first_competition_id = 1;
constexpr int last_competition_id = 6;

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
    if (level_id == 3)
        return &excluded_world_cup;
    if (level_id == 5 && age_class_id == 1)
        return &excluded_european_cup_seniors;
    if (level_id == 5 && age_class_id == 2)
        return &excluded_european_cup_juniors;
    return nullptr;
}

} // namespace

int points(int season, int level_id, int age_class_id, int score_type_id, int competition_id, int rank,
           int starters)
{
    if (level_id == 3)
        return world_cup_points(season, score_type_id, competition_id, rank);
    if (level_id == 5)
        return european_cup_points(season, score_type_id, competition_id, rank, starters);
    return not_counted;
}

bool in_points_area(int season, int level_id, int age_class_id, int competition_id, int rank)
{
    if (rank < 1 || rank > last_place_rank)
        return false;
    switch (level_id)
    {
    case 1:
    case 2:
    case 3:
        return rank <= cup_places(season);
    case 4:
    case 5:
        return season == 2008 || rank <= cup_places(season);
    default:
        return false;
    }
}

int excluded(int season, int level_id, int age_class_id, int score_type_id, int gender_id)
{
    if (season == 2000 && level_id == 3 && age_class_id == 1 && score_type_id == 6 && gender_id == 1)
        return 2;
    const Excluded_counts* table = excluded_table(level_id, age_class_id);
    if (table == nullptr || score_type_id < 1 || score_type_id > static_cast<int>(table->size()))
        return 0;
    const int index = std::clamp(season, first_excluded_season, last_excluded_season) - first_excluded_season;
    return (*table)[static_cast<std::size_t>(score_type_id - 1)][static_cast<std::size_t>(index)];
}

bool is_team(int competition_id)
{
    return competition_id == 5 || competition_id == 6;
}

bool has_start_time_gap(int competition_id)
{
    return competition_id == 3;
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
    case 1:
    case 2:
    case 3:
    case 4:
    case 7:
    case 8:
        return 5;
    case 5:
    case 6:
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
    case 1:
    case 2:
    case 3:
    case 4:
    case 7:
    case 8:
        return {misses, boost::none};
    case 5:
    case 6:
        return {misses - shots + 5, shots - 5};
    default:
        return {boost::none, boost::none};
    }
}

void get_all_competition_ids(std::vector<int>* ids)
{
    *ids = {1, 2, 3, 4, 5, 6};
}

void get_all_score_type_ids(std::vector<int>* ids)
{
    *ids = {1, 2, 3, 4, 5, 6, 7};
}

void get_all_athletes_score_type_ids(std::vector<int>* ids)
{
    *ids = {1, 2, 3, 4, 5};
}

void get_all_nations_score_type_ids(std::vector<int>* ids)
{
    *ids = {7, 6};
}

void get_score_type_ids(int season, int level_id, int age_class_id, std::vector<int>* ids)
{
    for (int score_type_id = 1; score_type_id <= 7; ++score_type_id)
    {
        if (any_competition_counts(season, level_id, age_class_id, score_type_id))
            ids->push_back(score_type_id);
    }
}

void get_athletes_score_type_ids(int season, int level_id, int age_class_id, std::vector<int>* ids)
{
    for (int score_type_id : {1, 2, 3, 4, 5})
    {
        if (any_competition_counts(season, level_id, age_class_id, score_type_id))
            ids->push_back(score_type_id);
    }
}

void get_nations_score_type_ids(int season, int level_id, int age_class_id, std::vector<int>* ids)
{
    for (int score_type_id : {7, 6})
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
    if (level_id == 3 && age_class_id == 1)
    {
        if (season >= 1995 && season <= 2013)
            ids->push_back(1);
        if (season >= 1994)
            ids->push_back(2);
        ids->push_back(3);
    }
    else if (level_id == 5 && season >= 2003 && (age_class_id == 1 || age_class_id == 2))
    {
        if (season <= 2008)
            ids->push_back(4);
        ids->push_back(5);
    }
}
