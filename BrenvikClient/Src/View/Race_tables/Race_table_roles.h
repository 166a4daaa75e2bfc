#pragma once

#include <QtGlobal>

// Item-data roles of the race results and race analysis tables (beside sort_key_role and the
// roles of the cell builders), all on source-model items.

// Column 0 of every row of a team table: index of the row's team in Race_details::teams (int).
constexpr int team_index_role = 34;
// Column 0 of every row: individual tables the index in Race_details::athletes; team tables the
// index of the member in its team's members, -1 on team rows (int).
constexpr int athlete_index_role = 35;
// The Nation cell of the individual results table: the code of the athlete's race nation (QString).
constexpr int race_nation_code_role = 36;

// Race analysis tables, on the header items of the loop-group columns: the Time_kind (int), the
// loop number (1..n, 0 in the total group; int) and, on stage columns, the shooting position
// (1 prone, 2 standing, 4 total; int). A header without time_kind_role is a fixed column.
constexpr int time_kind_role = 36;
constexpr int loop_number_role = 37;
constexpr int stage_kind_role = 38;
// The Nation cell of the individual analysis table: the code of the athlete's race nation (QString).
constexpr int analysis_race_nation_code_role = 39;

// What a loop-group column of the race analysis shows.
enum Time_kind : int
{
    cumulative_time_kind = 1, // "Cm Time": the time after the loop
    loop_time_kind = 2,       // "Lp Time"
    course_time_kind = 3,     // "Cs Time"
    range_time_kind = 4,      // "Rg Time"
    shooting_time_kind = 5,   // "Sh Time"
    stage_kind = 6            // the shooting result of the stage
};
