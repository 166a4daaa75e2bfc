#pragma once

#include <BrenvikLib/Race_details.h>

#include <vector>

// The time totals of the race analysis (internal).
namespace Brenvik
{

// For rows ranked together, each given by its loop numbers: the numbers that each row lacks and
// another row has, ascending. A row lacking a loop counts it as a loop without times.
std::vector<std::vector<int>> missing_loop_numbers(std::vector<std::vector<int>> rows);

// Sets the row's totals of loop, course, range and shooting time over its loops. A missing loop or
// course time empties that total; a missing range or shooting time only at a loop that ends at a
// shooting (prone or standing) in that competition. `missing_numbers` are the loops that the row
// lacks and another row of its ranking has: each counts as a loop without times.
void set_time_totals(int competition_id, const std::vector<Loop_result>& loops,
                     const std::vector<int>& missing_numbers, Result_totals& totals);

} // namespace Brenvik
