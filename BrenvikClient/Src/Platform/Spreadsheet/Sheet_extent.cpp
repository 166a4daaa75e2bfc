#include "Platform/Spreadsheet/Sheet_extent.h"

#include <xlsxwriter.h>

namespace Spreadsheet
{

void Sheet_extent::add(int row, int column)
{
    rows_.insert(row);
    if (row > last_row_ || (row == last_row_ && column > last_column_))
    {
        last_row_ = row;
        last_column_ = column;
    }
}

void Sheet_extent::add(const Cell_area& area)
{
    for (int row = area.first_row; row <= area.last_row; ++row)
        rows_.insert(row);
    add(area.last_row, area.last_column);
}

std::string Sheet_extent::last_cell() const
{
    if (rows_.empty())
        return std::string();
    char name[LXW_MAX_CELL_NAME_LENGTH];
    lxw_rowcol_to_cell(name, lxw_row_t(last_row_ - 1), lxw_col_t(last_column_ - 1));
    return name;
}

} // namespace Spreadsheet
