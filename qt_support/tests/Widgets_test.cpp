/*
 * Checks small widget helpers: clearing a stacked widget, reading the selected row, reading and
 * writing table cell text as wide strings, and summing a region's area.
 */
#include <Kovra/Qt/Widgets.h>

#include <QLabel>
#include <QPointer>
#include <QRegion>
#include <QStackedWidget>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace Kovra::Qt;

namespace
{

TEST(Qt_widgets, clear_removes_the_pages_without_deleting_them)
{
    QStackedWidget stack;
    QLabel first;
    QLabel second;
    stack.addWidget(&first);
    stack.addWidget(&second);
    // The labels live on the stack frame, so clear must only detach them; setText afterwards needs
    // them still alive.
    clear(&stack);
    EXPECT_EQ(stack.count(), 0);
    first.setText(QStringLiteral("still alive"));
}

TEST(Qt_widgets, selected_row_is_minus_one_without_a_selection)
{
    QTableWidget table(3, 2);
    // -1 with no selection; after selectRow(2), the row index itself.
    EXPECT_EQ(selected_row(&table), -1);
    table.selectRow(2);
    EXPECT_EQ(selected_row(&table), 2);
}

TEST(Qt_widgets, set_text_on_an_empty_cell_creates_a_non_editable_item)
{
    QTableWidget table(1, 1);
    // An empty cell has no item, and text reports it as an empty string.
    EXPECT_EQ(text(&table, 0, 0), std::wstring());
    set_text(&table, 0, 0, L"\u0416ura");
    ASSERT_NE(table.item(0, 0), nullptr);
    // A newly created item is made read-only.
    EXPECT_FALSE(table.item(0, 0)->flags() & Qt::ItemIsEditable);
    EXPECT_EQ(text(&table, 0, 0), L"\u0416ura");
}

TEST(Qt_widgets, set_text_on_an_existing_item_keeps_its_flags)
{
    QTableWidget table(1, 1);
    auto* item = new QTableWidgetItem(QStringLiteral("old"));
    const Qt::ItemFlags flags = item->flags();
    ASSERT_TRUE(flags & Qt::ItemIsEditable);
    table.setItem(0, 0, item);
    set_text(&table, 0, 0, L"new");
    // The existing item is reused rather than replaced, so the flags it already had survive.
    EXPECT_EQ(table.item(0, 0), item);
    EXPECT_EQ(item->flags(), flags);
    EXPECT_EQ(item->text(), QStringLiteral("new"));
}

TEST(Qt_widgets, area_sums_the_rectangles)
{
    EXPECT_EQ(area(QRegion()), 0);
    EXPECT_EQ(area(QRegion(0, 0, 4, 3)), 12);
    // 4 × 3 = 12, plus 2 × 2 = 4 for the separate square, gives 16; the empty region gives 0.
    EXPECT_EQ(area(QRegion(0, 0, 4, 3).united(QRegion(10, 10, 2, 2))), 16);
}

} // namespace
