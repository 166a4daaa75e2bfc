#include "Chart_details.h"

#include "View/Chart/Chart_type.h"
#include "View/Chart/Curve_runs.h"

#include <gtest/gtest.h>

using namespace Chart_details;

namespace
{
Race_details individual()
{
    return details({1, 2, 0}, {athlete("Alpha", {{3, 95, 30}, {1004, 100, 40}, {2, 110, boost::none}}),
                               athlete("Bravo", {{1, 90, 20}, {1, 91, 21}})});
}

Race_details relay()
{
    return details(
        {1, 2}, {},
        {team("Team Norway", {athlete("Member", {{1, 1, 1}, {1, 1, 1}})}, {{2, 61, 21}, {1, 62, 22}})});
}
} // namespace

TEST(Chart_types, three_in_combo_box_order_over_the_loops)
{
    const Race_details race = individual();
    const auto types = individual_chart_types(&race);
    ASSERT_EQ(types.size(), 3u);
    const char* titles[] = {"Rank", "Course Time", "Shooting Time"};
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(types[i]->title, titles[i]);
        EXPECT_EQ(types[i]->y_axis_title, titles[i]);
        EXPECT_EQ(types[i]->x_axis_title, "Loop");
    }
}

TEST(Chart_types, individual_values_bounds_and_labels)
{
    const Race_details race = individual();
    const auto types = individual_chart_types(&race);
    const Chart_type& rank = *types[0];
    EXPECT_EQ(rank.x_values(race, 0), (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(rank.y_values(race, 0), (std::vector<double>{3, chart_gap_value, 2}));
    EXPECT_EQ(rank.y_axis.min, 1);
    EXPECT_EQ(rank.y_axis.max, 3);
    EXPECT_EQ(rank.y_label(2.99), "2");

    const Chart_type& course = *types[1];
    EXPECT_EQ(course.y_axis.min, 90);
    EXPECT_EQ(course.y_axis.max, 110);
    EXPECT_EQ(course.y_label(95.9), "01:35");
    EXPECT_EQ(course.x_label(2.5), "2");
    // A row with fewer loops than the race: the counts differ, so the dialog draws no curve.
    EXPECT_NE(course.x_values(race, 1).size(), course.y_values(race, 1).size());

    const Chart_type& shooting = *types[2];
    EXPECT_EQ(shooting.x_values(race, 0), (std::vector<double>{1, 2}));
    EXPECT_EQ(shooting.y_values(race, 0), (std::vector<double>{30, 40}));
    EXPECT_EQ(shooting.x_axis.min, 1);
    EXPECT_EQ(shooting.x_axis.max, 2);
    EXPECT_EQ(shooting.curve_name(race, 1), "Bravo");
}

TEST(Chart_types, team_types_read_the_teams)
{
    const Race_details race = relay();
    const auto types = team_chart_types(&race);
    ASSERT_EQ(types.size(), 3u);
    EXPECT_EQ(types[0]->y_values(race, 0), (std::vector<double>{2, 1}));
    EXPECT_EQ(types[1]->y_axis.max, 62);
    EXPECT_EQ(types[2]->y_values(race, 0), (std::vector<double>{21, 22}));
    EXPECT_EQ(types[1]->curve_name(race, 0), "Norway");
}
