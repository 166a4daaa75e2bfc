#include "Platform/Spreadsheet/Worksheet_record.h"

#include "Platform/Spreadsheet/Automation_error.h"

#include <algorithm>

namespace Spreadsheet
{

namespace
{

Cell_area bounding_area(const Cell_area& a, const Cell_area& b)
{
    return {std::min(a.first_row, b.first_row), std::min(a.first_column, b.first_column),
            std::max(a.last_row, b.last_row), std::max(a.last_column, b.last_column)};
}

std::size_t longest_line(const std::wstring& text)
{
    std::size_t longest = 0;
    std::size_t start = 0;
    while (start <= text.size())
    {
        auto end = text.find(L'\n', start);
        if (end == std::wstring::npos)
            end = text.size();
        longest = std::max(longest, end - start);
        start = end + 1;
    }
    return longest;
}

} // namespace

Worksheet_record::Worksheet_record(std::wstring name) : name_(std::move(name)) {}

void Worksheet_record::check_area(const Cell_area& area)
{
    if (area.first_row < 1 || area.first_column < 1 || area.last_row > max_rows ||
        area.last_column > max_columns || area.first_row > area.last_row ||
        area.first_column > area.last_column)
        throw Automation_error("The cell reference is outside the worksheet.");
    const long long count = static_cast<long long>(area.last_row - area.first_row + 1) *
                            (area.last_column - area.first_column + 1);
    if (count > max_range_cells)
        throw Automation_error("The range holds too many cells for one call.");
}

Cell_record& Worksheet_record::cell(int row, int column)
{
    check_area({row, column, row, column});
    return cells_[{row, column}];
}

Cell_record Worksheet_record::cell_or_default(int row, int column) const
{
    const auto found = cells_.find({row, column});
    return found == cells_.end() ? Cell_record{} : found->second;
}

void Worksheet_record::merge(const Cell_area& area)
{
    check_area(area);
    Cell_area merged = area;
    for (bool grown = true; grown;)
    {
        grown = false;
        for (auto it = merged_.begin(); it != merged_.end(); ++it)
        {
            if (it->intersects(merged))
            {
                merged = bounding_area(merged, *it);
                merged_.erase(it);
                grown = true;
                break;
            }
        }
    }
    check_area(merged);
    if (merged.single_cell())
        return;
    merged_.push_back(merged);
    for (auto& [key, record] : cells_)
    {
        if (merged.contains(key.first, key.second) &&
            key != std::make_pair(merged.first_row, merged.first_column))
            record.text.reset();
    }
}

const Cell_area* Worksheet_record::merged_area_at(int row, int column) const
{
    for (const auto& area : merged_)
    {
        if (area.contains(row, column))
            return &area;
    }
    return nullptr;
}

bool Worksheet_record::hidden_by_merge(int row, int column) const
{
    const auto* area = merged_area_at(row, column);
    return area && (area->first_row != row || area->first_column != column);
}

void Worksheet_record::auto_fit_columns()
{
    std::map<int, std::size_t> longest;
    for (const auto& [key, record] : cells_)
    {
        if (!record.text || merged_area_at(key.first, key.second))
            continue;
        auto& column = longest[key.second];
        column = std::max(column, longest_line(*record.text));
    }
    for (const auto& [column, characters] : longest)
    {
        widths_[column] =
            std::clamp(static_cast<double>(characters) + 2.0, default_column_width, max_column_width);
    }
}

boost::optional<Cell_area> Worksheet_record::used_area() const
{
    if (cells_.empty())
        return boost::none;
    const auto& first = cells_.begin()->first;
    Cell_area area{first.first, first.second, first.first, first.second};
    for (const auto& entry : cells_)
    {
        const auto& key = entry.first;
        area = bounding_area(area, {key.first, key.second, key.first, key.second});
    }
    return area;
}

} // namespace Spreadsheet
