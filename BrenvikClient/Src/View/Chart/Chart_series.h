#pragma once

#include <BrenvikLib/Race_details.h>

#include <vector>

// The points of the race analysis chart, computed from the analysed race without any widget.
// A row is an index into Race_details::athletes (individual races) or Race_details::teams (team
// races); a row outside the list has no values. Loops are numbered from 1; loop i is entry i - 1
// of Race_details::shooting_position_ids, whose size is the loop count n of the race.
// Missing times and ranks give chart_gap_value (Curve_runs.h), never an error.

// The bounds of an axis. A step of 0 lets the plot choose the major step; a max_minor of -1
// leaves the plot's number of minor ticks unchanged.
struct Axis_range
{
    double min = 0;
    double max = 1;
    double step = 0;
    int max_minor = -1;
};

// The time kinds that the chart plots, and whose tracker texts it shows.
enum class Chart_time_kind
{
    cumulative, // the cumulative time and rank after the loop
    course,
    shooting
};

int loop_count(const Race_details& details);
// Whether the race's loop (1-based) is shot prone (1) or standing (2); a loop beyond the list of
// shooting positions is none.
bool is_shooting_loop(const Race_details& details, int loop);

// X values: 1, 2, ..., n; and the shooting loops in ascending order.
std::vector<double> loop_numbers(const Race_details& details);
std::vector<double> shooting_loop_numbers(const Race_details& details);

// Y values, one per entry of the row's loop list, in its order (shooting times only for the
// entries at the positions of shooting loops): the cumulative rank (ranks above 1000 are status
// codes and give a gap), and the course and shooting times in whole seconds, truncated.
std::vector<double> athlete_rank_values(const Race_details& details, int row);
std::vector<double> team_rank_values(const Race_details& details, int row);
std::vector<double> athlete_course_time_values(const Race_details& details, int row);
std::vector<double> team_course_time_values(const Race_details& details, int row);
std::vector<double> athlete_shooting_time_values(const Race_details& details, int row);
std::vector<double> team_shooting_time_values(const Race_details& details, int row);

// X axes: loops 1..n, and the smallest to the largest shooting loop; both with step 1 and no
// minor ticks. Without loops (or shooting loops) the axis runs over 1..max(n, 1).
Axis_range loop_axis_range(const Race_details& details);
Axis_range shooting_loop_axis_range(const Race_details& details);

// Y axes: the smallest and largest value over every loop of every row (shooting times of all
// loops, whatever their position), step 0, max minor -1; 0..1 when no loop has a value.
Axis_range athlete_rank_axis_range(const Race_details& details);
Axis_range team_rank_axis_range(const Race_details& details);
Axis_range athlete_course_time_axis_range(const Race_details& details);
Axis_range team_course_time_axis_range(const Race_details& details);
Axis_range athlete_shooting_time_axis_range(const Race_details& details);
Axis_range team_shooting_time_axis_range(const Race_details& details);

// The loops of the row, or null for a row outside the list.
const std::vector<Loop_result>* athlete_loops(const Race_details& details, int row);
const std::vector<Loop_result>* team_loops(const Race_details& details, int row);
