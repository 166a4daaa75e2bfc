#pragma once

#include "Race_field.h"

#include <vector>

// The course-time ranks of rows whose total other rows share (internal).
namespace Brenvik
{

// An entry whose course total other rows of its ranking share; field and entry must outlive the call.
struct Course_tie
{
    int race_id = 0;
    const Field* field = nullptr;
    const Field_entry* entry = nullptr; // one of the field's rows
    Course_rank rank;                   // as far as the totals decide it
};

// The course-time ranks that the race analysis gives the tied entries, in the order of `ties`. The
// analysis' sorts are stable, so they leave the rows of one total in the same order among themselves
// whatever the other rows: each tie is decided by analysing only its tied rows. A race must not list
// one athlete twice. Throws Kovra::SQLite::Error.
std::vector<Optional_rank> resolve_course_ties(Kovra::SQLite::Database& database,
                                               const std::vector<Course_tie>& ties);

} // namespace Brenvik
