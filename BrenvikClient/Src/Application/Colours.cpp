/*
 * Chooses the background brushes for result cells and rows, and the default colour tables keyed by
 * the library's ids. A function returning boost::none leaves the cell without a colour of its own.
 * Every brush is a solid fill made by solid.
 */
#include "Application/Colours.h"

#include <BrenvikLib/Ids.h>
#include <BrenvikLib/Scoring_rules.h>

#include <QColor>

using namespace BrenvikLib;

namespace
{

QBrush solid(int red, int green, int blue, int alpha = 255)
{
    // Alpha defaults to 255, so a colour is opaque unless a fourth value is given.
    return QBrush(QColor(red, green, blue, alpha), Qt::SolidPattern);
}

} // namespace

QString fixed_font_family()
{
    return QStringLiteral("Courier New");
}

boost::optional<QBrush> tooltip_title_brush()
{
    return solid(100, 149, 237);
}

boost::optional<QBrush> rank_brush(int season, int level_id, int age_class_id, int competition_id,
                                   const boost::optional<int>& rank)
{
    if (!rank)
        return boost::none;
    // Ranks are checked from best to worst, so each rank gets the first tier it fits: 1 or below,
    // 2–3, 4–10, then the scoring area. For example, rank 12 is coloured only if in_points_area
    // accepts it for that season, level, age class and competition.
    if (*rank <= 1)
        return solid(255, 141, 75);
    if (*rank <= 3)
        return solid(255, 189, 151);
    if (*rank <= 10)
        return solid(255, 222, 203);
    if (in_points_area(season, level_id, age_class_id, competition_id, *rank))
        return solid(255, 240, 228);
    return boost::none;
}

boost::optional<QBrush> shooting_position_brush(int position)
{
    // Only positions 1, 2 and 4 have a colour, and position 3 has none.
    switch (position)
    {
    case 1:
        return solid(255, 255, 224);
    case 2:
        return solid(250, 250, 210);
    case 4:
        return solid(238, 232, 170);
    default:
        return boost::none;
    }
}

boost::optional<QBrush> loop_brush(int loop)
{
    if (loop < 0)
        return boost::none;
    if (loop == 0)
        return solid(255, 255, 127);
    // Loop 0 has its own colour, and later loops alternate: odd loops such as 1 get the lighter
    // shade, even loops such as 2 the darker one.
    return loop % 2 == 0 ? solid(255, 255, 191) : solid(255, 255, 223);
}

boost::optional<QBrush> points_brush()
{
    return solid(197, 248, 87);
}

boost::optional<QBrush> speed_rank_brush()
{
    return solid(193, 231, 253);
}

boost::optional<QBrush> row_highlight_brush()
{
    // The selected row uses twice the alpha, 128 against 64, so it shows more strongly over the
    // cell colour.
    return solid(0, 255, 0, 64);
}

boost::optional<QBrush> selected_row_highlight_brush()
{
    return solid(0, 255, 0, 128);
}

std::map<int, QBrush> default_age_class_brushes()
{
    return {{Age_class_id::senior, solid(128, 128, 128)},
            {Age_class_id::junior, solid(176, 176, 176)},
            {Age_class_id::youth, solid(224, 224, 224)}};
}

std::map<int, QBrush> default_competition_brushes()
{
    // The table is empty, so no competition has a colour by default.
    return {};
}

std::map<int, QBrush> default_gender_brushes()
{
    return {{Gender_id::men, solid(0, 191, 255)},
            {Gender_id::women, solid(255, 192, 203)},
            {Gender_id::mixed, solid(245, 245, 220)}};
}

std::map<int, QBrush> default_level_brushes()
{
    return {{Level_id::olympic_games, solid(221, 160, 221)},
            {Level_id::world_championship, solid(0, 206, 209)},
            {Level_id::world_cup, solid(127, 255, 212)},
            {Level_id::european_championship, solid(240, 255, 240)},
            {Level_id::european_cup, solid(245, 245, 245)}};
}
