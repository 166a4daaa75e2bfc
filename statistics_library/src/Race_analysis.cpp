/*
 * Ranks a race's rows in place: cumulative, loop, course, range and shooting times per loop, then
 * the same kinds as totals, and the final time. Rows are pointer pairs into the Race_details, so
 * each sort only reorders a Row vector while ranks are written into the details. Because each
 * ranking is a stable sort of the order the previous one left, the sequence of rank calls decides
 * how equal times are ordered. Individual races rank all athletes together; relays rank members
 * per loop across all teams, their totals per leg, and teams alongside.
 */
#include <BrenvikLib/Race_analysis.h>

#include "Race_analysis_totals.h"
#include "Race_details_rows.h"
#include "Result_sql.h"

#include <BrenvikLib/Scoring_rules.h>
#include <Kovra/SQLite/SQLite.h>

#include <algorithm>
#include <iterator>
#include <limits>
#include <map>

namespace
{

// One row being ranked: an athlete, a relay member or a team.
struct Row
{
    std::vector<Loop_result>* loops;
    Result_totals* totals;
};

template <typename Result> Row row_of(Result& result)
{
    return Row{&result.loops, &result.totals};
}

// A time kind's fields in a loop and in the totals.
struct Time_kind
{
    Optional_time Loop_result::*loop_time;
    Optional_rank Loop_result::*loop_rank;
    Optional_time Result_totals::*total_time;
    Optional_rank Result_totals::*total_rank;
};

const Time_kind cumulative{&Loop_result::cumulative_time, &Loop_result::cumulative_rank,
                           &Result_totals::cumulative_time, &Result_totals::cumulative_rank};
// Order matters: set_time_totals treats indices 2 and 3, range and shooting, as the kinds whose
// times only shooting loops need.
const Time_kind total_kinds[] = {
    {&Loop_result::loop_time, &Loop_result::loop_rank, &Result_totals::loop_time, &Result_totals::loop_rank},
    {&Loop_result::course_time, &Loop_result::course_rank, &Result_totals::course_time,
     &Result_totals::course_rank},
    {&Loop_result::range_time, &Loop_result::range_rank, &Result_totals::range_time,
     &Result_totals::range_rank},
    {&Loop_result::shooting_time, &Loop_result::shooting_rank, &Result_totals::shooting_time,
     &Result_totals::shooting_rank},
};

// From the first loop without a loop time on, the cumulative times are empty.
void set_cumulative_times(std::vector<Loop_result>& loops, const Optional_time& base)
{
    // Starts from the start time, or zero without one. Example: start 0:30 and loop times 5:00,
    // none, 4:00 give 5:30, empty, empty.
    boost::posix_time::time_duration sum = base.value_or(boost::posix_time::time_duration(0, 0, 0));
    bool valid = true;
    for (auto& loop : loops)
    {
        if (valid && loop.loop_time)
            sum += *loop.loop_time;
        else
            valid = false;
        loop.cumulative_time = valid ? Optional_time(sum) : Optional_time();
    }
}

struct Ranked
{
    Row row;
    const Optional_time* time;
    Optional_rank* rank;
};

// Sorts `rows` by time, rows without the time last (stable), and ranks the rows that have it.
template <typename Field_of> void rank_rows(std::vector<Row>& rows, Field_of field_of)
{
    std::vector<Ranked> ranked;
    ranked.reserve(rows.size());
    for (const Row& row : rows)
    {
        const auto field = field_of(row);
        ranked.push_back(Ranked{row, field.first, field.second});
    }
    // Stable, so rows with equal times, and all rows without one, keep the order they arrived in.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const Ranked& a, const Ranked& b)
                     {
                         const bool has_a = a.time && *a.time;
                         const bool has_b = b.time && *b.time;
                         if (has_a != has_b)
                             return has_a;
                         return has_a && **a.time < **b.time;
                     });
    for (std::size_t k = 0; k < ranked.size(); ++k)
    {
        rows[k] = ranked[k].row;
        // Positions are never shared: times 10:00, 10:00, 10:05 get (1, 0), (2, 0) and (3, 0:05).
        // Rows without the time are not given a rank.
        if (ranked[k].time && *ranked[k].time && ranked.front().time && *ranked.front().time)
            *ranked[k].rank =
                std::make_pair(static_cast<int>(k) + 1, **ranked[k].time - **ranked.front().time);
    }
}

