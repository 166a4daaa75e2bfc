#pragma once

#include "Platform/Spreadsheet/Constants.h"

#include <array>
#include <boost/optional.hpp>
#include <string>

namespace Spreadsheet
{

// A rectangle of cells, 1-based and inclusive, first <= last in both directions.
struct Cell_area
{
    int first_row = 1;
    int first_column = 1;
    int last_row = 1;
    int last_column = 1;

    bool contains(int row, int column) const;
    bool intersects(const Cell_area& other) const;
    bool single_cell() const;
};

bool operator==(const Cell_area& left, const Cell_area& right);

// What the calls on one cell have left in it. A cell never touched reads as a default record.
struct Cell_record
{
    // Indexed by edge: left, top, bottom, right.
    using Borders = std::array<Line_style, 4>;

    boost::optional<std::wstring> text; // written literally, never as a formula
    std::wstring number_format;         // empty: the application's general format
    Borders borders{Line_style::none, Line_style::none, Line_style::none, Line_style::none};
    Horizontal_alignment horizontal_alignment = Horizontal_alignment::general;
    boost::optional<unsigned long> interior_color; // blue-green-red as the automation takes it

    Line_style border(Border_index index) const;
};

// 0..3 for the four edges; throws Automation_error for any other index.
int edge_slot(Border_index index);

} // namespace Spreadsheet
