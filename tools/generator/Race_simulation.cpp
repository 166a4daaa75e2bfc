/*
 * Turns a race plan and its starters or relay teams into result entries, drawing every time, miss
 * and status from the shared Random. individual and relay each draw one condition for the race and
 * build loops through run_loop, which calls shoot for every loop that has shooting. They then thin
 * the recorded data with apply_quality and give ranks through rank_by_finish, either directly or
 * by way of rank_teams. All draws come from one sequence, so adding, removing or reordering a draw
 * changes every later result for the same seed.
 */
#include "Race_simulation.h"

#include "Calendar.h"

#include <BrenvikLib/Ids.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace Brenvik
{
namespace Generator
{

using namespace BrenvikLib;

namespace
{

double kilometres(int distance_id)
{
    // Kilometres for each distance_id. The array is indexed without a bounds check, so distance_id
    // must lie in 0 to 11.
    static const double values[] = {0, 20, 15, 12.5, 10, 7.5, 6, 7.5, 6, 6, 7.5, 6};
    return values[distance_id];
}

int tenths(double seconds)
{
    // Rounds to the nearest tenth: 27.34 s gives 273 and 27.36 s gives 274.
    return static_cast<int>(std::lround(seconds * 10));
}

int sum_loops(const std::vector<Loop>& loops)
{
    int sum = 0;
    for (const auto& loop : loops)
        sum += loop.loop_time.value_or(0);
    return sum;
}

// Ranks teams by the finish time of their first member's row and gives every member that rank.
void rank_teams(const std::vector<std::pair<std::size_t, std::size_t>>& ranges, std::vector<Entry>* entries)
{
    // Copies of each team's first row are ranked on their own, so ranks count teams and not
    // members. A first row that already carries a status keeps it and passes it on to its team.
    std::vector<Entry> heads;
    for (const auto& range : ranges)
        heads.push_back((*entries)[range.first]);
    rank_by_finish(&heads);
    for (std::size_t t = 0; t < ranges.size(); ++t)
        for (std::size_t i = ranges[t].first; i < ranges[t].second; ++i)
            (*entries)[i].rank = heads[t].rank;
}

} // namespace

const std::vector<int>& shooting_positions(int competition_id)
{
    // Position 3 has no shooting. The individual's five loops therefore shoot four times, and the
    // default three loops shoot twice.
    static const std::vector<int> individual = {1, 2, 1, 2, 3};
    static const std::vector<int> three = {1, 2, 3};
    static const std::vector<int> five = {1, 1, 2, 2, 3};
    switch (competition_id)
    {
    case Competition_id::individual:
        return individual;
    case Competition_id::pursuit:
    case Competition_id::mass_start:
        return five;
    default:
        return three;
    }
}

void rank_by_finish(std::vector<Entry>* entries)
{
    // Entries that already have a rank, the statuses, are left out, both as times to beat and as
    // entries to rank.
    std::vector<int> finishes;
    for (const auto& entry : *entries)
        if (entry.finish_time && !entry.rank)
            finishes.push_back(*entry.finish_time);
    // With the times sorted, lower_bound counts the strictly faster times: finishes of 500, 500
    // and 520 give ranks 1, 1 and 3.
    std::sort(finishes.begin(), finishes.end());
    for (auto& entry : *entries)
        if (entry.finish_time && !entry.rank)
            entry.rank =
                1 + static_cast<int>(std::lower_bound(finishes.begin(), finishes.end(), *entry.finish_time) -
                                     finishes.begin());
}

Race_simulator::Race_simulator(const Roster& roster, Random& random) : roster_(roster), random_(random) {}

Race_simulator::Shooting Race_simulator::shoot(const Athlete& athlete, int position, bool relay)
{
    Shooting result;
    // Standing (position 2) lowers the hit chance by 0.07, and each of the five shots is drawn on
    // its own.
    const double hit = athlete.accuracy - (position == 2 ? 0.07 : 0.0);
    for (int shot = 0; shot < 5; ++shot)
        if (!random_.chance(hit))
            ++result.misses;
    // In relays, up to three misses are made up with extra rounds of 7.5 s each, and only the rest
    // become penalty loops. Four misses give 22.5 s more shooting time and one penalty loop.
    // Outside relays, every miss is a penalty loop.
    const int extra_rounds = relay ? std::min(result.misses, 3) : 0;
    result.penalty_loops = relay ? std::max(0, result.misses - 3) : result.misses;
    // Prone starts from a 27 s base and standing from 24 s, scaled by the athlete's shooting speed
    // and by a noise factor that cannot drop below 0.7.
    const double base = position == 1 ? 27.0 : 24.0;
    result.shooting_time =
        tenths(base * athlete.shooting_speed * std::max(0.7, random_.normal(1.0, 0.07)) + extra_rounds * 7.5);
    return result;
}

Loop Race_simulator::run_loop(int number, int position, double km, double speed, const Athlete& athlete,
                              bool relay, int* penalty_minutes)
{
    Loop loop;
    loop.number = number;
    // Seconds per kilometre before scaling. At speed 1.0 and condition 1.0, a 2.5 km loop for men
    // takes 352.5 s, or 3525 tenths, before noise.
    const double base = athlete.gender_id == Gender_id::men ? 141.0 : 156.0;
    int course = tenths(km * base * speed * condition_ * random_.normal(1.0, 0.012));
    // A loop with no shooting has only a course time.
    if (position == 3)
    {
        loop.course_time = course;
        loop.loop_time = course;
        return loop;
    }
    const Shooting shooting = shoot(athlete, position, relay);
    // In the individual, each miss adds a minute to the finish later on, so the course time
    // carries no penalty. Otherwise each penalty loop adds 23 s scaled by speed.
    if (penalty_minutes)
        *penalty_minutes += shooting.misses;
    else
        course += tenths(shooting.penalty_loops * 23.0 * speed);
    // The range time is the shooting time plus an extra time drawn around 13.5 s and held to at
    // least 10 s.
    const int range = shooting.shooting_time + tenths(std::max(10.0, random_.normal(13.5, 0.8)));
    loop.course_time = course;
    loop.range_time = range;
    loop.shooting_time = shooting.shooting_time;
    loop.misses = shooting.misses;
    loop.loop_time = course + range;
    return loop;
}

void Race_simulator::apply_quality(const Data_quality& quality, std::vector<Loop>* loops)
{
    // Quality only clears fields. The two chance draws below are made for every non-empty loop
    // list whatever the flags are, so the random sequence does not depend on the quality settings.
    for (auto& loop : *loops)
    {
        // Without split times the shooting time is cleared as well, since it is part of the range
        // time.
        if (!quality.split_times)
        {
            loop.course_time.reset();
            loop.range_time.reset();
        }
        if (!quality.split_times || !quality.shooting_times)
            loop.shooting_time.reset();
        if (!quality.misses)
            loop.misses.reset();
    }
    // Now and then one loop of an entry was not measured at all.
    if (!loops->empty() && random_.chance(0.004))
    {
        // The blanked loop is picked uniformly and keeps its misses. The separate 0.4% draw below
        // can still drop the first loop's misses.
        auto& loop =
            (*loops)[static_cast<std::size_t>(random_.uniform(0, static_cast<int>(loops->size()) - 1))];
        loop.loop_time.reset();
        loop.course_time.reset();
        loop.range_time.reset();
        loop.shooting_time.reset();
    }
    if (!loops->empty() && random_.chance(0.004))
        (*loops)[0].misses.reset();
}

std::vector<Entry> Race_simulator::individual(const Race_plan& race, int season,
                                              const std::vector<Starter>& starters,
                                              const Data_quality& quality)
{
    // One condition per race scales every course time. It is drawn around 1.0 and held to at least
    // 0.9.
    condition_ = std::max(0.9, random_.normal(1.0, 0.03));
    const auto& positions = shooting_positions(race.competition_id);
    const int loop_count = static_cast<int>(positions.size());
    // The distance is split evenly over the loops: 10 km over three loops gives about 3.33 km
    // each.
    const double km = kilometres(race.distance_id) / loop_count;
    const bool chase =
        race.competition_id == Competition_id::pursuit || race.competition_id == Competition_id::mass_start;
    std::vector<Entry> entries;
    for (const auto& starter : starters)
    {
        Entry entry;
        entry.athlete = starter.athlete;
        entry.nation = starter.nation;
        entry.bib = starter.bib;
        entry.start_time = starter.start_time;
        // Speed multiplies course times, so the 0.99 for pursuit and mass start makes them 1%
        // shorter.
        const double speed = roster_.speed(*starter.athlete, season) * (chase ? 0.99 : 1.0);
        // One draw decides the status: below 0.006 DNS, below 0.016 DNF, below 0.018 DSQ, below
        // 0.03 lapped (pursuit only), otherwise classified.
        const double status = random_.real();
        if (status < 0.006)
        {
            // A non-starter gets one empty loop and skips all loop draws, which shifts the
            // sequence seen by every later starter.
            entry.rank = Status_rank::dns;
            entry.loops.push_back(Loop());
            entries.push_back(entry);
            continue;
        }
        int penalty_minutes = 0;
        // Every other starter skis all loops, even loops that are cut away later. Only the
        // individual passes a counter for penalty minutes.
        for (int n = 1; n <= loop_count; ++n)
            entry.loops.push_back(
                run_loop(n, positions[n - 1], km, speed, *starter.athlete, false,
                         race.competition_id == Competition_id::individual ? &penalty_minutes : nullptr));
        // The finish is the start plus the loops plus 600 tenths per penalty minute. A start of 0,
        // loops of 15000 and two misses in the individual give 16200.
        const int finish = entry.start_time.value_or(0) + sum_loops(entry.loops) + penalty_minutes * 600;
        if (status < 0.016)
        {
            entry.rank = Status_rank::dnf;
            // A DNF keeps 1 to loop_count − 1 loops. loop_count is at least 3 here, so this range
            // is never empty.
            entry.loops.resize(static_cast<std::size_t>(random_.uniform(1, loop_count - 1)));
        }
        else if (status < 0.018)
        {
            entry.rank = Status_rank::dsq;
        }
        else if (race.competition_id == Competition_id::pursuit && status < 0.03)
        {
            entry.rank = Status_rank::lap;
            // A lapped pursuit entry keeps 2 to loop_count − 1 of its loops.
            entry.loops.resize(static_cast<std::size_t>(random_.uniform(2, loop_count - 1)));
        }
        else
        {
            entry.finish_time = finish;
        }
        // Quality is applied after the finish is computed, so blanked loops never change the
        // finish time.
        apply_quality(quality, &entry.loops);
        entries.push_back(entry);
    }
    rank_by_finish(&entries);
    return entries;
}

void Race_simulator::lap_teams_far_behind(const std::vector<std::pair<std::size_t, std::size_t>>& team_ranges,
                                          std::vector<Entry>* entries)
{
    // best is 0 until the first finish is seen.
    int best = 0;
    for (const auto& entry : *entries)
        if (entry.finish_time && (best == 0 || *entry.finish_time < best))
            best = *entry.finish_time;
    for (const auto& range : team_ranges)
    {
        const auto& finish = (*entries)[range.first].finish_time;
        // A team at or above 110% of the best finish is lapped: with a best of 45000 tenths, that
        // means 49500 or more. All members carry the same finish, so the team's first row stands
        // for the whole team.
        if (!finish || *finish < best * 1.1)
            continue;
        // Every member loses its finish and gets the lapped status. The last member's loops are
        // then cut to one or two.
        for (std::size_t i = range.first; i < range.second; ++i)
        {
            (*entries)[i].finish_time.reset();
            (*entries)[i].rank = Status_rank::lap;
        }
        (*entries)[range.second - 1].loops.resize(static_cast<std::size_t>(random_.uniform(1, 2)));
    }
}

std::vector<Entry> Race_simulator::relay(const Race_plan& race, int season,
                                         const std::vector<Relay_team>& teams, const Data_quality& quality)
{
    condition_ = std::max(0.9, random_.normal(1.0, 0.03));
    const bool mixed = race.competition_id == Competition_id::mixed_relay;
    // In a mixed relay, leg length depends on each member's gender: 6 km for women and 7.5 km
    // otherwise. Other relays use the race's distance for every leg. Each leg is three loops.
    const double leg_km = mixed ? 0.0 : kilometres(race.distance_id);
    std::vector<Entry> entries;
    std::vector<std::pair<std::size_t, std::size_t>> team_ranges;
    for (const auto& team : teams)
    {
        if (team.members.empty())
            continue;
        const std::size_t first = entries.size();
        const double status = random_.real();
        // With probability 0.012 a team stops at a random leg; -1 means the team goes on to the
        // finish.
        const int stop_leg =
            status < 0.012 ? random_.uniform(0, static_cast<int>(team.members.size()) - 1) : -1;
        int finish = 0;
        for (std::size_t leg = 0; leg < team.members.size(); ++leg)
        {
            const Athlete& athlete = *team.members[leg];
            const double km = (mixed ? (athlete.gender_id == Gender_id::women ? 6.0 : 7.5) : leg_km) / 3;
            const double speed = roster_.speed(athlete, season) * 0.99;
            Entry entry;
            entry.athlete = &athlete;
            entry.nation = team.nation;
            entry.team_id = team.team_id;
            entry.bib = team.bib;
            // Positions 1, 2 and 3 give prone, standing and a final loop without shooting. Loop
            // numbers continue across legs, so the second leg has loops 4 to 6.
            for (int n = 1; n <= 3; ++n)
                entry.loops.push_back(
                    run_loop(static_cast<int>(leg) * 3 + n, n, km, speed, athlete, true, nullptr));
            // The team's finish is the running sum of all legs' loops; relays carry no start time.
            finish += sum_loops(entry.loops);
            // The member who stops keeps one or two loops, and the members after it get no row at
            // all.
            if (static_cast<int>(leg) == stop_leg)
            {
                entry.loops.resize(static_cast<std::size_t>(random_.uniform(1, 2)));
                entries.push_back(entry);
                break;
            }
            entries.push_back(entry);
        }
        const std::size_t last = entries.size();
        for (std::size_t i = first; i < last; ++i)
        {
            // Status draws from 0.012 up to 0.015 disqualify the team. All rows of a team share
            // one status or one finish.
            if (stop_leg >= 0)
                entries[i].rank = Status_rank::dnf;
            else if (status < 0.015)
                entries[i].rank = Status_rank::dsq;
            else
                entries[i].finish_time = finish;
        }
        team_ranges.emplace_back(first, last);
    }
    // Lapping runs before apply_quality and rank_teams. Lapped teams are therefore kept out of the
    // ranking, and their cut loops are thinned like any others.
    lap_teams_far_behind(team_ranges, &entries);
    for (auto& entry : entries)
        apply_quality(quality, &entry.loops);
    rank_teams(team_ranges, &entries);
    return entries;
}

} // namespace Generator
} // namespace Brenvik
