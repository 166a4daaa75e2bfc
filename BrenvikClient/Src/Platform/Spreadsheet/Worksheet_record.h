#pragma once

#include "Platform/Spreadsheet/Cell_record.h"

#include <boost/optional.hpp>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Spreadsheet
{

// The recorded content of one worksheet: cells, merged areas and fitted column widths.
// Rows and columns are 1-based, within the limits of an .xlsx sheet.
class Worksheet_record
{
public:
    static constexpr int max_rows = 1048576;
    static constexpr int max_columns = 16384;
    // A range call touching more cells than this is rejected.
    static constexpr long long max_range_cells = 1LL << 20;
    // Widths in characters of the default font.
    static constexpr double default_column_width = 8.43;
    static constexpr double max_column_width = 255.0;

    using Cells = std::map<std::pair<int, int>, Cell_record>; // keyed by (row, column)

    explicit Worksheet_record(std::wstring name);

    const std::wstring& name() const { return name_; }

    // Throws Automation_error when the area leaves the sheet or is too large for one call.
    static void check_area(const Cell_area& area);

    // The record of a cell, created on first use.
    Cell_record& cell(int row, int column);
    // The cell's record, or a default record for a cell never touched.
    Cell_record cell_or_default(int row, int column) const;
    const Cells& cells() const { return cells_; }

    // Merges the area, grown to take in every merged area it meets (as the application does);
    // the texts of all cells but the top-left one are cleared. A single cell is not merged.
    void merge(const Cell_area& area);
    const std::vector<Cell_area>& merged_areas() const { return merged_; }
    // The merged area holding the cell, or null.
    const Cell_area* merged_area_at(int row, int column) const;
    // True for a cell of a merged area other than its top-left one.
    bool hidden_by_merge(int row, int column) const;

    // Fits every column holding text: the longest line of its unmerged cells in characters + 2,
    // between the default width and the largest width.
    void auto_fit_columns();
    // Column -> width, for the fitted columns.
    const std::map<int, double>& column_widths() const { return widths_; }

    // The smallest area holding every touched cell; empty for an untouched sheet.
    boost::optional<Cell_area> used_area() const;

private:
    std::wstring name_;
    Cells cells_;
    std::vector<Cell_area> merged_;
    std::map<int, double> widths_;
};

} // namespace Spreadsheet
