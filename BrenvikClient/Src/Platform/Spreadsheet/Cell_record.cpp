#include "Platform/Spreadsheet/Cell_record.h"

#include "Platform/Spreadsheet/Automation_error.h"

namespace Spreadsheet
{

bool Cell_area::contains(int row, int column) const
{
    return first_row <= row && row <= last_row && first_column <= column && column <= last_column;
}

bool Cell_area::intersects(const Cell_area& other) const
{
    return first_row <= other.last_row && other.first_row <= last_row && first_column <= other.last_column &&
           other.first_column <= last_column;
}

bool Cell_area::single_cell() const
{
    return first_row == last_row && first_column == last_column;
}

bool operator==(const Cell_area& left, const Cell_area& right)
{
    return left.first_row == right.first_row && left.first_column == right.first_column &&
           left.last_row == right.last_row && left.last_column == right.last_column;
}

int edge_slot(Border_index index)
{
    switch (index)
    {
    case Border_index::edge_left:
        return 0;
    case Border_index::edge_top:
        return 1;
    case Border_index::edge_bottom:
        return 2;
    case Border_index::edge_right:
        return 3;
    }
    throw Automation_error("Unknown border index " + std::to_string(static_cast<int>(index)) + ".");
}

Line_style Cell_record::border(Border_index index) const
{
    return borders[static_cast<std::size_t>(edge_slot(index))];
}

} // namespace Spreadsheet
