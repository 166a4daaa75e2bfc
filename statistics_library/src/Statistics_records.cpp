/*
 * Counts race results for statistics. Ranks_statistics keeps one counter per distinct rank,
 * points-area flag and competition, and answers counts within rank bounds for all, non-team, team
 * or single competitions through one shared template. Shooting_counter sums hits and misses from
 * each stage's misses and shot count, and Shooting_statistics routes each stage to a prone or
 * standing counter and to the total.
 */
#include "BrenvikLib/Statistics_records.h"

#include "BrenvikLib/Scoring_rules.h"

namespace
{

bool passes_bounds(const Rank_count& entry, int from, int to)
{
    // A to of -2 asks only for entries in the points area, with no upper rank bound; any other
    // negative bound means no bound.
    constexpr int points_area_bound = -2;
    // An entry without a rank fails every numeric bound. Example: from 1, to 3 counts the ranks 1
    // to 3.
    if (from >= 0 && !(entry.rank && *entry.rank >= from))
        return false;
    if (to == points_area_bound)
        return entry.in_points_area;
    if (to >= 0)
        return entry.rank && *entry.rank <= to;
    return true;
}

} // namespace

Ranks_statistics::Ranks_statistics() = default;

void Ranks_statistics::add(const boost::optional<int>& rank, bool in_points_area, int competition_id)
{
    // Linear search, so a repeated rank, area and competition raises the existing count instead of
    // adding an entry.
    for (Rank_count& entry : counts)
    {
        if (entry.rank == rank && entry.in_points_area == in_points_area &&
            entry.competition_id == competition_id)
        {
            ++entry.count;
            return;
        }
    }
    counts.push_back(Rank_count{rank, in_points_area, competition_id, 1});
}

template <typename Select> int Ranks_statistics::count_if(int from, int to, Select select) const
{
    int total = 0;
    for (const Rank_count& entry : counts)
    {
        if (select(entry.competition_id) && passes_bounds(entry, from, to))
            total += entry.count;
    }
    return total;
}

int Ranks_statistics::total_count(int from, int to) const
{
    return count_if(from, to, [](int) { return true; });
}

int Ranks_statistics::no_team_count(int from, int to) const
{
    return count_if(from, to, [](int competition_id) { return !is_team(competition_id); });
}

int Ranks_statistics::team_count(int from, int to) const
{
    return count_if(from, to, [](int competition_id) { return is_team(competition_id); });
}

int Ranks_statistics::competition_count(int from, int to, int competition_id) const
{
    return count_if(from, to, [competition_id](int id) { return id == competition_id; });
}

Shooting_counter::Shooting_counter() = default;

void Shooting_counter::add(int competition_id, int stage_misses)
{
    const int shots = shooting_count(competition_id, stage_misses);
    // A negative shot count from the rules leaves the stage out entirely.
    if (shots < 0)
        return;
    misses += stage_misses;
    hits += shots - stage_misses;
}

boost::optional<double> Shooting_counter::percent() const
{
    const int shots = hits + misses;
    if (shots == 0)
        return boost::none;
    // Example: 17 hits and 3 misses make 20 shots, giving 85.0.
    return hits * 100.0 / shots;
}

Shooting_statistics::Shooting_statistics() = default;

void Shooting_statistics::add(int competition_id, int position, const boost::optional<int>& stage_misses)
{
    if (!stage_misses)
        return;
    if (position == shooting_position_prone)
        prone.add(competition_id, *stage_misses);
    else if (position == shooting_position_standing)
        standing.add(competition_id, *stage_misses);
    else
        return;
    // Only stages routed to prone or standing reach the total.
    total.add(competition_id, *stage_misses);
}

const Shooting_counter& Shooting_statistics::counter(int id) const
{
    switch (id)
    {
    case shooting_position_prone:
        return prone;
    case shooting_position_standing:
        return standing;
    case shooting_position_total:
        return total;
    default:
        // Unknown ids get the other counter, which add never fills.
        return other;
    }
}

Races_statistics::Races_statistics() = default;
Races_statistics::Races_statistics(const Races_statistics&) = default;
Races_statistics& Races_statistics::operator=(const Races_statistics&) = default;
Races_statistics::~Races_statistics() = default;
