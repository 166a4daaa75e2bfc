#pragma once

#include "Platform/Spreadsheet/Cell_record.h"
#include "Platform/Spreadsheet/Constants.h"

#include <memory>
#include <string>

namespace Spreadsheet
{

class Worksheet_record;

// Handles on a range of a worksheet, as the automation's Range, Borders, Border and Interior.
// A handle shares its worksheet and keeps it alive; every put that the automation would reject
// throws Automation_error.

class Border
{
public:
    Border(std::shared_ptr<Worksheet_record> sheet, const Cell_area& area, Border_index index);
    // Sets the edge's line on every cell along that edge of the range.
    void set_line_style(Line_style style);

private:
    std::shared_ptr<Worksheet_record> sheet_;
    Cell_area area_;
    Border_index index_;
};

class Borders
{
public:
    Borders(std::shared_ptr<Worksheet_record> sheet, const Cell_area& area);
    // Only the four edges are known; another index throws Automation_error.
    Border item(Border_index index) const;

private:
    std::shared_ptr<Worksheet_record> sheet_;
    Cell_area area_;
};

class Interior
{
public:
    Interior(std::shared_ptr<Worksheet_record> sheet, const Cell_area& area);
    // color: red + green * 256 + blue * 65536; above max_color throws Automation_error.
    void set_color(unsigned long color);

private:
    std::shared_ptr<Worksheet_record> sheet_;
    Cell_area area_;
};

class Range
{
public:
    // Throws Automation_error when the area leaves the sheet.
    Range(std::shared_ptr<Worksheet_record> sheet, const Cell_area& area);

    const Cell_area& area() const { return area_; }
    // True when both ranges are on the same worksheet.
    bool same_sheet(const Range& other) const;

    void set_number_format(const std::wstring& format);
    Borders borders() const;
    void set_horizontal_alignment(Horizontal_alignment alignment);
    // The text goes in literally, also when it begins with "="; a cell of a merged area other than
    // its top-left one keeps no text. Longer than 32767 characters throws Automation_error.
    void set_formula_r1c1(const std::wstring& text);
    Interior interior() const;
    // Merges the range into one cell (see Worksheet_record::merge).
    void merge();

private:
    friend class Worksheet;
    std::shared_ptr<Worksheet_record> sheet_;
    Cell_area area_;
};

} // namespace Spreadsheet
