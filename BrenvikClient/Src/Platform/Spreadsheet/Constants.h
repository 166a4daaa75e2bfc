#pragma once

namespace Spreadsheet
{

// The automation's own values, so that calls read as the spreadsheet application documents them.

enum class Horizontal_alignment
{
    general = 1,
    left = -4131,
    right = -4152,
    center = -4108,
    justify = -4130,
};

enum class Border_index
{
    edge_left = 7,
    edge_top = 8,
    edge_bottom = 9,
    edge_right = 10,
};

enum class Line_style
{
    none = -4142,
    continuous = 1,
};

// The largest interior colour value: blue-green-red, 8 bits each.
constexpr unsigned long max_color = 0xFFFFFF;

} // namespace Spreadsheet
