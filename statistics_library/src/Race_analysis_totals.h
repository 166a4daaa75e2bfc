#pragma once

#include <BrenvikLib/Race_details.h>

// The time totals of the race analysis (internal).
namespace Brenvik
{

// Sets the row's totals of loop, course, range and shooting time over its loops. A missing loop or
// course time empties that total; a missing range or shooting time only at a loop that ends at a
// shooting (prone or standing) in that competition.
void set_time_totals(int competition_id, const std::vector<Loop_result>& loops, Result_totals& totals);

} // namespace Brenvik
