#pragma once

#include "View/Cells/Cell_items.h"

// The item-data roles of the race tables are those of Item_role (team_index_role to stage_kind_role).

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
