#pragma once

#include <BrenvikLib/Athlete_race_figures.h>
#include <BrenvikLib/Record_types.h>

#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <boost/optional.hpp>

#include <QString>

#include <vector>

namespace Kovra::SQLite
{
class Database;
}

// One athlete in one race of a comparison. Every field is empty where the athlete has no result.
// race_rank above 1000 is a status: 1002 DSQ, 1003 LAP, 1004 DNF, 1005 DNS.
struct Compare_cell
{
    boost::optional<int> race_rank;
    boost::optional<int> misses;
    boost::optional<int> penalty_loops;
    boost::optional<int> extra_rounds;
    boost::optional<int> speed_rank; // the rank of the total course time
    // A relay: the athlete's own legs; any other race: the finish time.
    boost::optional<boost::posix_time::time_duration> cumulative_time;
    boost::optional<boost::posix_time::time_duration> shooting_time;
    boost::optional<boost::posix_time::time_duration> course_time;
};

// cells[j][i]: race j, athlete i.
using Compare_cells = std::vector<std::vector<Compare_cell>>;

// The six texts of a cell, as the table views format them.
struct Compare_cell_texts
{
    QString race_rank;
    QString shooting; // penalty loops, or penalty loops "+" extra rounds
    QString speed_rank;
    QString cumulative_time;
    QString shooting_time;
    QString course_time;
};

Compare_cell_texts compare_cell_texts(const Compare_cell& cell);

// Copies an athlete's figures in a race into the cell. A speed rank is kept when the figures have no
// course-time rank.
void fill_compare_cell(Compare_cell& cell, const Athlete_race_figures& figures, bool team_race);

// The cells of every race and athlete, from the figures that the race details and the race analysis
// give the athletes' rows; all races are read together, and races without any of the athletes' rows
// cost next to nothing. Kovra::SQLite::Error passes.
Compare_cells compute_compare_cells(Kovra::SQLite::Database& database, const std::vector<Race>& races,
                                    const std::vector<Person>& athletes);
