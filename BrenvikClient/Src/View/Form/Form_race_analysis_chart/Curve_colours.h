#pragma once

#include <QColor>

#include <cstdlib>
#include <functional>
#include <vector>

// The colours of the chart's curves: red, black, green, blue, (0, 191, 191), (191, 0, 191),
// yellow, lime, cyan, olive; all opaque, in the order they are handed out.
std::vector<QColor> chart_palette();

// The first colour of the palette that equals none of the used colours. When every colour is in
// use, the palette's colour at random() modulo its size (std::rand, never seeded, by default);
// black for an empty palette.
QColor choose_free_colour(
    const std::vector<QColor>& palette, const std::vector<QColor>& used,
    const std::function<int()>& random = [] { return std::rand(); });
