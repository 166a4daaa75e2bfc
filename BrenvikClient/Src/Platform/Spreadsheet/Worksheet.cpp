#include "Platform/Spreadsheet/Worksheet.h"

#include "Platform/Spreadsheet/Automation_error.h"
#include "Platform/Spreadsheet/Worksheet_record.h"

#include <algorithm>
#include <utility>

namespace Spreadsheet
{

Cells::Cells(std::shared_ptr<Worksheet_record> sheet) : sheet_(std::move(sheet)) {}

Range Cells::item(int row, int column) const
{
    return Range(sheet_, {row, column, row, column});
}

Columns::Columns(std::shared_ptr<Worksheet_record> sheet) : sheet_(std::move(sheet)) {}

void Columns::auto_fit()
{
    sheet_->auto_fit_columns();
}

Worksheet::Worksheet(std::shared_ptr<Worksheet_record> sheet) : sheet_(std::move(sheet)) {}

Cells Worksheet::cells() const
{
    return Cells(sheet_);
}

Columns Worksheet::columns() const
{
    return Columns(sheet_);
}

Range Worksheet::range(const Range& first, const Range& last) const
{
    if (first.sheet_ != sheet_ || last.sheet_ != sheet_)
        throw Automation_error("A range can only span cells of its own worksheet.");
    const auto& a = first.area();
    const auto& b = last.area();
    return Range(sheet_, {std::min(a.first_row, b.first_row), std::min(a.first_column, b.first_column),
                          std::max(a.last_row, b.last_row), std::max(a.last_column, b.last_column)});
}

Worksheets::Worksheets(std::vector<std::shared_ptr<Worksheet_record>> sheets) : sheets_(std::move(sheets)) {}

int Worksheets::count() const
{
    return static_cast<int>(sheets_.size());
}

Worksheet Worksheets::item(int index) const
{
    if (index < 1 || index > count())
        throw Automation_error("The workbook has no worksheet " + std::to_string(index) + ".");
    return Worksheet(sheets_[static_cast<std::size_t>(index - 1)]);
}

} // namespace Spreadsheet
