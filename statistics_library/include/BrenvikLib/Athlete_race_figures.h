#pragma once

#include <BrenvikLib/Race_details.h>
#include <BrenvikLib/export.h>

#include <cstddef>
#include <vector>

namespace Kovra::SQLite
{
class Database;
}

// One athlete's result row in one race, with what the race details and the race analysis give it.
struct Athlete_race_figures
{
    std::size_t race_index = 0;    // into the race ids asked for
    std::size_t athlete_index = 0; // into the athlete ids asked for
    boost::optional<int> rank;     // above BrenvikLib::Status_rank::last_place a status
    Optional_time finish_time;
    // The shooting totals, the totals of loop, course, range and shooting time and, of the ranks, only
    // course_rank; no final time (the finish time stands for it).
    Result_totals totals;
};

// For every race of `race_ids` and every athlete of `athlete_ids`, both in their order, appends the
// figures of each row of that athlete that get_race_analysis_impl completes in the race's details: a
// member of one of its teams when the race has teams, else an athlete without a team (rows in the
// order of the details). Each row's rank, finish time and totals are those that get_race_details_impl
// and get_race_analysis_impl give it. A race in which none of the athletes has such a row costs only
// its part of one statement.
// Reads the rows of the athletes whole and, of the others, only what their course-time ranks need; a
// race where a tie or an athlete entered twice leaves those ranks open is read through the race
// details and analysis. Throws Kovra::SQLite::Error on a database failure; nothing is appended then.
// The course times of the others are read by up to four threads, each on a read-only connection of its
// own to the database's file (waiting up to BrenvikLib::busy_timeout for another connection's lock) and
// with at least `races_per_reader` races (0: by `database` alone); an in-memory database and one in a
// transaction are read by `database` alone.
inline constexpr std::size_t races_per_course_reader = 64;
BRENVIKLIB_API void get_athlete_race_figures_impl(Kovra::SQLite::Database& database,
                                                  const std::vector<int>& race_ids,
                                                  const std::vector<int>& athlete_ids,
                                                  std::vector<Athlete_race_figures>* figures,
                                                  std::size_t races_per_reader = races_per_course_reader);
