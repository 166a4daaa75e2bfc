#pragma once

// Race details built in memory for the chart tests: loops with a cumulative rank, a course time
// and a shooting time, athletes and teams made of them.

#include <BrenvikLib/Race_details.h>

#include <boost/optional.hpp>

#include <cmath>
#include <string>
#include <vector>

namespace Chart_details
{
struct Loop_values
{
    boost::optional<int> rank;
    boost::optional<double> course; // seconds
    boost::optional<double> shooting;
};

inline Optional_time seconds(const boost::optional<double>& value)
{
    if (!value)
        return boost::none;
    return boost::posix_time::microseconds(static_cast<long long>(std::llround(*value * 1e6)));
}

// Loops numbered from `first`; each time has a rank pair of its own rank.
inline std::vector<Loop_result> loops(const std::vector<Loop_values>& values, int first = 1)
{
    std::vector<Loop_result> result;
    for (const Loop_values& value : values)
    {
        Loop_result loop;
        loop.number = first + static_cast<int>(result.size());
        if (value.rank)
            loop.cumulative_rank = std::make_pair(*value.rank, boost::posix_time::time_duration());
        loop.course_time = seconds(value.course);
        loop.shooting_time = seconds(value.shooting);
        if (loop.course_time)
            loop.course_rank = std::make_pair(1, boost::posix_time::time_duration());
        if (loop.shooting_time)
            loop.shooting_rank = std::make_pair(1, boost::posix_time::time_duration());
        result.push_back(loop);
    }
    return result;
}

inline Athlete_result athlete(const std::string& family_name, const std::vector<Loop_values>& values,
                              int first = 1)
{
    Athlete_result result;
    result.person.family_name = family_name;
    result.person.given_name = "Given";
    result.loops = loops(values, first);
    return result;
}

inline Team_result team(const std::string& name, const std::vector<Athlete_result>& members,
                        const std::vector<Loop_values>& values)
{
    Team_result result;
    result.team.name = name;
    result.team.nation.code = "NOR";
    result.team.nation.name = "Norway";
    result.members = members;
    result.loops = loops(values);
    return result;
}

inline Race_details details(const std::vector<int>& positions, const std::vector<Athlete_result>& athletes,
                            const std::vector<Team_result>& teams = {})
{
    Race_details result;
    result.shooting_position_ids = positions;
    result.athletes = athletes;
    result.teams = teams;
    return result;
}
} // namespace Chart_details
