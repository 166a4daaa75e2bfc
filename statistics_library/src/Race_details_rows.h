#pragma once

#include <BrenvikLib/Race_details.h>

namespace Kovra::SQLite
{
class Statement;
}

// Readers of the race results statement and the shooting figures of its rows (internal).
namespace Brenvik
{

void read_int(Kovra::SQLite::Statement& statement, int column, int* value);

// Runs the prepared race competition statement: the race's competition id, or -1 when the race has
// no Race row.
int read_competition_id(Kovra::SQLite::Statement& statement, int race_id);

// Where the team columns (id, name, nation id, code and name) and the loop columns (number, the four times,
// misses) begin: in the race results statement, and in the entries and loops statements of many races.
inline constexpr int result_team_column = 25;
inline constexpr int result_loop_column = 19;
inline constexpr int entries_team_column = 19;
inline constexpr int loops_loop_column = 3;

// Columns of the current row of a results statement: the athlete and entry from column 0 on, the team and
// the loop from the columns given. A team comes with the bib, start, rank and finish of the row's entry.
boost::optional<int> read_result_team_id(Kovra::SQLite::Statement& statement, int team_column);
Team_result read_result_team(Kovra::SQLite::Statement& statement, int team_column);
// Without loops; with a copy of `person` instead of the person's columns when given (an athlete read before
// from the same statement).
Athlete_result read_result_athlete(Kovra::SQLite::Statement& statement, const Person* person = nullptr);
Loop_result read_result_loop(Kovra::SQLite::Statement& statement, int loop_column); // times and misses only

// Shots, hits, penalty loops and extra rounds of a loop from its misses; all empty when the misses
// are, or when the competition is unknown (never negative).
void set_shooting_figures(int competition_id, Loop_result* loop);

// Whether loop `number` ends at a shooting (prone or standing) in that competition.
bool is_shooting_loop(int competition_id, int number);

// Adds the shooting figures of `loops` to `*totals`. A shooting loop (prone or standing) without
// misses empties all five shooting totals.
void add_shooting_totals(int competition_id, const std::vector<Loop_result>& loops, Result_totals* totals);

// Reads the rows of one race's results statement (ordered by team, athlete and loop number) into a
// Race_details, as get_race_details_impl does: a new team or athlete starts a new row, every row
// brings one loop with its shooting figures.
class Result_rows
{
public:
    explicit Result_rows(Race_details& details) : details_(&details) {}

    // Adds the statement's current row.
    void add(Kovra::SQLite::Statement& statement, int competition_id);

private:
    Race_details* details_;
    // Empty before the first row, so that any stored id (also -1) starts a new row.
    boost::optional<int> last_team_id_;
    boost::optional<int> last_athlete_id_;
};

// After the last row: the shooting totals of every row, the team loops and their totals, the
// shooting positions and the start-time gap flag.
void complete_details(int competition_id, Race_details& details);

// The race's loop count: the most loops that any of its teams has, or any of its athletes in a race
// without teams; 0 without rows.
std::size_t race_loop_count(const Race_details& details);

} // namespace Brenvik