void rank_loop(std::vector<Row>& rows, int number, const Time_kind& kind)
{
    rank_rows(rows,
              [&](const Row& row) -> std::pair<const Optional_time*, Optional_rank*>
              {
                  Loop_result* loop = find_loop(*row.loops, number);
                  if (!loop)
                      return {nullptr, nullptr};
                  return {&(loop->*kind.loop_time), &(loop->*kind.loop_rank)};
              });
}

void rank_loops(std::vector<Row>& rows, int number)
{
    // The cumulative ranking comes first, so each of the four time kinds that follow starts from
    // the order the one before it left.
    rank_loop(rows, number, cumulative);
    for (const auto& kind : total_kinds)
        rank_loop(rows, number, kind);
}

void rank_total(std::vector<Row>& rows, const Time_kind& kind)
{
    rank_rows(rows,
              [&](const Row& row) -> std::pair<const Optional_time*, Optional_rank*> {
                  return {&(row.totals->*kind.total_time), &(row.totals->*kind.total_rank)};
              });
}

// The place of the row's last loop in its cumulative ranking; rows without one after the others.
int last_cumulative_place(const Row& row)
{
    // Rows with no loops or no ranked last loop get INT_MAX and sort after all others.
    if (row.loops->empty() || !row.loops->back().cumulative_rank)
        return std::numeric_limits<int>::max();
    return row.loops->back().cumulative_rank->first;
}

void rank_totals(std::vector<Row>& rows)
{
    for (const auto& kind : total_kinds)
        rank_total(rows, kind);
    // Rows tied on their final time keep the order of their last loop's cumulative ranking, so that
    // a complete row's final rank is that of its last loop.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Row& a, const Row& b)
                     { return last_cumulative_place(a) < last_cumulative_place(b); });
    // Ranking the final time last leaves `rows` in final order.
    rank_total(rows, cumulative);
}

// The row's time totals and final time; `missing_numbers` as for Brenvik::set_time_totals.
void set_row_totals(int competition_id, const Row& row, const std::vector<int>& missing_numbers)
{
    Brenvik::set_time_totals(competition_id, *row.loops, missing_numbers, *row.totals);
    // The final time is the last loop's cumulative time only when the row misses no loop of its
    // group; a loop without loop time already empties that cumulative time.
    const bool complete = missing_numbers.empty() && !row.loops->empty();
    row.totals->cumulative_time = complete ? row.loops->back().cumulative_time : Optional_time();
}

// The time totals and final times of rows ranked together (Brenvik::missing_loop_numbers).
void set_group_totals(int competition_id, const std::vector<Row>& rows)
{
    std::vector<std::vector<int>> numbers;
    for (const Row& row : rows)
    {
        std::vector<int>& own = numbers.emplace_back();
        for (const Loop_result& loop : *row.loops)
            own.push_back(loop.number);
    }
    const std::vector<std::vector<int>> missing = Brenvik::missing_loop_numbers(std::move(numbers));
    for (std::size_t i = 0; i < rows.size(); ++i)
        set_row_totals(competition_id, rows[i], missing[i]);
}

void analyse_individual(int competition_id, Race_details& details)
{
    std::vector<Row> rows;
    for (auto& athlete : details.athletes)
    {
        // Cumulative times must be set before the group totals, which read the last loop's
        // cumulative time, and before the loop rankings.
        set_cumulative_times(athlete.loops, athlete.start_time);
        rows.push_back(row_of(athlete));
    }
    set_group_totals(competition_id, rows);
    // Loops are ranked by number from 1 up, each against the order the previous number left.
    const int loop_count = static_cast<int>(Brenvik::race_loop_count(details));
    for (int number = 1; number <= loop_count; ++number)
        rank_loops(rows, number);
    // Totals come after all loops, since their tie-break reads the last loop's cumulative rank.
    rank_totals(rows);
}

// The team loops take the times of the members who ran them.
void copy_member_times(Team_result& team)
{
    // Member loops whose number the team has no loop for are ignored; if two members ran the same
    // number, the later member's times win.
    for (const auto& member : team.members)
        for (const auto& loop : member.loops)
            if (Loop_result* team_loop = find_loop(team.loops, loop.number))
            {
                team_loop->loop_time = loop.loop_time;
                team_loop->course_time = loop.course_time;
                team_loop->range_time = loop.range_time;
                team_loop->shooting_time = loop.shooting_time;
            }
}

