#include "Result_cases.h"

#include <BrenvikLib/Race_analysis.h>

#include <gtest/gtest.h>

namespace
{

using namespace BrenvikLib;
using namespace Result_cases;
using Brenvik::Testing::Fixture_database;

Optional_rank rank(int place, double behind)
{
    return std::make_pair(place, sec(behind));
}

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
    int add(const std::vector<Loop>& loops, boost::optional<int> place = 1)
    {
        const int athlete = db.add_athlete("Athlete", std::to_string(++count), db.default_nation_id());
        add_result(db, race, athlete, place, loops);
        return athlete;
    }

    Fixture_database db;
    int race = add_race(db, Competition_id::sprint);
    int count = 0;
};

TEST_F(Race_analysis_sprint, missing_loop_time_empties_later_cumulative_times_and_its_ranks)
{
    add({{100.0, 0, 30.0, 20.0}, {110.0, 0, 32.0, 22.0}, {90.0}});
    add({{101.0, 1, 31.0, 21.0}, {boost::none, 0, 33.0, 23.0}, {95.0}});

    const Race_details details = analysed(db, race);

    const auto& complete = details.athletes.at(0);
    const auto& gap = details.athletes.at(1);
    EXPECT_EQ(complete.loops[2].cumulative_time, sec(300.0));
    EXPECT_EQ(gap.loops[0].cumulative_time, sec(101.0));
    EXPECT_FALSE(gap.loops[1].cumulative_time);
    EXPECT_FALSE(gap.loops[2].cumulative_time); // although loop 3 has a time
    EXPECT_FALSE(gap.totals.loop_time);
    EXPECT_FALSE(gap.totals.course_time);
    EXPECT_EQ(gap.totals.range_time, sec(64.0));
    EXPECT_EQ(gap.loops[0].cumulative_rank, rank(2, 1.0));
    EXPECT_FALSE(gap.loops[1].cumulative_rank);
    EXPECT_FALSE(gap.loops[1].loop_rank);
    EXPECT_EQ(gap.loops[1].range_rank, rank(2, 1.0));
    EXPECT_FALSE(gap.loops[2].cumulative_rank);
    EXPECT_EQ(gap.loops[2].loop_rank, rank(2, 5.0));
    EXPECT_FALSE(gap.totals.loop_rank);
    // The others rank as if the athlete were absent.
    EXPECT_EQ(complete.loops[1].cumulative_rank, rank(1, 0.0));
    EXPECT_EQ(complete.totals.loop_rank, rank(1, 0.0));
    EXPECT_EQ(complete.totals.loop_time, sec(300.0));
    EXPECT_EQ(complete.totals.course_time, sec(300.0 - 62.0));
    EXPECT_EQ(complete.totals.shooting_time, sec(42.0));
}

TEST_F(Race_analysis_sprint, equal_times_give_consecutive_ranks_with_zero_behind)
{
    add({{100.0, 0}, {100.0, 0}, {90.0}});
    add({{100.0, 0}, {100.0, 0}, {90.0}});
    add({{102.5, 0}, {100.0, 0}, {90.0}});

    const Race_details details = analysed(db, race);

    std::vector<int> places;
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
    EXPECT_EQ(details.athletes[2].totals.loop_rank, rank(3, 2.5));
}

TEST_F(Race_analysis_sprint, loop_without_shooting_needs_no_range_time)
{
    add({{100.0, 0, 30.0, 20.0}, {110.0, 0, 32.0, 22.0}, {90.0}}); // loop 3: no range time
    add({{100.0, 0, 30.0, 20.0}, {110.0, 0, boost::none, 22.0}, {90.0}});

    const Race_details details = analysed(db, race);

    EXPECT_EQ(details.athletes[0].totals.range_time, sec(62.0));
    EXPECT_EQ(details.athletes[0].totals.shooting_time, sec(42.0));
    EXPECT_FALSE(details.athletes[1].totals.range_time); // a standing shooting lacks it
    EXPECT_EQ(details.athletes[1].totals.shooting_time, sec(42.0));
}

TEST_F(Race_analysis_sprint, loops_past_the_first_athletes_count_get_no_ranks_and_shorter_rows_are_safe)
{
    add({{100.0, 0}, {100.0, 0}, {100.0}});
    add({{99.0, 0}, {99.0, 0}, {99.0}, {99.0}}); // a fourth loop the first athlete lacks
    add({{98.0, 0}}, Status_rank::dnf);          // gave up after loop 1

    const Race_details details = analysed(db, race);

    EXPECT_FALSE(details.athletes[1].loops[3].loop_rank);
    EXPECT_FALSE(details.athletes[1].loops[3].cumulative_rank);
    EXPECT_EQ(details.athletes[2].loops[0].loop_rank, rank(1, 0.0)); // a status rank is analysed too
    EXPECT_EQ(details.athletes[1].loops[2].cumulative_rank, rank(1, 0.0));
    EXPECT_EQ(details.athletes[0].loops[2].cumulative_rank, rank(2, 3.0));
    EXPECT_EQ(details.athletes[2].totals.loop_time, sec(98.0));
}

TEST_F(Race_analysis_sprint, start_time_is_the_base_of_cumulative_times)
{
    Brenvik::Testing::Entry_row entry;
    entry.race_id = race;
    entry.athlete_id = db.add_athlete("Late", "Starter", db.default_nation_id());
    entry.start_time = sec(30.0);
    add_loops(db, db.add_entry(entry), {{100.0, 0}, {100.0, 0}, {100.0}});

    const Race_details details = analysed(db, race);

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

TEST(Race_analysis, race_without_results_changes_nothing)
{
    Fixture_database db;
    const int race = add_race(db, Competition_id::sprint);
    Race_details details;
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
            int athletes[3];
            for (int leg = 0; leg < 3; ++leg)
                athletes[leg] = db.add_athlete("Leg", std::to_string(leg), db.default_nation_id());
            for (int leg = 0; leg < 3; ++leg)
            {
                const double base = 100.0 + leg * 10 + t; // team 0 is faster on every loop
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
    EXPECT_EQ(team.loops[3].cumulative_time, sec(100.0 + 101.0 + 102.0 + 110.0));
    const Athlete_result& second_leg = team.members.at(1);
    EXPECT_EQ(second_leg.loops[0].number, 4);
    EXPECT_EQ(second_leg.loops[0].cumulative_time, sec(110.0)); // members start from zero
    EXPECT_EQ(team.totals.loop_time, sec(3 * 303.0 + 3 * 30.0));
    EXPECT_EQ(team.loops[8].cumulative_rank, rank(1, 0.0));
    EXPECT_EQ(details.teams[1].loops[8].cumulative_rank, rank(2, 9.0));
    EXPECT_EQ(details.teams[1].totals.loop_rank, rank(2, 9.0));
}

TEST_F(Race_analysis_relay, members_are_ranked_per_loop_and_by_leg)
{
    const Race_details details = analysed(db, race);

    for (int leg = 0; leg < 3; ++leg)
    {
        EXPECT_EQ(details.teams[0].members[leg].totals.loop_rank, rank(1, 0.0)) << "leg " << leg;
        EXPECT_EQ(details.teams[1].members[leg].totals.loop_rank, rank(2, 3.0)) << "leg " << leg;
        const int first_number = leg * 3 + 1;
        EXPECT_EQ(details.teams[1].members[leg].loops[0].loop_rank, rank(2, 1.0)) << "loop " << first_number;
    }
}

} // namespace
