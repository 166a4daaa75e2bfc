#pragma once

#include <QPoint>
#include <QSize>

// The geometry of the chart's legend box, laid over the plot canvas. Sizes in pixels.

// Where the box sits, by the id of its position: 0 north-west, 1 north, 2 north-east, 3 east,
// 4 south-east, 5 south, 6 south-west, 7 west, 8 centre; any other id as 0. The box keeps 6
// pixels from the edges it sits at, or is centred (halves truncated toward zero).
QPoint legend_position(int position, const QSize& canvas, const QSize& box);

// The box of `curves` entries whose largest title measures `text`: text width + 82 by
// curves x (text height + 16) + 18; 0 x 0 without a curve.
QSize legend_size(int curves, const QSize& text);

// The height of one entry in a box of that height: (height - 1 - 16 x curves - 17) / curves
// (the text height for a box sized by legend_size); 0 without a curve.
int legend_row_height(int height, int curves);

// The top of entry i (from 0): 17 + i x (row height + 16).
int legend_row_top(int row, int row_height);