void analyse_relay(int competition_id, Race_details& details)
{
    std::vector<Row> members;
    std::vector<Row> team_rows;
    std::map<int, std::vector<Row>> legs; // by the number of the member's first loop
    for (auto& team : details.teams)
    {
        copy_member_times(team);
        set_cumulative_times(team.loops, team.start_time);
        for (auto& member : team.members)
        {
            // A member's cumulative times start from zero, so they measure only its own loops,
            // unlike the team's, which start from the team start time.
            set_cumulative_times(member.loops, Optional_time());
            members.push_back(row_of(member));
            if (member.loops.empty()) // in no leg
                set_row_totals(competition_id, row_of(member), {});
            else
                legs[member.loops.front().number].push_back(row_of(member));
        }
        team_rows.push_back(row_of(team));
    }
    // Team totals compare teams with one another; each leg's totals compare only the members who
    // started on the same loop number.
    set_group_totals(competition_id, team_rows);
    for (const auto& leg : legs)
        set_group_totals(competition_id, leg.second);
    const int loop_count = static_cast<int>(Brenvik::race_loop_count(details));
    for (int number = 1; number <= loop_count; ++number)
    {
        // Member loops are ranked across every member that ran the number, whatever its team or
        // leg; teams are ranked separately.
        rank_loops(members, number);
        rank_loops(team_rows, number);
    }
    for (auto& leg : legs)
        rank_totals(leg.second);
    rank_totals(team_rows);
}

} // namespace

namespace Brenvik
{

// Sorts and dedupes each row, then returns for each row the numbers of the union it lacks.
// Example: {1, 2, 3}, {3, 1, 1} and {} give {}, {2} and {1, 2, 3}.
std::vector<std::vector<int>> missing_loop_numbers(std::vector<std::vector<int>> rows)
{
    std::vector<int> all;
    for (std::vector<int>& numbers : rows)
    {
        std::sort(numbers.begin(), numbers.end());
        numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
        all.insert(all.end(), numbers.begin(), numbers.end());
    }
    std::sort(all.begin(), all.end());
    all.erase(std::unique(all.begin(), all.end()), all.end());
    std::vector<std::vector<int>> missing(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        std::set_difference(all.begin(), all.end(), rows[i].begin(), rows[i].end(),
                            std::back_inserter(missing[i]));
    return missing;
}

void set_time_totals(int competition_id, const std::vector<Loop_result>& loops,
                     const std::vector<int>& missing_numbers, Result_totals& totals)
{
    for (std::size_t k = 0; k < std::size(total_kinds); ++k)
    {
        const Time_kind& kind = total_kinds[k];
        const bool shooting_kind = k >= 2;
        // Whether a loop without this kind's time empties the total.
        const auto needs_time = [&](int number)
        { return !shooting_kind || is_shooting_loop(competition_id, number); };
        // Starts at zero rather than empty, so a row with no loops and no missing numbers gets
        // zero totals.
        Optional_time total = boost::posix_time::time_duration(0, 0, 0);
        for (const auto& loop : loops)
        {
            const Optional_time& time = loop.*kind.loop_time;
            // A loop without this kind's time adds nothing; it empties the total only if
            // needs_time holds, so a range total still sums when a non-shooting loop lacks a range
            // time.
            if (time)
                *total += *time;
            else if (needs_time(loop.number))
            {
                total.reset();
                break;
            }
        }
        // Loops absent from the row but present in its group count as lacking the time, under the
        // same needs_time rule.
        if (std::any_of(missing_numbers.begin(), missing_numbers.end(), needs_time))
            total.reset();
        totals.*kind.total_time = total;
    }
}

} // namespace Brenvik

void get_race_analysis_impl(Kovra::SQLite::Database& database, int race_id, Race_details* details)
{
    Kovra::SQLite::Statement competition(database, Brenvik::Result_sql::race_competition);
    const int competition_id = Brenvik::read_competition_id(competition, race_id);
    // Teams take precedence: with teams present the athlete rows are not analysed, and details
    // with neither are left unchanged.
    if (!details->teams.empty())
        analyse_relay(competition_id, *details);
    else if (!details->athletes.empty())
        analyse_individual(competition_id, *details);
}
