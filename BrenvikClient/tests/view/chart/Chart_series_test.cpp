#include "Chart_details.h"

#include "View/Chart/Chart_labels.h"
#include "View/Chart/Chart_series.h"
#include "View/Chart/Curve_runs.h"

#include <gtest/gtest.h>

using namespace Chart_details;

namespace
{
const double gap = chart_gap_value;

void expect_range(const Axis_range& range, double min, double max, double step, int max_minor)
{
    EXPECT_EQ(range.min, min);
    EXPECT_EQ(range.max, max);
    EXPECT_EQ(range.step, step);
    EXPECT_EQ(range.max_minor, max_minor);
}

// Three loops shot prone, standing, and not at all.
Race_details three_loops()
{
    return details({1, 2, 0}, {athlete("A", {{1, 95.9, 30.2}, {1004, 100, 40}, {3, 110, boost::none}}),
                               athlete("B", {{4, 90, 20}, {2, boost::none, 50}, {2, 80, 10}})});
}
} // namespace

TEST(Chart_loops, shooting_loops_are_the_prone_and_standing_ones)
{
    const Race_details race = three_loops();
    EXPECT_EQ(loop_count(race), 3);
    EXPECT_EQ(loop_numbers(race), (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(shooting_loop_numbers(race), (std::vector<double>{1, 2}));
    expect_range(loop_axis_range(race), 1, 3, 1, 0);
    expect_range(shooting_loop_axis_range(race), 1, 2, 1, 0);
    EXPECT_FALSE(is_shooting_loop(race, 0));
    EXPECT_FALSE(is_shooting_loop(race, 4));
}

TEST(Chart_loops, a_race_without_loops_or_shooting_loops_gets_a_loop_axis_of_one)
{
    expect_range(loop_axis_range(details({}, {})), 1, 1, 1, 0);
    expect_range(shooting_loop_axis_range(details({}, {})), 1, 1, 1, 0);
    expect_range(shooting_loop_axis_range(details({3, 0}, {})), 1, 2, 1, 0);
    EXPECT_TRUE(shooting_loop_numbers(details({3, 0}, {})).empty());
}

TEST(Chart_values, a_status_rank_is_a_hole_outside_the_rank_axis)
{
    const Race_details race = three_loops();
    EXPECT_EQ(athlete_rank_values(race, 0), (std::vector<double>{1, gap, 3}));
    EXPECT_EQ(athlete_rank_values(race, 1), (std::vector<double>{4, 2, 2}));
    expect_range(athlete_rank_axis_range(race), 1, 4, 0, -1);
}

TEST(Chart_values, course_times_in_whole_seconds)
{
    const Race_details race = three_loops();
    const std::vector<double> values = athlete_course_time_values(race, 0);
    EXPECT_EQ(values, (std::vector<double>{95, 100, 110}));
    EXPECT_EQ(minutes_seconds_label(values.front()), "01:35");
    EXPECT_EQ(athlete_course_time_values(race, 1), (std::vector<double>{90, gap, 80}));
    expect_range(athlete_course_time_axis_range(race), 80, 110, 0, -1);
}

TEST(Chart_values, shooting_times_of_the_shooting_loops_only)
{
    const Race_details race = three_loops();
    EXPECT_EQ(athlete_shooting_time_values(race, 0), (std::vector<double>{30, 40}));
    // The axis spans the shooting times of every loop, whatever its position.
    expect_range(athlete_shooting_time_axis_range(race), 10, 50, 0, -1);
}

TEST(Chart_values, a_loop_beyond_the_shooting_positions_is_no_shooting_loop)
{
    const Race_details race = details({1, 2}, {athlete("A", {{1, 60, 10}, {1, 60, 20}, {1, 60, 30}})});
    EXPECT_EQ(athlete_shooting_time_values(race, 0), (std::vector<double>{10, 20}));
    EXPECT_EQ(athlete_course_time_values(race, 0).size(), 3u);
}

TEST(Chart_values, no_values_give_the_fallback_range)
{
    const Race_details race = details({1, 2}, {athlete("A", {{boost::none, boost::none, boost::none}})});
    EXPECT_EQ(athlete_course_time_values(race, 0), (std::vector<double>{gap}));
    expect_range(athlete_course_time_axis_range(race), 0, 1, 0, -1);
    expect_range(athlete_rank_axis_range(race), 0, 1, 0, -1);
    expect_range(athlete_shooting_time_axis_range(race), 0, 1, 0, -1);
    expect_range(team_course_time_axis_range(race), 0, 1, 0, -1);
}

TEST(Chart_values, team_rows_read_the_team_loops)
{
    const Race_details race =
        details({1, 2}, {}, {team("T", {athlete("M", {{9, 1, 1}, {9, 1, 1}})}, {{2, 61, 21}, {1, 62, 22}})});
    EXPECT_EQ(team_rank_values(race, 0), (std::vector<double>{2, 1}));
    EXPECT_EQ(team_course_time_values(race, 0), (std::vector<double>{61, 62}));
    EXPECT_EQ(team_shooting_time_values(race, 0), (std::vector<double>{21, 22}));
    expect_range(team_rank_axis_range(race), 1, 2, 0, -1);
    expect_range(team_shooting_time_axis_range(race), 21, 22, 0, -1);
}

TEST(Chart_values, a_row_outside_the_list_has_no_values)
{
    const Race_details race = three_loops();
    for (int row : {-1, 2})
    {
        EXPECT_TRUE(athlete_rank_values(race, row).empty());
        EXPECT_TRUE(athlete_course_time_values(race, row).empty());
        EXPECT_TRUE(athlete_shooting_time_values(race, row).empty());
        EXPECT_TRUE(team_rank_values(race, row).empty());
    }
}
