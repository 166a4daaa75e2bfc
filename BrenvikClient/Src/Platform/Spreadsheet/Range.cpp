#include "Platform/Spreadsheet/Range.h"

#include "Platform/Spreadsheet/Automation_error.h"
#include "Platform/Spreadsheet/Worksheet_record.h"

#include <utility>

namespace Spreadsheet
{

namespace
{

constexpr std::size_t max_text_length = 32767;

template <typename Change> void for_each_cell(Worksheet_record& sheet, const Cell_area& area, Change change)
{
    for (int row = area.first_row; row <= area.last_row; ++row)
    {
        for (int column = area.first_column; column <= area.last_column; ++column)
            change(row, column, sheet.cell(row, column));
    }
}

Cell_area edge_of(const Cell_area& area, Border_index index)
{
    Cell_area edge = area;
    switch (index)
    {
    case Border_index::edge_left:
        edge.last_column = area.first_column;
        break;
    case Border_index::edge_top:
        edge.last_row = area.first_row;
        break;
    case Border_index::edge_bottom:
        edge.first_row = area.last_row;
        break;
    case Border_index::edge_right:
        edge.first_column = area.last_column;
        break;
    }
    return edge;
}

} // namespace

Border::Border(std::shared_ptr<Worksheet_record> sheet, const Cell_area& area, Border_index index)
    : sheet_(std::move(sheet)), area_(area), index_(index)
{
    edge_slot(index);
}

void Border::set_line_style(Line_style style)
{
    if (style != Line_style::none && style != Line_style::continuous)
        throw Automation_error("Unknown line style " + std::to_string(static_cast<int>(style)) + ".");
    const auto slot = static_cast<std::size_t>(edge_slot(index_));
    for_each_cell(*sheet_, edge_of(area_, index_),
                  [&](int, int, Cell_record& cell) { cell.borders[slot] = style; });
}

Borders::Borders(std::shared_ptr<Worksheet_record> sheet, const Cell_area& area)
    : sheet_(std::move(sheet)), area_(area)
{
}

Border Borders::item(Border_index index) const
{
    return Border(sheet_, area_, index);
}

Interior::Interior(std::shared_ptr<Worksheet_record> sheet, const Cell_area& area)
    : sheet_(std::move(sheet)), area_(area)
{
}

void Interior::set_color(unsigned long color)
{
    if (color > max_color)
        throw Automation_error("The colour value " + std::to_string(color) + " is out of range.");
    for_each_cell(*sheet_, area_, [&](int, int, Cell_record& cell) { cell.interior_color = color; });
}

Range::Range(std::shared_ptr<Worksheet_record> sheet, const Cell_area& area)
    : sheet_(std::move(sheet)), area_(area)
{
    Worksheet_record::check_area(area_);
}

bool Range::same_sheet(const Range& other) const
{
    return sheet_ == other.sheet_;
}

void Range::set_number_format(const std::wstring& format)
{
    for_each_cell(*sheet_, area_, [&](int, int, Cell_record& cell) { cell.number_format = format; });
}

Borders Range::borders() const
{
    return Borders(sheet_, area_);
}

void Range::set_horizontal_alignment(Horizontal_alignment alignment)
{
    switch (alignment)
    {
    case Horizontal_alignment::general:
    case Horizontal_alignment::left:
    case Horizontal_alignment::right:
    case Horizontal_alignment::center:
    case Horizontal_alignment::justify:
        for_each_cell(*sheet_, area_,
                      [&](int, int, Cell_record& cell) { cell.horizontal_alignment = alignment; });
        return;
    }
    throw Automation_error("Unknown horizontal alignment " + std::to_string(static_cast<int>(alignment)) +
                           ".");
}

void Range::set_formula_r1c1(const std::wstring& text)
{
    if (text.size() > max_text_length)
        throw Automation_error("A cell takes at most 32767 characters.");
    for_each_cell(*sheet_, area_,
                  [&](int row, int column, Cell_record& cell)
                  {
                      if (!sheet_->hidden_by_merge(row, column))
                          cell.text = text;
                  });
}

Interior Range::interior() const
{
    return Interior(sheet_, area_);
}

void Range::merge()
{
    sheet_->merge(area_);
}

} // namespace Spreadsheet
