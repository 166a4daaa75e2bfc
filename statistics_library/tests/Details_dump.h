/*
 * Renders race details as text for tests. Each field is written as name=value followed by a space,
 * with '-' for an absent value, so a search such as " course=- " or "course_rank=1/" finds exactly
 * one field. put_totals and put_loops write one line per block, and put_athlete writes one line of
 * person and entry fields, then that athlete's loops and totals. dump writes the shooting
 * positions and the start-gap flag, then the individual athletes, then each team with its own
 * line, loops, members and totals.
 */
#pragma once

// Every field of race details as text, so that two records compare as strings and a difference shows
// where it is.

#include <BrenvikLib/Race_details.h>

#include <boost/date_time/gregorian/gregorian_io.hpp>
#include <boost/date_time/posix_time/posix_time_io.hpp>

#include <sstream>
#include <string>

namespace Details_dump
{

// Any boost::optional is written with its value's own stream operator, so T must be streamable.
template <typename T> void put(std::ostream& out, const char* name, const boost::optional<T>& value)
{
    out << name << '=';
    if (value)
        out << *value;
    else
        out << '-';
    out << ' ';
}

// For an Optional_rank argument this non-template overload is preferred over the template, so
// ranks print as first/second.
inline void put(std::ostream& out, const char* name, const Optional_rank& rank)
{
    out << name << '=';
    if (rank)
        out << rank->first << '/' << rank->second;
    else
        out << '-';
    out << ' ';
}

inline void put_nation(std::ostream& out, const Nation& nation)
{
    // The nation's code is converted with toStdString before streaming.
    out << "nation=" << nation.id << ',' << nation.code.toStdString() << ',' << nation.name << ' ';
}

inline void put_totals(std::ostream& out, const Result_totals& totals)
{
    // Two leading spaces set the totals line apart from the athlete or team line above it.
    out << "  totals ";
    put(out, "final", totals.cumulative_time);
    put(out, "final_rank", totals.cumulative_rank);
    put(out, "loop", totals.loop_time);
    put(out, "course", totals.course_time);
    put(out, "range", totals.range_time);
    put(out, "shooting", totals.shooting_time);
    put(out, "loop_rank", totals.loop_rank);
    put(out, "course_rank", totals.course_rank);
    put(out, "range_rank", totals.range_rank);
    put(out, "shooting_rank", totals.shooting_rank);
    put(out, "shots", totals.shots);
    put(out, "hits", totals.hits);
    put(out, "misses", totals.misses);
    put(out, "penalty", totals.penalty_loops);
    put(out, "extra", totals.extra_rounds);
    out << '\n';
}

inline void put_loops(std::ostream& out, const std::vector<Loop_result>& loops)
{
    for (const Loop_result& loop : loops)
    {
        // Each loop gets its own line, starting with its number.
        out << "  loop " << loop.number << ' ';
        put(out, "cumulative", loop.cumulative_time);
        put(out, "loop", loop.loop_time);
        put(out, "course", loop.course_time);
        put(out, "range", loop.range_time);
        put(out, "shooting", loop.shooting_time);
        put(out, "cumulative_rank", loop.cumulative_rank);
        put(out, "loop_rank", loop.loop_rank);
        put(out, "course_rank", loop.course_rank);
        put(out, "range_rank", loop.range_rank);
        put(out, "shooting_rank", loop.shooting_rank);
        put(out, "shots", loop.shots);
        put(out, "hits", loop.hits);
        put(out, "misses", loop.misses);
        put(out, "penalty", loop.penalty_loops);
        put(out, "extra", loop.extra_rounds);
        out << '\n';
    }
}

inline void put_athlete(std::ostream& out, const Athlete_result& athlete)
{
    const Person& person = athlete.person;
    out << " athlete " << person.id << ' ' << person.ibu_id << ' ' << person.given_name << ' '
        << person.family_name << " gender=" << person.gender.id << ',' << person.gender.name << ' ';
    put_nation(out, person.nation);
    put(out, "born", person.birthdate);
    out << "story=" << person.short_story.toStdString() << " race_";
    put_nation(out, athlete.race_nation);
    put(out, "bib", athlete.bib);
    put(out, "start", athlete.start_time);
    put(out, "rank", athlete.rank);
    put(out, "finish", athlete.finish_time);
    put(out, "points", athlete.points_hint);
    out << '\n';
    put_loops(out, athlete.loops);
    put_totals(out, athlete.totals);
}

inline std::string dump(const Race_details& details)
{
    std::ostringstream out;
    out << "positions";
    for (const int position : details.shooting_position_ids)
        out << ' ' << position;
    // has_start_time_gap is a bool streamed without boolalpha, so it shows as 0 or 1.
    out << "\nstart_time_gap=" << details.has_start_time_gap << '\n';
    // Individual athletes come before teams; team members are written inside their own team's
    // block.
    for (const Athlete_result& athlete : details.athletes)
        put_athlete(out, athlete);
    for (const Team_result& team : details.teams)
    {
        out << "team " << team.team.id << ' ' << team.team.name << ' ';
        put_nation(out, team.team.nation);
        put(out, "bib", team.bib);
        put(out, "start", team.start_time);
        put(out, "rank", team.rank);
        put(out, "finish", team.finish_time);
        out << '\n';
        put_loops(out, team.loops);
        for (const Athlete_result& member : team.members)
            put_athlete(out, member);
        put_totals(out, team.totals);
    }
    return out.str();
}

} // namespace Details_dump
