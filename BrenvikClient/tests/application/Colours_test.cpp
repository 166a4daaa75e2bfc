/*
 * Checks the colour helpers against fixed values. A parameterised table pairs each brush function
 * and its arguments with the solid colour it must give, or with an invalid colour where it must
 * give no brush. Every brush goes through colour(), which also requires the solid pattern, so a
 * brush of the right colour in another style still fails. One more test pins the fixed font family
 * and requires that it resolves to a fixed-pitch face. A settings fixture checks the id-to-brush
 * lookups of the settings object.
 */
#include "Application/Colours.h"

#include "Settings_fixture.h"

#include <BrenvikLib/Ids.h>

#include <QColor>
#include <QFontDatabase>
#include <QFontInfo>

#include <functional>

namespace
{

using namespace BrenvikLib;

// The colour of an engaged solid brush, or an invalid colour for an empty optional.
QColor colour(const boost::optional<QBrush>& brush)
{
    // An empty optional becomes the invalid QColor(), which is what the table uses for "no brush",
    // so a single EXPECT_EQ covers both outcomes.
    if (!brush)
        return QColor();
    EXPECT_EQ(brush->style(), Qt::SolidPattern);
    return brush->color();
}

struct Colour_case
{
    const char* name;
    // Held as a function so the brush is built when the test runs, not while the static table is
    // initialised.
    std::function<boost::optional<QBrush>()> brush;
    QColor expected; // invalid: no brush
};

class Colour_table : public ::testing::TestWithParam<Colour_case>
{
};

TEST_P(Colour_table, gives_the_fixed_colour)
{
    EXPECT_EQ(colour(GetParam().brush()), GetParam().expected);
}

// A World Cup sprint of 2014 for seniors: its points area ends at rank 40.
boost::optional<QBrush> wc_rank(boost::optional<int> rank)
{
    return rank_brush(2014, Level_id::world_cup, Age_class_id::senior, Competition_id::sprint, rank);
}

// Each case name becomes the test name through colour_name, so every name must be a unique
// identifier. The two cases with season 1900 and ids 99, 9 and 9 fall outside the 2014 World Cup
// sprint. Rank 10 still gets a colour there, rank 11 gets none, while rank 11 of the sprint lies
// inside its points area. The two cases named as statuses get no brush.
const Colour_case colour_cases[] = {
    {"rank_none", [] { return wc_rank(boost::none); }, QColor()},
    {"rank_0", [] { return wc_rank(0); }, QColor(255, 141, 75)},
    {"rank_1", [] { return wc_rank(1); }, QColor(255, 141, 75)},
    {"rank_3", [] { return wc_rank(3); }, QColor(255, 189, 151)},
    {"rank_4", [] { return wc_rank(4); }, QColor(255, 222, 203)},
    {"rank_10_any_season", [] { return rank_brush(1900, 99, 9, 9, 10); }, QColor(255, 222, 203)},
    {"rank_11_in_points_area", [] { return wc_rank(11); }, QColor(255, 240, 228)},
    {"rank_11_outside_rules", [] { return rank_brush(1900, 99, 9, 9, 11); }, QColor()},
    {"rank_1005_status", [] { return wc_rank(1005); }, QColor()},
    {"rank_1004_status", [] { return wc_rank(1004); }, QColor()},
    {"prone", [] { return shooting_position_brush(1); }, QColor(255, 255, 224)},
    {"standing", [] { return shooting_position_brush(2); }, QColor(250, 250, 210)},
    {"no_shooting", [] { return shooting_position_brush(3); }, QColor()},
    {"shooting_total", [] { return shooting_position_brush(4); }, QColor(238, 232, 170)},
    {"loop_minus_1", [] { return loop_brush(-1); }, QColor()},
    {"loop_totals", [] { return loop_brush(0); }, QColor(255, 255, 127)},
    {"loop_2", [] { return loop_brush(2); }, QColor(255, 255, 191)},
    {"loop_3", [] { return loop_brush(3); }, QColor(255, 255, 223)},
    {"tooltip_title", [] { return tooltip_title_brush(); }, QColor(100, 149, 237)},
    {"points", [] { return points_brush(); }, QColor(197, 248, 87)},
    {"speed_rank", [] { return speed_rank_brush(); }, QColor(193, 231, 253)},
    {"row_highlight", [] { return row_highlight_brush(); }, QColor(0, 255, 0, 64)},
    {"selected_row_highlight", [] { return selected_row_highlight_brush(); }, QColor(0, 255, 0, 128)},
};

std::string colour_name(const ::testing::TestParamInfo<Colour_case>& info)
{
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Colours, Colour_table, ::testing::ValuesIn(colour_cases), colour_name);

TEST(Colours, fixed_font_family_resolves_to_a_monospaced_face)
{
    EXPECT_EQ(fixed_font_family(), "Courier New");
    EXPECT_TRUE(QFontInfo(QFont(fixed_font_family())).fixedPitch());
}

using Settings_brushes = Settings_fixture;

TEST_F(Settings_brushes, map_ids_to_their_brushes)
{
    const auto settings = make_settings();
    EXPECT_EQ(colour(settings->age_class_brush(Age_class_id::senior)), QColor(128, 128, 128));
    EXPECT_EQ(colour(settings->age_class_brush(Age_class_id::youth)), QColor(224, 224, 224));
    EXPECT_EQ(colour(settings->age_class_brush(4)), QColor());
    EXPECT_EQ(colour(settings->gender_brush(Gender_id::women)), QColor(255, 192, 203));
    EXPECT_EQ(colour(settings->gender_brush(Gender_id::mixed)), QColor(245, 245, 220));
    EXPECT_EQ(colour(settings->level_brush(Level_id::olympic_games)), QColor(221, 160, 221));
    EXPECT_EQ(colour(settings->level_brush(Level_id::european_cup)), QColor(245, 245, 245));
    EXPECT_EQ(colour(settings->level_brush(6)), QColor());
    // Every id from 0 to 8 must give no competition brush; the streamed id names the one that
    // fails.
    for (int id = 0; id <= 8; ++id)
        EXPECT_EQ(colour(settings->competition_brush(id)), QColor()) << id;
}

} // namespace
