/*
 * Tests the in-memory spreadsheet object model: rectangle normalisation, borders, merging,
 * argument checks, column auto-fit and publishing. The counting publisher appends each published
 * workbook's name to a vector owned by the fixture. The fixture creates an application, adds one
 * workbook and keeps its first worksheet, with helpers for a single cell and for the sheet's
 * stored record. Each case works only through the automation-style calls and then inspects the
 * record for the cells, merged areas and widths they produced.
 */
#include "Platform/Spreadsheet/Automation_error.h"
#include "Platform/Spreadsheet/Excel_application.h"
#include "Platform/Spreadsheet/Worksheet_record.h"

#include <Brenvik/Testing/Optional_printer.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Spreadsheet;

namespace
{

class Counting_publisher : public Workbook_publisher
{
public:
    // Stores a borrowed pointer, so the vector must outlive the publisher.
    explicit Counting_publisher(std::vector<std::wstring>* names) : names_(names) {}
    void publish(const Workbook& workbook) override { names_->push_back(workbook.name()); }

private:
    std::vector<std::wstring>* names_;
};

class Workbook_layer : public ::testing::Test
{
protected:
    // Declared before application so that it exists when the publisher captures it, and so that it
    // is destroyed after the application.
    std::vector<std::wstring> published;
    Excel_application application{std::make_unique<Counting_publisher>(&published)};
    Worksheet sheet = application.workbooks().add().worksheets().item(1);

