#pragma once

#include "Platform/Spreadsheet/Cell_record.h"

#include <set>
#include <string>

namespace Spreadsheet
{

// What a written worksheet part must hold, as the check of a written workbook compares it: the rows
// holding cells and the last cell in row order. Rows and columns are 1-based.
class Sheet_extent
{
public:
    void add(int row, int column);
    void add(const Cell_area& area);

    int rows() const { return static_cast<int>(rows_.size()); }
    // The last cell as the sheet names it ("D4"); empty without cells.
    std::string last_cell() const;

private:
    std::set<int> rows_;
    int last_row_ = 0;
    int last_column_ = 0;
};

} // namespace Spreadsheet
