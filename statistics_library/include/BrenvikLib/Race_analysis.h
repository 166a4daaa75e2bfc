#pragma once

#include <BrenvikLib/Race_details.h>
#include <BrenvikLib/export.h>

namespace Kovra::SQLite
{
class Database;
}

// Completes `*details`, which get_race_details_impl filled for the same race, in place: the cumulative
// time after every loop, each row's final time (its cumulative time total), the totals of loop,
// course, range and shooting time, and for every loop and every total each row's rank with its time
// behind the best. Loops 1 to the race's loop count (the most loops of any team, or of any athlete
// without teams) are ranked. Rows without a time get no rank; equal times get consecutive ranks (tied
// rows keep the order the previous ranking left them in, tied final times the order of their last
// loop's cumulative ranking) and equal behind times. A row that lacks a loop number which another row
// of its ranking has counts it as a loop without times: no final time, no loop or course total, and no
// range or shooting total when that loop ends at a prone or standing shooting. The final time of a row
// that lacks none is its last loop's cumulative time, ranked among these rows only (the last loop's
// rank, unless a row short of an earlier loop ran that loop too). In a relay the team loops take their
// member's times, members are ranked per loop against all members and by totals within their leg, and
// teams against teams. Running it twice gives the same times and, ties aside, the same ranks.
// Throws Kovra::SQLite::Error on a database failure, before anything is changed.
BRENVIKLIB_API void get_race_analysis_impl(Kovra::SQLite::Database& database, int race_id,
                                           Race_details* details);
