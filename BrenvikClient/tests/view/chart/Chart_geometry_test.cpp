#include "View/Chart/Chart_geometry.h"
#include "View/Chart/Curve_runs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace
{
struct Segment_case
{
    const char* name;
    QPointF a, b, p;
    double distance;
};

class Segment_distance : public ::testing::TestWithParam<Segment_case>
{
};

const Segment_case segment_cases[] = {
    {"above_the_middle", {0, 0}, {10, 0}, {5, 3}, 3},
    {"before_the_start", {0, 0}, {10, 0}, {-3, 4}, 5},
    {"beyond_the_end", {0, 0}, {10, 0}, {13, 4}, 5},
    {"on_the_segment", {0, 0}, {10, 10}, {4, 4}, 0},
    {"slanted", {0, 0}, {10, 10}, {0, 10}, std::sqrt(50.0)},
    {"a_point_segment", {2, 2}, {2, 2}, {5, 6}, 5},
};

// One loop per 10 pixels across, the y value in pixels downward.
QPoint ten_pixels_a_loop(const QPointF& position)
{
    return QPoint(round_pixel(position.x() * 10), round_pixel(position.y()));
}
} // namespace

TEST_P(Segment_distance, to_the_nearest_point)
{
    const Segment_case& c = GetParam();
    EXPECT_DOUBLE_EQ(distance_to_segment(c.a, c.b, c.p), c.distance);
}

INSTANTIATE_TEST_SUITE_P(Cases, Segment_distance, ::testing::ValuesIn(segment_cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Polyline_distance, the_nearest_segment_and_none_for_a_lone_point)
{
    const QPolygon line(QVector<QPoint>{QPoint(0, 0), QPoint(10, 0), QPoint(10, 10)});
    EXPECT_DOUBLE_EQ(distance_to_polyline(line, QPoint(12, 5)), 2);
    EXPECT_EQ(distance_to_polyline(QPolygon(QVector<QPoint>{QPoint(1, 1)}), QPoint(1, 1)),
              std::numeric_limits<double>::max());
}

TEST(Find_loop, four_pixels_hit_and_the_next_pixel_beyond_misses)
{
    const std::vector<double> x{1, 2, 3};
    const std::vector<double> y{0, 0, 0};
    EXPECT_EQ(find_loop_at(ten_pixels_a_loop, x, QPointF(2.4, 0), y), 2);    // 4.0 px across
    EXPECT_EQ(find_loop_at(ten_pixels_a_loop, x, QPointF(2.0, 4.0), y), 2);  // 4.0 px down
    EXPECT_EQ(find_loop_at(ten_pixels_a_loop, x, QPointF(2.4, 1.0), y), -1); // 4.12 px
    EXPECT_EQ(find_loop_at(ten_pixels_a_loop, x, QPointF(2.0, 4.1), y), 2);  // rounds to 4 px
    EXPECT_EQ(find_loop_at(ten_pixels_a_loop, x, QPointF(2.0, 4.6), y), -1); // rounds to 5 px
}

TEST(Find_loop, the_first_point_in_reach_wins_and_gaps_take_part)
{
    const std::vector<double> x{1, 1.5};
    EXPECT_EQ(find_loop_at(ten_pixels_a_loop, x, QPointF(1.25, 0), std::vector<double>{0, 0}), 1);
    EXPECT_EQ(find_loop_at(ten_pixels_a_loop, x, QPointF(1, 0), std::vector<double>{chart_gap_value, 0}), 1);
}

TEST(Find_loop, x_values_without_y_values_are_skipped)
{
    EXPECT_EQ(find_loop_at(ten_pixels_a_loop, {1, 2}, QPointF(2, 0), {0}), -1);
}

TEST(Round_pixel, rounds_and_stays_within_an_int)
{
    EXPECT_EQ(round_pixel(2.5), 3);
    EXPECT_EQ(round_pixel(-2.5), -3);
    EXPECT_EQ(round_pixel(1e300), 1000000);
    EXPECT_EQ(round_pixel(-1e300), -1000000);
    EXPECT_EQ(round_pixel(std::nan("")), 0);
}
