#include "View/Chart/Chart_series.h"

#include "View/Chart/Curve_runs.h"

#include <BrenvikLib/Ids.h>

#include <algorithm>
#include <functional>

namespace
{
using Loop_value = std::function<boost::optional<double>(const Loop_result&)>;

boost::optional<double> whole_seconds(const Optional_time& time)
{
    if (!time || time->is_special())
        return boost::none;
    return static_cast<double>(time->total_microseconds() / 1000000);
}

boost::optional<double> cumulative_rank(const Loop_result& loop)
{
    if (!loop.cumulative_rank || loop.cumulative_rank->first > BrenvikLib::Status_rank::last_place)
        return boost::none;
    return static_cast<double>(loop.cumulative_rank->first);
}

boost::optional<double> course_seconds(const Loop_result& loop)
{
    return whole_seconds(loop.course_time);
}

boost::optional<double> shooting_seconds(const Loop_result& loop)
{
    return whole_seconds(loop.shooting_time);
}

std::vector<double> values(const std::vector<Loop_result>* loops, const Loop_value& value)
{
    std::vector<double> result;
    if (!loops)
        return result;
    for (const Loop_result& loop : *loops)
        result.push_back(value(loop).value_or(chart_gap_value));
    return result;
}

// Only the entries at the positions of shooting loops count.
std::vector<double> shooting_values(const Race_details& details, const std::vector<Loop_result>* loops)
{
    std::vector<double> result;
    if (!loops)
        return result;
    for (std::size_t i = 0; i < loops->size(); ++i)
        if (is_shooting_loop(details, static_cast<int>(i) + 1))
            result.push_back(shooting_seconds((*loops)[i]).value_or(chart_gap_value));
    return result;
}

template <typename Rows> Axis_range value_range(const Rows& rows, const Loop_value& value)
{
    Axis_range range;
    bool found = false;
    for (const auto& row : rows)
        for (const Loop_result& loop : row.loops)
            if (const boost::optional<double> v = value(loop))
            {
                range.min = found ? std::min(range.min, *v) : *v;
                range.max = found ? std::max(range.max, *v) : *v;
                found = true;
            }
    if (!found)
        return Axis_range{0, 1, 0, -1};
    return range;
}
} // namespace

int loop_count(const Race_details& details)
{
    return static_cast<int>(details.shooting_position_ids.size());
}

bool is_shooting_loop(const Race_details& details, int loop)
{
    if (loop < 1 || loop > loop_count(details))
        return false;
    const int position = details.shooting_position_ids[static_cast<std::size_t>(loop) - 1];
    return position == 1 || position == 2;
}

std::vector<double> loop_numbers(const Race_details& details)
{
    std::vector<double> result;
    for (int loop = 1; loop <= loop_count(details); ++loop)
        result.push_back(loop);
    return result;
}

std::vector<double> shooting_loop_numbers(const Race_details& details)
{
    std::vector<double> result;
    for (int loop = 1; loop <= loop_count(details); ++loop)
        if (is_shooting_loop(details, loop))
            result.push_back(loop);
    return result;
}

const std::vector<Loop_result>* athlete_loops(const Race_details& details, int row)
{
    if (row < 0 || row >= static_cast<int>(details.athletes.size()))
        return nullptr;
    return &details.athletes[static_cast<std::size_t>(row)].loops;
}

const std::vector<Loop_result>* team_loops(const Race_details& details, int row)
{
    if (row < 0 || row >= static_cast<int>(details.teams.size()))
        return nullptr;
    return &details.teams[static_cast<std::size_t>(row)].loops;
}

std::vector<double> athlete_rank_values(const Race_details& details, int row)
{
    return values(athlete_loops(details, row), cumulative_rank);
}

std::vector<double> team_rank_values(const Race_details& details, int row)
{
    return values(team_loops(details, row), cumulative_rank);
}

std::vector<double> athlete_course_time_values(const Race_details& details, int row)
{
    return values(athlete_loops(details, row), course_seconds);
}

std::vector<double> team_course_time_values(const Race_details& details, int row)
{
    return values(team_loops(details, row), course_seconds);
}

std::vector<double> athlete_shooting_time_values(const Race_details& details, int row)
{
    return shooting_values(details, athlete_loops(details, row));
}

std::vector<double> team_shooting_time_values(const Race_details& details, int row)
{
    return shooting_values(details, team_loops(details, row));
}

Axis_range loop_axis_range(const Race_details& details)
{
    return Axis_range{1, static_cast<double>(std::max(loop_count(details), 1)), 1, 0};
}

Axis_range shooting_loop_axis_range(const Race_details& details)
{
    const std::vector<double> loops = shooting_loop_numbers(details);
    if (loops.empty())
        return loop_axis_range(details);
    return Axis_range{loops.front(), loops.back(), 1, 0};
}

Axis_range athlete_rank_axis_range(const Race_details& details)
{
    return value_range(details.athletes, cumulative_rank);
}

Axis_range team_rank_axis_range(const Race_details& details)
{
    return value_range(details.teams, cumulative_rank);
}

Axis_range athlete_course_time_axis_range(const Race_details& details)
{
    return value_range(details.athletes, course_seconds);
}

Axis_range team_course_time_axis_range(const Race_details& details)
{
    return value_range(details.teams, course_seconds);
}

Axis_range athlete_shooting_time_axis_range(const Race_details& details)
{
    return value_range(details.athletes, shooting_seconds);
}

Axis_range team_shooting_time_axis_range(const Race_details& details)
{
    return value_range(details.teams, shooting_seconds);
}
