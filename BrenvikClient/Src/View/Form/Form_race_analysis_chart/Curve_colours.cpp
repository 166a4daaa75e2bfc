/*
 * Supplies the fixed curve palette and picks the colour for a new curve. That is the first palette
 * colour not already used; once every colour is taken, it is an entry chosen by the random
 * function, so colours repeat only after the palette runs out.
 */
#include "View/Form/Form_race_analysis_chart/Curve_colours.h"

#include <algorithm>
#include <cstdlib>

std::vector<QColor> chart_palette()
{
    return {QColor(255, 0, 0),   QColor(0, 0, 0),     QColor(0, 128, 0),   QColor(0, 0, 255),
            QColor(0, 191, 191), QColor(191, 0, 191), QColor(255, 255, 0), QColor(0, 255, 0),
            QColor(0, 255, 255), QColor(128, 128, 0)};
}

QColor choose_free_colour(const std::vector<QColor>& palette, const std::vector<QColor>& used,
                          const std::function<int()>& random)
{
    for (const QColor& colour : palette)
        if (std::find(used.begin(), used.end(), colour) == used.end())
            return colour;
    if (palette.empty())
        return QColor(0, 0, 0);
    const auto index = static_cast<std::size_t>(random()) % palette.size();
    return palette[index];
}
