#pragma once

// Short-hands for building race results in a fixture database.

#include <Brenvik/Testing/Fixture_database.h>
#include <Brenvik/Testing/Optional_printer.h>
#include <BrenvikLib/Ids.h>

#include <boost/date_time/posix_time/posix_time_io.hpp>
#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <boost/optional.hpp>

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace Result_cases
{

using boost::posix_time::time_duration;

inline time_duration sec(double seconds)
{
    return boost::posix_time::microseconds(
        static_cast<long long>(seconds * 1e6 + (seconds < 0 ? -0.5 : 0.5)));
}

// One loop: its time (empty: NULL) and misses (empty: NULL); course, range and shooting times follow
// from the loop time unless given.
struct Loop
{
    Loop(boost::optional<double> time = boost::none, boost::optional<int> misses = boost::none,
         boost::optional<double> range = boost::none, boost::optional<double> shooting = boost::none)
        : time(time), misses(misses), range(range), shooting(shooting)
    {
    }

    boost::optional<double> time;
    boost::optional<int> misses;
    boost::optional<double> range;
    boost::optional<double> shooting;
};

inline boost::optional<time_duration> optional_sec(const boost::optional<double>& seconds)
{
    if (!seconds)
        return boost::none;
    return sec(*seconds);
}

// Adds the entry's loops numbered from `first_number` on.
inline void add_loops(Brenvik::Testing::Fixture_database& db, int entry_id, const std::vector<Loop>& loops,
                      int first_number = 1)
{
    int number = first_number;
    for (const auto& loop : loops)
    {
        Brenvik::Testing::Loop_row row;
        row.number = number++;
        row.loop_time = optional_sec(loop.time);
        row.range_time = optional_sec(loop.range);
        row.shooting_time = optional_sec(loop.shooting);
        if (loop.time && loop.range)
            row.course_time = sec(*loop.time - *loop.range);
        else
            row.course_time = optional_sec(loop.time);
        row.misses = loop.misses;
        db.add_loop(entry_id, row);
    }
}

// An entry of `athlete_id` in `race_id` with a rank and its loops; returns the entry id.
inline int add_result(Brenvik::Testing::Fixture_database& db, int race_id, int athlete_id,
                      boost::optional<int> rank, const std::vector<Loop>& loops,
                      boost::optional<int> team_id = boost::none, int first_number = 1)
{
    Brenvik::Testing::Entry_row entry;
    entry.race_id = race_id;
    entry.athlete_id = athlete_id;
    entry.rank = rank;
    entry.team_id = team_id;
    const int entry_id = db.add_entry(entry);
    add_loops(db, entry_id, loops, first_number);
    return entry_id;
}

// One entry of a race made by add_race_of: its team (0: none), the number of its first loop, its loops
// and its rank.
struct Planned_entry
{
    int team;
    int first_number;
    std::vector<Loop> loops;
    boost::optional<int> rank;
};

// A race of that competition and gender in a new event of the season and level.
inline int add_race(Brenvik::Testing::Fixture_database& db, int competition_id,
                    int gender_id = BrenvikLib::Gender_id::men, int season = 2014,
                    int level_id = BrenvikLib::Level_id::world_cup, int day = 0)
{
    Brenvik::Testing::Event_row event;
    event.season = season;
    event.level_id = level_id;
    event.date = boost::gregorian::date(season - 1, 12, 1) + boost::gregorian::days(day);
    Brenvik::Testing::Race_row race;
    race.event_id = db.add_event(event);
    race.competition_id = competition_id;
    race.gender_id = gender_id;
    return db.add_race(race);
}

// A race of that competition with the entries, whose athletes are made in their order (so in ascending
// id), and whose teams in the order of their numbers (so in ascending id); returns the race id.
inline int add_race_of(Brenvik::Testing::Fixture_database& db, int competition_id,
                       const std::vector<Planned_entry>& entries)
{
    const int race = add_race(db, competition_id);
    std::map<int, int> teams;
    for (const Planned_entry& entry : entries)
        if (entry.team != 0)
            teams.emplace(entry.team, 0);
    for (auto& team : teams)
        team.second = db.add_team("Team " + std::to_string(team.first), db.default_nation_id());
    int count = 0;
    for (const Planned_entry& entry : entries)
    {
        const int athlete = db.add_athlete("Athlete", std::to_string(++count), db.default_nation_id());
        add_result(db, race, athlete, entry.rank, entry.loops,
                   entry.team == 0 ? boost::none : boost::optional<int>(teams.at(entry.team)),
                   entry.first_number);
    }
    return race;
}

} // namespace Result_cases