    Range cell(int row, int column) { return sheet.cells().item(row, column); }
    const Worksheet_record& record() { return sheet.record(); }
};

TEST_F(Workbook_layer, range_with_reversed_corners_spans_the_same_rectangle)
{
    // Corners (1,3) and (2,1) produce the same area as corners (1,1) and (2,3), with the smaller
    // indices first.
    const Range range = sheet.range(cell(1, 3), cell(2, 1));
    EXPECT_EQ(range.area(), (Cell_area{1, 1, 2, 3}));
}

TEST_F(Workbook_layer, borders_of_a_range_are_drawn_on_its_outer_edges_only)
{
    auto range = sheet.range(cell(1, 1), cell(2, 2));
    range.borders().item(Border_index::edge_left).set_line_style(Line_style::continuous);
    range.borders().item(Border_index::edge_bottom).set_line_style(Line_style::continuous);

    // The left edge is set on both rows of column 1 but not on the inner column 2, and the bottom
    // edge only on row 2.
    EXPECT_EQ(record().cell_or_default(1, 1).border(Border_index::edge_left), Line_style::continuous);
    EXPECT_EQ(record().cell_or_default(2, 1).border(Border_index::edge_left), Line_style::continuous);
    EXPECT_EQ(record().cell_or_default(1, 2).border(Border_index::edge_left), Line_style::none);
    EXPECT_EQ(record().cell_or_default(2, 2).border(Border_index::edge_bottom), Line_style::continuous);
    EXPECT_EQ(record().cell_or_default(1, 2).border(Border_index::edge_bottom), Line_style::none);
}

TEST_F(Workbook_layer, merge_keeps_only_the_top_left_text_and_grows_over_merged_areas_it_meets)
{
    cell(1, 1).set_formula_r1c1(L"kept");
    cell(1, 2).set_formula_r1c1(L"cleared");
    // The first merge covers row 1, columns 1 to 3; it keeps "kept" and clears "cleared".
    sheet.range(cell(1, 3), cell(1, 1)).merge();
    // This area overlaps the first one at column 3, so the two join into a single area covering
    // rows 1 to 2 and columns 1 to 4.
    sheet.range(cell(1, 3), cell(2, 4)).merge();
    // Writing to a cell hidden by a merge leaves it without text, as the last check shows.
    cell(1, 2).set_formula_r1c1(L"hidden");

    ASSERT_EQ(record().merged_areas().size(), 1u);
    EXPECT_EQ(record().merged_areas().front(), (Cell_area{1, 1, 2, 4}));
    EXPECT_EQ(record().cell_or_default(1, 1).text, std::wstring(L"kept"));
    EXPECT_FALSE(record().cell_or_default(1, 2).text);
}

TEST_F(Workbook_layer, merging_a_single_cell_merges_nothing)
{
    cell(3, 3).merge();
    EXPECT_TRUE(record().merged_areas().empty());
}

TEST_F(Workbook_layer, rejected_calls_raise_the_automation_error)
{
    // Rows and columns count from 1, so row 0 is refused, as is any index one beyond the sheet's
    // limits.
    EXPECT_THROW(cell(0, 1), Automation_error);
    EXPECT_THROW(cell(1, Worksheet_record::max_columns + 1), Automation_error);
    EXPECT_THROW(cell(Worksheet_record::max_rows + 1, 1), Automation_error);
    // Setting a format is refused on a range of every row across 100 columns, even though both
    // corner cells are valid.
    EXPECT_THROW(sheet.range(cell(1, 1), cell(Worksheet_record::max_rows, 100)).set_number_format(L"@"),
                 Automation_error);
    EXPECT_THROW(cell(1, 1).interior().set_color(max_color + 1), Automation_error);
    EXPECT_THROW(cell(1, 1).set_formula_r1c1(std::wstring(32768, L'x')), Automation_error);
    EXPECT_THROW(cell(1, 1).borders().item(static_cast<Border_index>(5)), Automation_error);
    // The workbook has only one worksheet, so item 2 fails.
    EXPECT_THROW(application.workbooks().item(1).worksheets().item(2), Automation_error);

    Excel_application empty{std::make_unique<Counting_publisher>(&published)};
    // An application without any workbook refuses columns().
    EXPECT_THROW(empty.columns(), Automation_error);
}

TEST_F(Workbook_layer, ranges_of_another_worksheet_cannot_span_a_range)
{
    auto other = application.workbooks().add().worksheets().item(1);
    EXPECT_THROW(sheet.range(cell(1, 1), other.cells().item(1, 1)), Automation_error);
}

TEST_F(Workbook_layer, auto_fit_takes_the_longest_line_plus_two_within_the_limits)
{
    cell(1, 1).set_formula_r1c1(L"abc");                     // short: default width
    cell(1, 2).set_formula_r1c1(L"twelve chars");            // 12 + 2
    cell(2, 2).set_formula_r1c1(L"short\nthe longest line"); // 16 + 2
    cell(1, 3).set_formula_r1c1(std::wstring(300, L'w'));    // capped
    cell(1, 4).set_formula_r1c1(L"a merged text much wider than its column");
    sheet.range(cell(1, 4), cell(1, 5)).merge();
    cell(1, 6).set_number_format(L"@"); // no text: not fitted

    // Each column gets the length of its longest text line plus two, up to 255. Columns 4 and 5
    // are left out because their only text is merged, and column 6 because it holds no text.
    application.columns().auto_fit();

    const auto& widths = record().column_widths();
    EXPECT_DOUBLE_EQ(widths.at(1), Worksheet_record::default_column_width);
    EXPECT_DOUBLE_EQ(widths.at(2), 18.0);
    EXPECT_DOUBLE_EQ(widths.at(3), 255.0);
    EXPECT_EQ(widths.count(4), 0u);
    EXPECT_EQ(widths.count(6), 0u);
}

TEST_F(Workbook_layer, finish_publishes_each_workbook_once_and_destruction_publishes_nothing)
{
    application.workbooks().add();
    application.finish();
    // The second finish publishes nothing more; the automatic names run Book1, Book2.
    application.finish();
    EXPECT_EQ(published, (std::vector<std::wstring>{L"Book1", L"Book2"}));

    {
        // An application destroyed without finish publishes none of its workbooks.
        Excel_application unfinished{std::make_unique<Counting_publisher>(&published)};
        unfinished.workbooks().add();
    }
    EXPECT_EQ(published.size(), 2u);
}

} // namespace
