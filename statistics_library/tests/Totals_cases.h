#pragma once

// Races with rows short of loops, and the ranks that the race analysis gives the time totals of their
// rows: a row that lacks a loop that another row of its ranking has gets no final time, no loop and
// course totals, nor range and shooting totals when the loop it lacks ends at a shooting.

#include "Result_cases.h"

#include <BrenvikLib/Race_details.h>

#include <ostream>
#include <vector>

namespace Totals_cases
{

using namespace Result_cases;

// A row's final time (the cumulative time total) with its rank.
struct Final_time
{
    Optional_time time;
    Optional_rank rank;
};

// The ranks of a row's totals of loop, course, range and shooting time, and its final time; a total
// is present exactly when it has a rank.
struct Total_ranks
{
    Optional_rank loop;
    Optional_rank course;
    Optional_rank range;
    Optional_rank shooting;
    Final_time final;
};

struct Totals_case
{
    const char* name;
    int competition_id;
    std::vector<Planned_entry> entries;
    // Of the rows in the order of the details: the athletes, or each team followed by its members.
    std::vector<Total_ranks> ranks;
};

inline void PrintTo(const Totals_case& c, std::ostream* out)
{
    *out << c.name;
}

inline Optional_rank rank(int place, double behind)
{
    return std::make_pair(place, sec(behind));
}

inline Final_time final_time(double seconds, int place, double behind)
{
    return {sec(seconds), rank(place, behind)};
}

// Every total ranked alike, with the final time.
inline Total_ranks all(int place, double behind, double final_seconds)
{
    return {rank(place, behind), rank(place, behind), rank(place, behind), rank(place, behind),
            final_time(final_seconds, place, behind)};
}

// Relay member loops of a leg: prone, standing, and the loop to the hand-over, a little slower with k.
inline std::vector<Loop> leg(double k)
{
    return {{100.0 + k, 0, 20.0 + k, 10.0 + k}, {100.0 + k, 0, 20.0 + k, 10.0 + k}, {100.0 + k}};
}

inline const std::vector<Totals_case>& totals_cases()
{
    namespace Competition_id = BrenvikLib::Competition_id;
    namespace Status_rank = BrenvikLib::Status_rank;
    const int dnf = Status_rank::dnf;
    const Total_ranks none;
    static const std::vector<Totals_case> cases = {
        {"an_athlete_who_stopped_after_loop_1",
         Competition_id::sprint,
         {{0, 1, {{90.0, 0, 20.0, 10.0}}, dnf},
          {0, 1, {{100.0, 0, 20.0, 10.0}, {100.0, 0, 20.0, 10.0}, {100.0}}, 1},
          {0, 1, {{101.0, 0, 21.0, 11.0}, {101.0, 0, 21.0, 11.0}, {101.0}}, 2}},
         {none,
          all(1, 0.0, 300.0),
          {rank(2, 3.0), rank(2, 1.0), rank(2, 2.0), rank(2, 2.0), final_time(303.0, 2, 3.0)}}},
        {"a_lapped_pursuit_athlete_short_of_a_standing_shooting",
         Competition_id::pursuit,
         {{0, 1, std::vector<Loop>(3, {100.0, 0, 19.0, 9.0}), Status_rank::lap},
          {0,
           1,
           {{100.0, 0, 20.0, 10.0},
            {100.0, 0, 20.0, 10.0},
            {100.0, 0, 20.0, 10.0},
            {100.0, 0, 20.0, 10.0},
            {100.0}},
           1},
          {0,
           1,
           {{102.0, 0, 21.0, 11.0},
            {102.0, 0, 21.0, 11.0},
            {102.0, 0, 21.0, 11.0},
            {102.0, 0, 21.0, 11.0},
            {102.0}},
           2}},
         {none,
          all(1, 0.0, 500.0),
          {rank(2, 10.0), rank(2, 6.0), rank(2, 4.0), rank(2, 4.0), final_time(510.0, 2, 10.0)}}},
        {"a_sprint_athlete_short_of_the_loop_without_shooting",
         Competition_id::sprint,
         {{0, 1, {{100.0, 0, 20.0, 9.0}, {100.0, 0, 20.0, 9.0}}, dnf},
          {0, 1, {{100.0, 0, 21.0, 10.0}, {100.0, 0, 21.0, 10.0}, {90.0}}, 1},
          {0, 1, {{101.0, 0, 22.0, 11.0}, {101.0, 0, 22.0, 11.0}, {91.0}}, 2}},
         {{boost::none, boost::none, rank(1, 0.0), rank(1, 0.0), {}},
          {rank(1, 0.0), rank(1, 0.0), rank(2, 2.0), rank(2, 2.0), final_time(290.0, 1, 0.0)},
          {rank(2, 3.0), rank(2, 1.0), rank(3, 4.0), rank(3, 4.0), final_time(293.0, 2, 3.0)}}},
        // Team 1 stops in leg 2, whose member stops after the first of its three loops.
        {"a_relay_team_and_member_that_stopped_in_leg_2",
         Competition_id::relay,
         {{1, 1, leg(0), dnf},
          {1, 4, {{100.0, 0, 20.0, 10.0}}, dnf},
          {2, 1, leg(1), 1},
          {2, 4, leg(1), 1},
          {2, 7, leg(1), 1},
          {3, 1, leg(2), 2},
          {3, 4, leg(2), 2},
          {3, 7, leg(2), 2}},
         {none,
          all(1, 0.0, 300.0),
          none,
          all(1, 0.0, 909.0),
          {rank(2, 3.0), rank(2, 1.0), rank(2, 2.0), rank(2, 2.0), final_time(303.0, 2, 3.0)},
          all(1, 0.0, 303.0),
          all(1, 0.0, 303.0),
          {rank(2, 9.0), rank(2, 3.0), rank(2, 6.0), rank(2, 6.0), final_time(918.0, 2, 9.0)},
          {rank(3, 6.0), rank(3, 2.0), rank(3, 4.0), rank(3, 4.0), final_time(306.0, 3, 6.0)},
          {rank(2, 3.0), rank(2, 1.0), rank(2, 2.0), rank(2, 2.0), final_time(306.0, 2, 3.0)},
          {rank(2, 3.0), rank(2, 1.0), rank(2, 2.0), rank(2, 2.0), final_time(306.0, 2, 3.0)}}},
    };
    return cases;
}

} // namespace Totals_cases
