#pragma once

#include <BrenvikLib/Record_types.h>
#include <BrenvikLib/export.h>

#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <boost/optional.hpp>

#include <utility>
#include <vector>

namespace Kovra::SQLite
{
class Database;
}

// A time in microseconds (signed); empty means no time.
using Optional_time = boost::optional<boost::posix_time::time_duration>;
// A rank (1-based) with the time behind the best row of the same ranking (zero for the best).
using Optional_rank = boost::optional<std::pair<int, boost::posix_time::time_duration>>;

// One loop of an athlete or team. Loop numbers start at 1 and run on from leg to leg in a relay.
struct Loop_result
{
    int number = 0;
    Optional_time cumulative_time; // time after this loop; set by the race analysis
    Optional_time loop_time;
    Optional_time course_time;
    Optional_time range_time;
    Optional_time shooting_time;
    Optional_rank cumulative_rank; // the five ranks are set by the race analysis
    Optional_rank loop_rank;
    Optional_rank course_rank;
    Optional_rank range_rank;
    Optional_rank shooting_rank;
    boost::optional<int> shots; // rounds fired at the loop's shooting
    boost::optional<int> hits;
    boost::optional<int> misses; // as stored; empty for a loop without shooting data
    boost::optional<int> penalty_loops;
    boost::optional<int> extra_rounds; // relays only
};

// Totals of one row over its loops. The shooting figures are set with the race details, present only
// when every shooting loop of the row has its misses; the times and ranks by the race analysis.
struct Result_totals
{
    // The row's final time: the cumulative time of its last loop, empty when the row lacks a loop
    // number that another row of its ranking has (a row that stopped early, a lapped athlete).
    Optional_time cumulative_time;
    Optional_time loop_time;
    Optional_time course_time;
    Optional_time range_time;
    Optional_time shooting_time;
    Optional_rank cumulative_rank;
    Optional_rank loop_rank;
    Optional_rank course_rank;
    Optional_rank range_rank;
    Optional_rank shooting_rank;
    boost::optional<int> shots;
    boost::optional<int> hits;
    boost::optional<int> misses;
    boost::optional<int> penalty_loops;
    boost::optional<int> extra_rounds;
};

// One athlete in one race.
struct Athlete_result
{
    Person person;
    Nation race_nation; // the nation the athlete started for in this race
    boost::optional<int> bib;
    Optional_time start_time;  // start gap within the race
    boost::optional<int> rank; // above BrenvikLib::Status_rank::last_place a status: DSQ, LAP, DNF, DNS
    Optional_time finish_time;
    boost::optional<int> points_hint; // replaces the scoring rules' points in the season standings
    std::vector<Loop_result> loops;   // ascending loop number; may lack loops (look them up by number)
    Result_totals totals;
};

// One team in a relay. Its bib, start time, rank and finish time are those of its member with the
// lowest athlete id.
struct Team_result
{
    Team team;
    boost::optional<int> bib;
    Optional_time start_time;
    boost::optional<int> rank;
    Optional_time finish_time;
    std::vector<Loop_result> loops;      // one per loop number any member ran, ascending
    std::vector<Athlete_result> members; // in leg order (by the number of their first loop)
    Result_totals totals;
};

// The result list of one race.
struct Race_details
{
    // Shooting position of every loop, loop 1 first: 1 prone, 2 standing, 3 no shooting,
    // 0 unknown (a race whose competition is not known). Its length is the race's loop count: the
    // most loops that any team has, or any athlete in a race without teams; other rows may have fewer.
    std::vector<int> shooting_position_ids;
    bool has_start_time_gap = false;      // the competition starts with time gaps (pursuit)
    std::vector<Athlete_result> athletes; // athletes without a team, ascending athlete id
    std::vector<Team_result> teams;       // ascending team id
};

// The loop with that number in a row's loops, or null when the row has none (fewer loops than the
// race, a DNF). The pointer is valid while the list is not changed.
BRENVIKLIB_API const Loop_result* find_loop(const std::vector<Loop_result>& loops, int number);
BRENVIKLIB_API Loop_result* find_loop(std::vector<Loop_result>& loops, int number);

// Appends the results of race `race_id` to `*details` (pass a freshly constructed record) with their
// loops and shooting figures and totals; fills `shooting_position_ids` and sets `has_start_time_gap`.
// A race without a Race row gives no flag and unknown positions. Only athletes with at least one loop
// row are listed. Throws Kovra::SQLite::Error on a database failure; the rows read so far then stay
// in the record, without totals, positions or flag.
BRENVIKLIB_API void get_race_details_impl(Kovra::SQLite::Database& database, int race_id,
                                          Race_details* details);

// Appends to `*details` one record for each id of `race_ids`, in their order (an id given twice gets
// two equal records), each equal to what get_race_details_impl gives for that race; reads all the
// races with one results statement. Throws Kovra::SQLite::Error on a database failure; nothing is
// appended then.
BRENVIKLIB_API void get_races_details_impl(Kovra::SQLite::Database& database,
                                           const std::vector<int>& race_ids,
                                           std::vector<Race_details>* details);
