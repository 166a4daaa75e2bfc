/*
 * Tests the chart's colour palette and the choice of a curve's colour. The palette has ten opaque
 * colours, with red, black and green first. choose_free_colour returns the first palette entry not
 * in use, and when every entry is taken it falls back to a drawn number.
 */
#include "View/Form/Form_race_analysis_chart/Curve_colours.h"

#include <gtest/gtest.h>

TEST(Curve_colours, ten_opaque_colours_red_black_green_first)
{
    const std::vector<QColor> palette = chart_palette();
    ASSERT_EQ(palette.size(), 10u);
    EXPECT_EQ(palette[0], QColor(255, 0, 0));
    EXPECT_EQ(palette[1], QColor(0, 0, 0));
    EXPECT_EQ(palette[2], QColor(0, 128, 0));
    EXPECT_EQ(palette[9], QColor(128, 128, 0));
    for (const QColor& colour : palette)
        EXPECT_EQ(colour.alpha(), 255);
}

TEST(Curve_colours, the_first_colour_no_curve_uses)
{
    const std::vector<QColor> palette = chart_palette();
    EXPECT_EQ(choose_free_colour(palette, {}), palette[0]);
    // The order of the used list does not matter; the result is the first free colour in palette
    // order.
    EXPECT_EQ(choose_free_colour(palette, {palette[0], palette[2]}), palette[1]);
    EXPECT_EQ(choose_free_colour(palette, {palette[1], palette[0]}), palette[2]);
}

TEST(Curve_colours, all_in_use_gives_the_drawn_one)
{
    const std::vector<QColor> palette = chart_palette();
    // With all ten colours used, a draw of 13 selects palette[3]. An empty palette gives black.
    EXPECT_EQ(choose_free_colour(palette, palette, [] { return 13; }), palette[3]);
    EXPECT_EQ(choose_free_colour({}, {}, [] { return 13; }), QColor(0, 0, 0));
}
