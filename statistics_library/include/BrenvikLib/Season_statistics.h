#pragma once

#include <BrenvikLib/Race_details.h>
#include <BrenvikLib/Record_types.h>
#include <BrenvikLib/Season_records.h>
#include <BrenvikLib/export.h>

#include <functional>
#include <vector>

namespace Kovra::SQLite
{
class Database;
}

// The season overview of a season, cup level (3 World Cup, 5 European Cup) and age class: the races of
// the levels that make up the cup's standings, by gender in date order (a mixed relay in both lists),
// and the rows of athletes and nations with their result in every race and their season totals, each
// score type ranked 1, 2, ... by season points, then by the number of wins, second places and so on
// in the score type's competitions. A combination without standings leaves `*statistics` unchanged.
// Precondition: the six lists of `*statistics` are empty. Throws Kovra::SQLite::Error on a database
// failure; the lists filled so far stay, the rows of the gender being built without totals or ranks.
// The races' results are read by get_races_details_impl, several races in one pass.
BRENVIKLIB_API void get_season_statistics_impl(Kovra::SQLite::Database& database,
                                               const Season_statistics_filter& filter,
                                               Season_statistics* statistics);

// A reader of races' results: appends to `*details` one record per id of `race_ids`, in their order,
// each equal to what get_race_details_impl gives for that race. Throws Kovra::SQLite::Error.
using Races_details_reader =
    std::function<void(const std::vector<int>& race_ids, std::vector<Race_details>* details)>;

// As above, with the races' results read by `read_details`, several races a call. A reader that gives
// another number of records than races asked throws Kovra::SQLite::Error with code 21 (SQLITE_MISUSE).
BRENVIKLIB_API void get_season_statistics_impl(Kovra::SQLite::Database& database,
                                               const Season_statistics_filter& filter,
                                               const Races_details_reader& read_details,
                                               Season_statistics* statistics);
