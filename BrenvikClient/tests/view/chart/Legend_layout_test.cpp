/*
 * Checks the legend's box size, its row geometry and where the box sits on the canvas for each
 * position id. Ids 0 to 7 walk clockwise from the top-left corner round the edges, 8 centres the
 * box, and ids outside 0..8 fall back to the top-left place.
 */
#include "View/Chart/Legend_layout.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace
{
struct Position_case
{
    int id;
    QPoint place;
};

class Legend_position : public ::testing::TestWithParam<Position_case>
{
};

// A 101 x 51 box on a 400 x 300 canvas: halves truncate toward zero.
const Position_case position_cases[] = {
    {0, {6, 6}},   {1, {149, 6}}, {2, {293, 6}},   {3, {293, 124}}, {4, {293, 243}}, {5, {149, 243}},
    {6, {6, 243}}, {7, {6, 124}}, {8, {149, 124}}, {9, {6, 6}},     {-1, {6, 6}},
};
} // namespace

TEST_P(Legend_position, keeps_six_pixels_from_its_edges_or_is_centred)
{
    // For id 2 the x is 400 - 101 - 6 = 293, and a centred x is (400 - 101) / 2 = 149, the half
    // truncated.
    EXPECT_EQ(legend_position(GetParam().id, QSize(400, 300), QSize(101, 51)), GetParam().place);
}

INSTANTIATE_TEST_SUITE_P(Cases, Legend_position, ::testing::ValuesIn(position_cases),
                         [](const auto& info) {
                             return "id_" + std::string(info.param.id < 0 ? "minus_" : "") +
                                    std::to_string(std::abs(info.param.id));
                         });

TEST(Legend_size, empty_without_a_curve)
{
    EXPECT_EQ(legend_size(0, QSize(40, 12)), QSize(0, 0));
    EXPECT_EQ(legend_row_height(0, 0), 0);
}

TEST(Legend_size, margins_around_the_widest_and_tallest_title)
{
    const QSize box = legend_size(2, QSize(40, 12));
    // Two 40 x 12 titles give a 122 x 74 box whose rows are each 12 pixels high.
    EXPECT_EQ(box, QSize(122, 74));
    EXPECT_EQ(legend_row_height(box.height(), 2), 12);
    // The rows start 28 pixels apart, the first at 17 and the second at 45.
    EXPECT_EQ(legend_row_top(0, 12), 17);
    EXPECT_EQ(legend_row_top(1, 12), 45);
}

TEST(Legend_size, without_a_curve_the_box_sits_in_the_corner)
{
    // An empty box at the bottom-right sits at the canvas size less the 6-pixel margin, 394 x 294.
    EXPECT_EQ(legend_position(4, QSize(400, 300), QSize(0, 0)), QPoint(394, 294));
}
