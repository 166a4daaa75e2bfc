/*
 * Tests how the race analysis fills cumulative times, totals and ranks into the rows that the race
 * details query produced. Most tests build a small race in a fresh Fixture_database, run the
 * details query and then the analysis on the same Race_details, and compare times in seconds and
 * ranks as place-and-behind pairs. The sprint and relay fixtures check single cases with
 * hand-worked numbers. The parameterised suites build races from planned entries and check two
 * rules: each loop is ranked across every row that has it, and a total is ranked only for rows
 * that have every loop of their ranking. A pursuit test covers start gaps and final times.
 */
#include "Result_cases.h"
#include "Totals_cases.h"

#include <BrenvikLib/Race_analysis.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace
{

using namespace BrenvikLib;
using namespace Result_cases;
using Brenvik::Testing::Fixture_database;

// Builds an expected rank pair from the place and the time behind the leader in seconds, so
// rank(2, 1.0) means second place, one second down.
Optional_rank rank(int place, double behind)
{
    return std::make_pair(place, sec(behind));
}

// Runs the details query and then the analysis on the same object, in that order, because the
// analysis works on the rows the details query appended. The analysis alone on an empty
// Race_details leaves it empty, as race_without_results_changes_nothing shows.
Race_details analysed(Fixture_database& db, int race)
{
    Race_details details;
    get_race_details_impl(db.database(), race, &details);
    get_race_analysis_impl(db.database(), race, &details);
    return details;
}

// Sprint results of athletes added in id order; their loop times (seconds) given per athlete.
class Race_analysis_sprint : public testing::Test
{
protected:
    // Each call makes a new athlete, so ids rise in call order and the tests index
    // details.athletes in that same order. The place becomes the entry's rank.
    int add(const std::vector<Loop>& loops, boost::optional<int> place = 1)
    {
        const int athlete = db.add_athlete("Athlete", std::to_string(++count), db.default_nation_id());
        add_result(db, race, athlete, place, loops);
        return athlete;
    }

    Fixture_database db;
    // Declared after db so that the race is added only once the database exists, since members are
    // initialised in declaration order.
    int race = add_race(db, Competition_id::sprint);
    int count = 0;
};

TEST_F(Race_analysis_sprint, missing_loop_time_empties_later_cumulative_times_and_its_ranks)
{
    // A loop is given as loop time, misses, range time and shooting time. The third loop has only
    // a loop time: it is the finish loop, with no shooting.
    add({{100.0, 0, 30.0, 20.0}, {110.0, 0, 32.0, 22.0}, {90.0}});
    // Loop 2 lacks its loop time, so from loop 2 on there is no cumulative time to sum.
    add({{101.0, 1, 31.0, 21.0}, {boost::none, 0, 33.0, 23.0}, {95.0}});

    const Race_details details = analysed(db, race);

    const auto& complete = details.athletes.at(0);
    const auto& gap = details.athletes.at(1);
    // 100 + 110 + 90 = 300.
    EXPECT_EQ(complete.loops[2].cumulative_time, sec(300.0));
    EXPECT_EQ(gap.loops[0].cumulative_time, sec(101.0));
    EXPECT_FALSE(gap.loops[1].cumulative_time);
    EXPECT_FALSE(gap.loops[2].cumulative_time); // although loop 3 has a time
    EXPECT_FALSE(gap.totals.loop_time);
    EXPECT_FALSE(gap.totals.course_time);
    // The range total 31 + 33 = 64 survives the gap in loop times, because every range time this
    // athlete needs is present.
    EXPECT_EQ(gap.totals.range_time, sec(64.0));
    // 101 against the leader's 100 gives second place, one second behind.
    EXPECT_EQ(gap.loops[0].cumulative_rank, rank(2, 1.0));
    EXPECT_FALSE(gap.loops[1].cumulative_rank);
    EXPECT_FALSE(gap.loops[1].loop_rank);
    // 33 against 32 on the range of loop 2, which is ranked although the loop time is missing.
    EXPECT_EQ(gap.loops[1].range_rank, rank(2, 1.0));
    EXPECT_FALSE(gap.loops[2].cumulative_rank);
    // Loop 3's own time of 95 is still ranked against 90, so five seconds behind.
    EXPECT_EQ(gap.loops[2].loop_rank, rank(2, 5.0));
    EXPECT_FALSE(gap.totals.loop_rank);
    // The others rank as if the athlete were absent.
    EXPECT_EQ(complete.loops[1].cumulative_rank, rank(1, 0.0));
    EXPECT_EQ(complete.totals.loop_rank, rank(1, 0.0));
    EXPECT_EQ(complete.totals.loop_time, sec(300.0));
    // The course total is the loop total 300 less the range total 62, which is 238.
    EXPECT_EQ(complete.totals.course_time, sec(300.0 - 62.0));
    EXPECT_EQ(complete.totals.shooting_time, sec(42.0));
}

TEST_F(Race_analysis_sprint, equal_times_give_consecutive_ranks_with_zero_behind)
{
    // The first two athletes tie at 100 on loop 1 and on every later loop. The third is 2.5
    // seconds slower on loop 1 only.
    add({{100.0, 0}, {100.0, 0}, {90.0}});
    add({{100.0, 0}, {100.0, 0}, {90.0}});
    add({{102.5, 0}, {100.0, 0}, {90.0}});

    const Race_details details = analysed(db, race);

    std::vector<int> places;
    // Which of the tied athletes gets place 1 is left open. Only the set of places {1, 2} and the
    // zero gaps are checked.
    for (int i = 0; i < 2; ++i)
    {
        const auto& loop = details.athletes[i].loops[0];
        ASSERT_TRUE(loop.loop_rank);
        places.push_back(loop.loop_rank->first);
        EXPECT_EQ(loop.loop_rank->second, sec(0.0));
    }
    std::sort(places.begin(), places.end());
    EXPECT_EQ(places, (std::vector<int>{1, 2}));
    EXPECT_EQ(details.athletes[2].loops[0].loop_rank, rank(3, 2.5));
    // The totals are 290, 290 and 292.5, so the third athlete stays third, 2.5 seconds behind.
    EXPECT_EQ(details.athletes[2].totals.loop_rank, rank(3, 2.5));
}

TEST_F(Race_analysis_sprint, loop_without_shooting_needs_no_range_time)
{
    add({{100.0, 0, 30.0, 20.0}, {110.0, 0, 32.0, 22.0}, {90.0}}); // loop 3: no range time
    add({{100.0, 0, 30.0, 20.0}, {110.0, 0, boost::none, 22.0}, {90.0}});

    const Race_details details = analysed(db, race);

    // 30 + 32 = 62. The finish loop has no range time, and that does not empty the total.
    EXPECT_EQ(details.athletes[0].totals.range_time, sec(62.0));
    EXPECT_EQ(details.athletes[0].totals.shooting_time, sec(42.0));
    EXPECT_FALSE(details.athletes[1].totals.range_time); // a standing shooting lacks it
    // The shooting total 20 + 22 = 42 stands on its own even when the range total is empty.
    EXPECT_EQ(details.athletes[1].totals.shooting_time, sec(42.0));
}

TEST_F(Race_analysis_sprint, start_time_is_the_base_of_cumulative_times)
{
    Brenvik::Testing::Entry_row entry;
    entry.race_id = race;
    entry.athlete_id = db.add_athlete("Late", "Starter", db.default_nation_id());
    entry.start_time = sec(30.0);
    add_loops(db, db.add_entry(entry), {{100.0, 0}, {100.0, 0}, {100.0}});

    const Race_details details = analysed(db, race);

    // Cumulative times include the 30-second start: 30 + 100 = 130 after loop 1 and 330 after loop
    // 3. The loop total of 300 leaves the start out.
    EXPECT_EQ(details.athletes[0].loops[0].cumulative_time, sec(130.0));
    EXPECT_EQ(details.athletes[0].loops[2].cumulative_time, sec(330.0));
    EXPECT_EQ(details.athletes[0].totals.loop_time, sec(300.0));
}

TEST_F(Race_analysis_sprint, second_run_gives_the_same_result)
{
    add({{100.0, 0}, {101.0, 0}, {90.0}});
    add({{99.0, 0}, {102.0, 0}, {91.0}});
    Race_details details = analysed(db, race);
    const Race_details first = details;

    // The analysis runs again on details it has already analysed. The results must stay equal, so
    // it has to overwrite earlier cumulative values rather than add to them.
    get_race_analysis_impl(db.database(), race, &details);

    for (int i = 0; i < 2; ++i)
        for (int loop = 0; loop < 3; ++loop)
        {
            EXPECT_EQ(details.athletes[i].loops[loop].cumulative_time,
                      first.athletes[i].loops[loop].cumulative_time);
            EXPECT_EQ(details.athletes[i].loops[loop].cumulative_rank,
                      first.athletes[i].loops[loop].cumulative_rank);
        }
}

// A race built from planned entries, with the shooting position id expected for each of its loops
// in number order.
struct Loop_count_case
{
    const char* name;
    int competition_id;
    std::vector<Planned_entry> entries;
    std::vector<int> positions; // of the race's loops
};

// Lets gtest print a case by its name in failure messages.
void PrintTo(const Loop_count_case& c, std::ostream* out)
{
    *out << c.name;
}

class Race_loop_count : public testing::TestWithParam<Loop_count_case>
{
};

// Every row that has loop `number` is ranked in it, 1, 2, ... with the best behind zero.
void expect_ranked_in_loop(const std::vector<const std::vector<Loop_result>*>& rows, int number,
                           const char* ranking)
{
    std::vector<int> places;
    for (const std::vector<Loop_result>* loops : rows)
    {
        // A row that never reached this loop is skipped. It does not count as unranked.
        const Loop_result* loop = find_loop(*loops, number);
        if (!loop)
            continue;
        EXPECT_TRUE(loop->cumulative_rank) << ranking << " loop " << number;
        EXPECT_TRUE(loop->course_rank) << ranking << " loop " << number;
        ASSERT_TRUE(loop->loop_rank) << ranking << " loop " << number;
        places.push_back(loop->loop_rank->first);
        if (loop->loop_rank->first == 1)
        {
            EXPECT_EQ(loop->loop_rank->second, sec(0.0)) << ranking << " loop " << number;
        }
    }
    // Comparing the sorted places with 1..n requires distinct, consecutive places even when times
    // tie, in any order among the rows.
    std::sort(places.begin(), places.end());
    std::vector<int> expected(places.size());
    std::iota(expected.begin(), expected.end(), 1);
    EXPECT_EQ(places, expected) << ranking << " loop " << number;
}

TEST_P(Race_loop_count, is_the_most_loops_of_any_row_and_every_loop_is_ranked)
{
    const Loop_count_case& c = GetParam();
    Fixture_database db;
    const int race = add_race_of(db, c.competition_id, c.entries);

    const Race_details details = analysed(db, race);
    std::vector<Race_details> batched;
    // The batched query over a list of race ids must give the same loop count as the single-race
    // query.
    get_races_details_impl(db.database(), {race}, &batched);

    // There is one position id per race loop, so the length of this list is the race's loop count.
    EXPECT_EQ(details.shooting_position_ids, c.positions);
    ASSERT_EQ(batched.size(), 1u);
    EXPECT_EQ(batched[0].shooting_position_ids, c.positions);
    std::vector<const std::vector<Loop_result>*> athletes;
    std::vector<const std::vector<Loop_result>*> teams;
    std::vector<const std::vector<Loop_result>*> members;
    for (const Athlete_result& athlete : details.athletes)
        athletes.push_back(&athlete.loops);
    for (const Team_result& team : details.teams)
    {
        teams.push_back(&team.loops);
        for (const Athlete_result& member : team.members)
            members.push_back(&member.loops);
    }
    // Plain athletes, teams and team members are checked for each loop number, each group as a
    // ranking of its own.
    for (int number = 1; number <= static_cast<int>(c.positions.size()); ++number)
    {
        expect_ranked_in_loop(athletes, number, "athletes");
        expect_ranked_in_loop(teams, number, "teams");
        expect_ranked_in_loop(members, number, "members");
    }
}

// Shared loop lists. slower_three_loops is one second slower on each loop.
const std::vector<Loop> three_loops = {{100.0}, {101.0}, {102.0}};
const std::vector<Loop> slower_three_loops = {{101.0}, {102.0}, {103.0}};

// First case: the lowest-id athlete runs only loop 1, so the loop count must come from the longest
// row, not the first one. Second case: the middle row's fourth loop adds a fourth position,
// expected as 1. Third case: one team stops after loop 1 in leg 1, while the other two teams' legs
// start at loops 1, 4 and 7, which gives nine positions.
INSTANTIATE_TEST_SUITE_P(Race_analysis, Race_loop_count,
                         testing::Values(Loop_count_case{"lowest_id_athlete_stops_after_loop_1",
                                                         Competition_id::sprint,
                                                         {{0, 1, {{98.0}}, Status_rank::dnf},
                                                          {0, 1, three_loops, 1},
                                                          {0, 1, slower_three_loops, 2}},
                                                         {1, 2, 3}},
                                         Loop_count_case{"a_later_athlete_runs_a_fourth_loop",
                                                         Competition_id::sprint,
                                                         {{0, 1, {{100.0}, {100.0}, {100.0}}, 2},
                                                          {0, 1, {{99.0}, {99.0}, {99.0}, {99.0}}, 1},
                                                          {0, 1, {{98.0}}, Status_rank::dnf}},
                                                         {1, 2, 3, 1}},
                                         Loop_count_case{"lowest_id_team_stops_in_leg_1",
                                                         Competition_id::relay,
                                                         {{1, 1, {{98.0}}, Status_rank::dnf},
                                                          {2, 1, three_loops, 1},
                                                          {2, 4, three_loops, 1},
                                                          {2, 7, three_loops, 1},
                                                          {3, 1, slower_three_loops, 2},
                                                          {3, 4, slower_three_loops, 2},
                                                          {3, 7, slower_three_loops, 2}},
                                                         {1, 2, 3, 1, 2, 3, 1, 2, 3}}),
                         [](const testing::TestParamInfo<Loop_count_case>& info) { return info.param.name; });

class Race_totals : public testing::TestWithParam<Totals_cases::Totals_case>
{
};

// Each total is checked in two ways. Its rank must equal the expected one, and its time must be
// present exactly when a rank is expected, so an unranked total has no time either.
void expect_total(const Optional_time& total, const Optional_rank& rank, const Optional_rank& expected,
                  const char* kind, std::size_t row)
{
    EXPECT_EQ(rank, expected) << kind << " total of row " << row;
    EXPECT_EQ(total.has_value(), expected.has_value()) << kind << " total of row " << row;
}

TEST_P(Race_totals, rank_only_the_rows_that_have_every_loop_of_their_ranking)
{
    const Totals_cases::Totals_case& c = GetParam();
    Fixture_database db;
    const Race_details details = analysed(db, add_race_of(db, c.competition_id, c.entries));

    // Rows are collected as athletes first, then each team followed by its members. The case lists
    // its expected ranks in this same order.
    std::vector<const Result_totals*> rows;
    for (const Athlete_result& athlete : details.athletes)
        rows.push_back(&athlete.totals);
    for (const Team_result& team : details.teams)
    {
        rows.push_back(&team.totals);
        for (const Athlete_result& member : team.members)
            rows.push_back(&member.totals);
    }
    ASSERT_EQ(rows.size(), c.ranks.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        const Result_totals& totals = *rows[i];
        const Totals_cases::Total_ranks& expected = c.ranks[i];
        expect_total(totals.loop_time, totals.loop_rank, expected.loop, "loop", i);
        expect_total(totals.course_time, totals.course_rank, expected.course, "course", i);
        expect_total(totals.range_time, totals.range_rank, expected.range, "range", i);
        expect_total(totals.shooting_time, totals.shooting_rank, expected.shooting, "shooting", i);
        EXPECT_EQ(totals.cumulative_time, expected.final.time) << "final time of row " << i;
        EXPECT_EQ(totals.cumulative_rank, expected.final.rank) << "final time of row " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Race_analysis, Race_totals, testing::ValuesIn(Totals_cases::totals_cases()),
                         [](const testing::TestParamInfo<Totals_cases::Totals_case>& info)
                         { return info.param.name; });

// A pursuit with start gaps: A and B tie on their final time, C was lapped after loop 3.
TEST(Race_analysis, final_times_count_the_start_gap_and_keep_the_last_loops_ranks)
{
    Fixture_database db;
    const int race = add_race(db, Competition_id::pursuit);
    // Each athlete is named after its start time. Ids rise in call order, and the rows are read
    // back in that order.
    const auto add = [&](double start, const std::vector<Loop>& loops)
    {
        Brenvik::Testing::Entry_row entry;
        entry.race_id = race;
        entry.athlete_id = db.add_athlete("Athlete", std::to_string(start), db.default_nation_id());
        entry.start_time = sec(start);
        add_loops(db, db.add_entry(entry), loops);
    };
    // Athlete A: 0 + 5 × 100 = 500.
    add(0.0, std::vector<Loop>(5, {100.0}));
    // Athlete B: 30 + 4 × 100 + 70 = 500, the same as A, but B's loop total of 470 is the lowest.
    add(30.0, {{100.0}, {100.0}, {100.0}, {100.0}, {70.0}});
    // Athlete C runs only three loops, ending at 10 + 300 = 310.
    add(10.0, std::vector<Loop>(3, {100.0}));
    // Athlete D: 5 + 500 = 505, five seconds behind the tied leaders and third.
    add(5.0, std::vector<Loop>(5, {100.0}));

    const Race_details details = analysed(db, race);

    const Athlete_result& a = details.athletes.at(0);
    const Athlete_result& b = details.athletes.at(1);
    const Athlete_result& lapped = details.athletes.at(2);
    const Athlete_result& d = details.athletes.at(3);
    EXPECT_EQ(a.totals.cumulative_time, sec(500.0));
    EXPECT_EQ(b.totals.cumulative_time, sec(500.0));
    EXPECT_EQ(d.totals.cumulative_time, sec(505.0));
    EXPECT_EQ(d.totals.cumulative_rank, rank(3, 5.0));
    // B leads the loop total; the tie on the final time keeps the order of loop 5's ranking.
    EXPECT_EQ(b.totals.loop_rank, rank(1, 0.0));
    for (const Athlete_result* row : {&a, &b, &d})
    {
        // For a row with every loop, the final time and rank equal the last loop's cumulative time
        // and rank.
        EXPECT_EQ(row->totals.cumulative_time, row->loops.back().cumulative_time);
        EXPECT_EQ(row->totals.cumulative_rank, row->loops.back().cumulative_rank);
    }
    EXPECT_EQ(lapped.loops.back().cumulative_time, sec(310.0));
    // C keeps its cumulative time after loop 3 but gets no final time or rank.
    EXPECT_FALSE(lapped.totals.cumulative_time);
    EXPECT_FALSE(lapped.totals.cumulative_rank);
}

TEST(Race_analysis, race_without_results_changes_nothing)
{
    Fixture_database db;
    const int race = add_race(db, Competition_id::sprint);
    Race_details details;
    // The analysis runs without a prior details query, so there are no rows for it to fill.
    get_race_analysis_impl(db.database(), race, &details);
    EXPECT_TRUE(details.athletes.empty());
    EXPECT_TRUE(details.teams.empty());
}

// Two teams of three legs with three loops; a team's leg k is run by an athlete whose id runs
// against the leg order.
class Race_analysis_relay : public testing::Test
{
protected:
    void SetUp() override
    {
        race = add_race(db, Competition_id::relay);
        for (int t = 0; t < 2; ++t)
        {
            const int team = db.add_team("Team " + std::to_string(t), db.default_nation_id());
            // Each team's athletes are created in leg order. The entries then take athletes[2 -
            // leg], so leg 0 is run by the team's highest id.
            int athletes[3];
            for (int leg = 0; leg < 3; ++leg)
                athletes[leg] = db.add_athlete("Leg", std::to_string(leg), db.default_nation_id());
            for (int leg = 0; leg < 3; ++leg)
            {
                const double base = 100.0 + leg * 10 + t; // team 0 is faster on every loop
                // Team 1's leg 2 runs 121, 122 and 123, for example. Each leg's loops are numbered
                // from leg × 3 + 1, that is 1, 4 and 7.
                add_result(db, race, athletes[2 - leg], t + 1, {{base, 0}, {base + 1, 0}, {base + 2}}, team,
                           leg * 3 + 1);
            }
        }
    }

    Fixture_database db;
    int race = 0;
};

TEST_F(Race_analysis_relay, team_loops_take_their_members_times)
{
    const Race_details details = analysed(db, race);

    const Team_result& team = details.teams.at(0);
    ASSERT_EQ(team.loops.size(), 9u);
    EXPECT_EQ(team.loops[3].loop_time, sec(110.0)); // leg 2, loop 1
    // Team cumulative times run across legs: leg 1's 100 + 101 + 102, plus 110 from the first loop
    // of leg 2, gives 413.
    EXPECT_EQ(team.loops[3].cumulative_time, sec(100.0 + 101.0 + 102.0 + 110.0));
    const Athlete_result& second_leg = team.members.at(1);
    EXPECT_EQ(second_leg.loops[0].number, 4);
    EXPECT_EQ(second_leg.loops[0].cumulative_time, sec(110.0)); // members start from zero
    // The legs sum to 303, 333 and 363, for 999 in all, written here as 3 × 303 + 3 × 30.
    EXPECT_EQ(team.totals.loop_time, sec(3 * 303.0 + 3 * 30.0));
    EXPECT_EQ(team.loops[8].cumulative_rank, rank(1, 0.0));
    // Team 1 is one second slower on each of the nine loops, so it ends nine seconds behind.
    EXPECT_EQ(details.teams[1].loops[8].cumulative_rank, rank(2, 9.0));
    EXPECT_EQ(details.teams[1].totals.loop_rank, rank(2, 9.0));
}

TEST_F(Race_analysis_relay, members_are_ranked_per_loop_and_by_leg)
{
    const Race_details details = analysed(db, race);

    for (int leg = 0; leg < 3; ++leg)
    {
        // Team 1's member on each leg is one second slower per loop, three seconds in all, and is
        // ranked only against the member of the same leg.
        EXPECT_EQ(details.teams[0].members[leg].totals.loop_rank, rank(1, 0.0)) << "leg " << leg;
        EXPECT_EQ(details.teams[1].members[leg].totals.loop_rank, rank(2, 3.0)) << "leg " << leg;
        const int first_number = leg * 3 + 1;
        // One second slower on the leg's first loop gives place 2, one second behind.
        EXPECT_EQ(details.teams[1].members[leg].loops[0].loop_rank, rank(2, 1.0)) << "loop " << first_number;
    }
}

} // namespace
