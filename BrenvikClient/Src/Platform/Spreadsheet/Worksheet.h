#pragma once

#include "Platform/Spreadsheet/Range.h"

#include <memory>
#include <vector>

namespace Spreadsheet
{

class Worksheet_record;

// Handles on a worksheet and its collections, as the automation's Worksheet, Cells, Columns and Worksheets.
// They share what they refer to and keep it alive.

class Cells
{
public:
    explicit Cells(std::shared_ptr<Worksheet_record> sheet);
    // The cell at a 1-based row and column; outside the sheet throws Automation_error.
    Range item(int row, int column) const;

private:
    std::shared_ptr<Worksheet_record> sheet_;
};

// The columns of a worksheet, as the automation's Columns.
class Columns
{
public:
    explicit Columns(std::shared_ptr<Worksheet_record> sheet);
    // Fits the widths of the columns to their texts (see Worksheet_record::auto_fit_columns).
    void auto_fit();

private:
    std::shared_ptr<Worksheet_record> sheet_;
};

class Worksheet
{
public:
    explicit Worksheet(std::shared_ptr<Worksheet_record> sheet);

    Cells cells() const;
    Columns columns() const;
    // The rectangle spanned by two ranges of this sheet, their corners in any order;
    // a range of another sheet throws Automation_error.
    Range range(const Range& first, const Range& last) const;

    // What has been recorded on the sheet so far.
    const Worksheet_record& record() const { return *sheet_; }

private:
    std::shared_ptr<Worksheet_record> sheet_;
};

class Worksheets
{
public:
    explicit Worksheets(std::vector<std::shared_ptr<Worksheet_record>> sheets);
    int count() const;
    // 1-based; another index throws Automation_error.
    Worksheet item(int index) const;

private:
    std::vector<std::shared_ptr<Worksheet_record>> sheets_;
};

} // namespace Spreadsheet
