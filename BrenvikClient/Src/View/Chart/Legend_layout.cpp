#include "View/Chart/Legend_layout.h"

namespace
{
constexpr int margin = 6;
}

QPoint legend_position(int position, const QSize& canvas, const QSize& box)
{
    const int left = margin;
    const int centre_x = (canvas.width() - box.width()) / 2;
    const int right = canvas.width() - box.width() - margin;
    const int top = margin;
    const int centre_y = (canvas.height() - box.height()) / 2;
    const int bottom = canvas.height() - box.height() - margin;
    switch (position)
    {
    case 1:
        return {centre_x, top};
    case 2:
        return {right, top};
    case 3:
        return {right, centre_y};
    case 4:
        return {right, bottom};
    case 5:
        return {centre_x, bottom};
    case 6:
        return {left, bottom};
    case 7:
        return {left, centre_y};
    case 8:
        return {centre_x, centre_y};
    default:
        return {left, top};
    }
}

QSize legend_size(int curves, const QSize& text)
{
    if (curves <= 0)
        return QSize(0, 0);
    return QSize(text.width() + 82, curves * (text.height() + 16) + 18);
}

int legend_row_height(int height, int curves)
{
    if (curves <= 0)
        return 0;
    return (height - 1 - 16 * curves - 17) / curves;
}

int legend_row_top(int row, int row_height)
{
    return 17 + row * (row_height + 16);
}
