/*
 * Tests the view helpers: checkbox double-click selection over a button group, column locking,
 * incremental search, a number column, row highlighting and keeping selected rows through a
 * refilter. Most fixtures build a Table, which is a QStandardItemModel behind a
 * QSortFilterProxyModel shown in a QTableView, and then attach one helper to it. The tests drive
 * each helper with simulated mouse and key events, or by calling its slots and emitting view
 * signals directly. They read the helper's public state (double_click_armed, busy, last_value,
 * search_text, timer, highlight_value) together with what the view shows.
 */
#include "View/Base/ItemDelegate.h"
#include "View/Cells/Cell_items.h"
#include "View/Form/CheckboxSelectHelper.h"
#include "View/Form/ViewColumnLockHelper.h"
#include "View/Form/ViewIncrementalSearchHelper.h"
#include "View/Form/ViewNumberColumnHelper.h"
#include "View/Form/ViewRowHighlightHelper.h"
#include "View/Form/View_selection_keeper.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

namespace
{
class Check_group : public ::testing::Test
{
protected:
    Check_group()
    {
        // Non-exclusive, so several boxes can be checked at once; the group starts with boxes 0
        // and 1 checked, so checked_count is 2.
        group.setExclusive(false);
        for (int i = 0; i < 5; ++i)
        {
            boxes.push_back(new QCheckBox(QString::number(i), &host));
            boxes.back()->setChecked(i < 2);
            group.addButton(boxes.back(), i);
        }
        // Shown so that the boxes accept mouse events.
        host.show();
    }

    // A double-click as the platform delivers it: press, release, double-click, release.
    static void double_click(QWidget* widget)
    {
        const QPoint centre = widget->rect().center();
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                        QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease})
        {
            QMouseEvent event(type, centre, Qt::LeftButton,
                              type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                              Qt::NoModifier);
            QApplication::sendEvent(widget, &event);
        }
    }

    // Counts only the five original boxes, so a button added later by a test never changes this
    // count.
    int checked_count() const
    {
        int count = 0;
        for (const QCheckBox* box : boxes)
            count += box->isChecked() ? 1 : 0;
        return count;
    }

    QWidget host;
    QButtonGroup group;
    std::vector<QCheckBox*> boxes;
};
} // namespace

TEST_F(Check_group, double_click_checks_all_then_unchecks_all)
{
    CheckboxSelectHelper helper(nullptr, &group);
    double_click(boxes[3]);
    // Starting from two checked boxes, a double-click on an unchecked box checks all five.
    EXPECT_EQ(checked_count(), 5);
    double_click(boxes[0]);
    EXPECT_EQ(checked_count(), 0);
    // After the second double-click has unchecked everything, the helper is left disarmed.
    EXPECT_FALSE(helper.double_click_armed);
}

TEST_F(Check_group, a_single_click_only_toggles_its_box)
{
    CheckboxSelectHelper helper(nullptr, &group);
    QTest::mouseClick(boxes[4], Qt::LeftButton);
    EXPECT_TRUE(boxes[4]->isChecked());
    // Boxes 0 and 1 were already checked, so toggling box 4 alone gives 3.
    EXPECT_EQ(checked_count(), 3);
}

TEST_F(Check_group, a_later_button_does_not_arm_but_is_switched_with_the_others)
{
    CheckboxSelectHelper helper(nullptr, &group);
    auto* late = new QCheckBox("late", &host);
    group.addButton(late, 5);
    double_click(late);
    // The count is still 2 because the late button's double-click changes none of the original
    // five.
    EXPECT_EQ(checked_count(), 2);
    double_click(boxes[2]);
    EXPECT_EQ(checked_count(), 5);
    // The second double-click, on an original box, switches the late button along with the others.
    EXPECT_TRUE(late->isChecked());
}

namespace
{
// A view over a proxy over a model of `columns` columns, 50 pixels each.
struct Table
{
    explicit Table(int rows, int columns) : model(rows, columns)
    {
        proxy.setSourceModel(&model);
        view.setModel(&proxy);
        view.setSelectionBehavior(QAbstractItemView::SelectRows);
        view.horizontalHeader()->setDefaultSectionSize(50);
    }

    void set_text(int row, int column, const QString& text)
    {
        model.setItem(row, column, new QStandardItem(text));
    }

    int selected_row() const
    {
        const QModelIndexList rows = view.selectionModel()->selectedRows(0);
        // Returns -1 both when no row is selected and when several are.
        return rows.size() == 1 ? rows.first().row() : -1;
    }

    QStandardItemModel model;
    QSortFilterProxyModel proxy;
    QTableView view;
};

std::vector<int> visual_positions(const QTableView& view, int count)
{
    std::vector<int> positions;
    for (int logical = 0; logical < count; ++logical)
        positions.push_back(view.horizontalHeader()->visualIndex(logical));
    return positions;
}
} // namespace

TEST(Column_lock, the_locked_block_follows_the_scroll_value)
{
    Table table(3, 12);
    ViewColumnLockHelper helper(nullptr, &table.view, 4);
    EXPECT_EQ(table.view.horizontalScrollMode(), QAbstractItemView::ScrollPerItem);
    // The slot is called directly with a scroll value of 3, which with per-item scrolling means 3
    // columns.
    helper.on_horizontal_scrollbar_value_changed(3);
    // The four locked columns (logical 0 to 3) move to visual 3 to 6, right where the scrolled
    // view starts, and columns 4 to 6 shift to visual 0 to 2.
    EXPECT_EQ(visual_positions(table.view, 7), (std::vector<int>{3, 4, 5, 6, 0, 1, 2}));
    helper.on_horizontal_scrollbar_value_changed(3);
    // A repeated value leaves the order as it was.
    EXPECT_EQ(visual_positions(table.view, 7), (std::vector<int>{3, 4, 5, 6, 0, 1, 2}));
    helper.on_horizontal_scrollbar_value_changed(1);
    // With value 1, the locked block occupies visual 1 to 4, column 4 goes to visual 0, and
    // columns 5 and 6 keep their places.
    EXPECT_EQ(visual_positions(table.view, 7), (std::vector<int>{1, 2, 3, 4, 0, 5, 6}));
    helper.on_horizontal_scrollbar_value_changed(0);
    EXPECT_EQ(visual_positions(table.view, 7), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    // After each move the helper has cleared its busy flag.
    EXPECT_FALSE(helper.busy);
}

TEST(Column_lock, follows_the_scroll_bar_of_a_shown_view)
{
    Table table(3, 12);
    // Twelve columns of 50 pixels in a 260-pixel view leave room to scroll, which the assertion
    // below checks before relying on it.
    table.view.resize(260, 120);
    table.view.show();
    QApplication::processEvents();
    ViewColumnLockHelper helper(nullptr, &table.view, 2);
    QScrollBar* bar = table.view.horizontalScrollBar();
    ASSERT_GE(bar->maximum(), 3);
    bar->setValue(3);
    EXPECT_EQ(bar->value(), 3);
    EXPECT_EQ(helper.last_value, 3);
    EXPECT_EQ(visual_positions(table.view, 2), (std::vector<int>{3, 4}));
    // After the move, the leftmost visible pixel belongs to locked column 0.
    EXPECT_EQ(table.view.horizontalHeader()->logicalIndexAt(0), 0);
    EXPECT_TRUE(table.view.updatesEnabled());
}

namespace
{
class Incremental_search : public ::testing::Test
{
protected:
    Incremental_search() : table(6, 3)
    {
        const char* names[][2] = {{"Boe", "Johannes"}, {"Fak", "Jakov"},        {"Kaiser", "Vanessa"},
                                  {"Dahl", "Anna"},    {"Makarainen", "Kaisa"}, {"Herrmann", "Denise"}};
        for (int row = 0; row < 6; ++row)
        {
            table.set_text(row, 0, QString::number(row + 1));
            table.set_text(row, 1, names[row][0]);
            table.set_text(row, 2, names[row][1]);
        }
        // Searches columns 1 and 2 (surname and first name); the number column is left out.
        helper = std::make_unique<ViewIncrementalSearchHelper>(nullptr, &table.view, std::vector<int>{1, 2});
    }

    void type(const QString& text) { QTest::keyClicks(&table.view, text); }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(&table.view, key, modifiers);
    }

    Table table;
    std::unique_ptr<ViewIncrementalSearchHelper> helper;
};
} // namespace

TEST_F(Incremental_search, typed_letters_select_the_first_row_containing_them_ignoring_case)
{
    type("kA");
    // "Makarainen" also contains "ka", but row 2 comes first.
    EXPECT_EQ(table.selected_row(), 2); // Kaiser
    EXPECT_EQ(helper->search_text, "kA");
    type("i");
    EXPECT_EQ(table.selected_row(), 2); // the current row is searched first
    table.view.selectRow(0);
    type("s");
    // The text is now "kais", and the search from row 0 forward meets Kaiser first.
    EXPECT_EQ(table.selected_row(), 2);
    type("a");
    // "kaisa" no longer matches Kaiser, so the search moves on to Kaisa in row 4.
    EXPECT_EQ(table.selected_row(), 4); // Kaisa
}

TEST_F(Incremental_search, a_letter_after_the_expiry_starts_a_new_text)
{
    type("ka");
    EXPECT_TRUE(helper->timer->isActive());
    EXPECT_EQ(helper->timer->interval(), 2000);
    // on_timer is called directly instead of waiting the 2000 ms.
    helper->on_timer();
    EXPECT_TRUE(helper->expired);
    EXPECT_FALSE(helper->timer->isActive());
    type("h");
    EXPECT_EQ(helper->search_text, "h");
    EXPECT_EQ(table.selected_row(), 3); // Dahl, from the current row Kaiser on
}

TEST_F(Incremental_search, f3_searches_on_and_wraps_shift_f3_searches_back_and_wraps)
{
    press(Qt::Key_F3);
    // With no text yet, F3 selects nothing.
    EXPECT_EQ(table.selected_row(), -1);
    type("ka");
    EXPECT_EQ(table.selected_row(), 2);
    helper->on_timer();
    press(Qt::Key_F3);
    // F3 searches on from row 2; Makarainen in row 4 is the next match.
    EXPECT_EQ(table.selected_row(), 4);
    press(Qt::Key_F3);
    // Rows 5, 0 and 1 hold no "ka", so the search wraps around to row 2.
    EXPECT_EQ(table.selected_row(), 2);
    press(Qt::Key_F3, Qt::ShiftModifier);
    // Backward from row 2, rows 1 and 0 hold no "ka", so the search wraps to row 4.
    EXPECT_EQ(table.selected_row(), 4);
    press(Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(table.selected_row(), 2);
    // The expiry did not clear the text, so F3 keeps using "ka".
    EXPECT_EQ(helper->search_text, "ka");
}

TEST_F(Incremental_search, nothing_found_keeps_the_selection_blank_resets_controls_are_ignored)
{
    type("ka");
    type("z");
    // "kaz" matches no row, and the selection stays on row 2.
    EXPECT_EQ(table.selected_row(), 2);
    press(Qt::Key_Backspace);
    press(Qt::Key_Escape);
    press(Qt::Key_Tab);
    // Backspace, Escape and Tab leave the text unchanged.
    EXPECT_EQ(helper->search_text, "kaz");
    type(" ");
    // A space clears the text.
    EXPECT_TRUE(helper->search_text.isEmpty());
    press(Qt::Key_F3);
    EXPECT_EQ(table.selected_row(), 2);
}

TEST_F(Incremental_search, a_hidden_column_matches_nothing_and_an_empty_table_is_searched_quietly)
{
    struct Hiding_proxy : QSortFilterProxyModel
    {
        // Column 2, which holds the first names, is filtered out, so "vanessa" has nothing to
        // match.
        bool filterAcceptsColumn(int column, const QModelIndex&) const override { return column != 2; }
    } proxy;
    proxy.setSourceModel(&table.model);
    table.view.setModel(&proxy);
    type("vanessa");
    EXPECT_EQ(table.selected_row(), -1);
    // Removing every row checks that typing in an empty table selects nothing.
    table.model.removeRows(0, 6);
    type("x");
    EXPECT_EQ(table.selected_row(), -1);
}

TEST_F(Incremental_search, the_found_row_is_centred_and_the_horizontal_position_kept)
{
    table.model.setRowCount(200);
    table.model.setColumnCount(30);
    table.set_text(150, 1, "Zzz");
    table.view.resize(300, 200);
    table.view.show();
    QApplication::processEvents();
    table.view.horizontalScrollBar()->setValue(2);
    type("zz");
    EXPECT_EQ(table.selected_row(), 150);
    // The horizontal position set before the search is unchanged.
    EXPECT_EQ(table.view.horizontalScrollBar()->value(), 2);
    const QRect found = table.view.visualRect(table.proxy.index(150, 0));
    EXPECT_GT(found.top(), 0);
    // The found row lies fully inside the viewport vertically.
    EXPECT_LT(found.bottom(), table.view.viewport()->height());
}

namespace
{
class Number_column : public ::testing::Test
{
protected:
    Number_column() : table(12, 2)
    {
        for (int row = 0; row < 12; ++row)
        {
            table.model.setItem(row, 0, new QStandardItem);
            // Since 7 and 12 share no factor, row * 7 % 12 gives each value from 0 to 11 exactly
            // once.
            auto* value = new QStandardItem(QString::number(row * 7 % 12));
            value->setData(row * 7 % 12, sort_key_role);
            table.model.setItem(row, 1, value);
        }
        table.proxy.setSortRole(sort_key_role);
        table.view.setSortingEnabled(true);
        helper = std::make_unique<ViewNumberColumnHelper>(nullptr, &table.model, &table.proxy, &table.view);
    }

    QString number_at(int proxy_row) const { return table.proxy.index(proxy_row, 0).data().toString(); }

    Table table;
    std::unique_ptr<ViewNumberColumnHelper> helper;
};
} // namespace

TEST_F(Number_column, numbers_follow_the_view_order)
{
    // Column 0 starts with empty items; the helper fills in the numbers, and the first item is
    // expected to be disabled.
    EXPECT_FALSE(table.model.item(0, 0)->isEnabled());
    table.view.sortByColumn(1, Qt::DescendingOrder);
    // After a descending sort, the top row shows 12 and the bottom row shows 1.
    EXPECT_EQ(number_at(0), "12");
    EXPECT_EQ(number_at(11), "1");
    // The number item also carries its number in sort_key_role.
    EXPECT_EQ(table.proxy.index(0, 0).data(sort_key_role).toInt(), 12);
    table.view.sortByColumn(1, Qt::AscendingOrder);
    EXPECT_EQ(number_at(0), "1");
    EXPECT_EQ(number_at(11), "12");
}

TEST_F(Number_column, numbers_follow_even_when_the_view_does_not_sort_by_itself)
{
    table.view.setSortingEnabled(false);
    table.view.sortByColumn(1, Qt::AscendingOrder);
    // The proxy is sorted even with view sorting off (row 0 holds value 0), and the numbers follow
    // that order.
    EXPECT_EQ(table.proxy.index(0, 1).data().toString(), "0");
    EXPECT_EQ(number_at(0), "1");
}

TEST_F(Number_column, a_click_on_the_number_header_emits_and_does_not_sort)
{
    table.view.resize(300, 300);
    table.view.show();
    QApplication::processEvents();
    table.view.sortByColumn(1, Qt::DescendingOrder);
    QSignalSpy spy(helper.get(), &ViewNumberColumnHelper::section_number_clicked);
    QHeaderView* header = table.view.horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(header->sectionPosition(0) + 5, 5));
    // The click on the number section leaves two recorded emissions, while the sort indicator and
    // the order stay on column 1.
    EXPECT_EQ(spy.count(), 2);
    EXPECT_EQ(header->sortIndicatorSection(), 1);
    EXPECT_EQ(number_at(0), "12");
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(header->sectionPosition(1) + 5, 5));
    // A click on the value column adds no emission and flips that column to ascending.
    EXPECT_EQ(spy.count(), 2);
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::AscendingOrder);
    EXPECT_EQ(number_at(0), "1");
}

namespace
{
const int code_role = Qt::UserRole + 10;

class Row_highlight : public ::testing::Test
{
protected:
    Row_highlight() : table(4, 2), delegate(nullptr)
    {
        const char* codes[] = {"GER", "NOR", "GER", "FRA"};
        for (int row = 0; row < 4; ++row)
        {
            table.set_text(row, 0, QString::number(row));
            table.set_text(row, 1, codes[row]);
            // The code is copied into code_role, which is the role the helper reads.
            table.model.item(row, 1)->setData(QString(codes[row]), code_role);
        }
        table.view.setItemDelegate(&delegate);
        table.view.resize(300, 300);
        table.view.show();
        QApplication::processEvents();
        helper = std::make_unique<ViewRowHighlightHelper>(nullptr, &table.view, 1, code_role, "GER");
        // Replaces the real keyboard query so that the modifier state outside the test cannot
        // change the result.
        helper->query_modifiers = [] { return Qt::KeyboardModifiers(); };
    }

    void tap_alt()
    {
        QTest::keyPress(&table.view, Qt::Key_Alt);
        QTest::keyRelease(&table.view, Qt::Key_Alt);
    }

    void click(int row, int column, Qt::KeyboardModifiers modifiers)
    {
        const QPoint centre = table.view.visualRect(table.proxy.index(row, column)).center();
        QTest::mouseClick(table.view.viewport(), Qt::LeftButton, modifiers, centre);
    }

    Table table;
    ItemDelegate delegate;
    std::unique_ptr<ViewRowHighlightHelper> helper;
};
} // namespace

TEST_F(Row_highlight, alt_tap_toggles_the_default_value)
{
    tap_alt();
    // With no value chosen, an Alt tap highlights the default value "GER", which is in rows 0 and
    // 2.
    EXPECT_EQ(delegate.highlighted_rows, (std::set<int>{0, 2}));
    tap_alt();
    EXPECT_TRUE(delegate.highlighted_rows.empty());
}

TEST_F(Row_highlight, alt_click_toggles_the_clicked_value_in_source_rows)
{
    table.proxy.sort(1, Qt::AscendingOrder); // FRA, GER, GER, NOR
    // After the sort, proxy row 3 is NOR, which is source row 1.
    click(3, 1, Qt::AltModifier);
    EXPECT_EQ(helper->highlight_value, "NOR");
    // The delegate holds source rows, not proxy rows.
    EXPECT_EQ(delegate.highlighted_rows, (std::set<int>{1}));
    // A second Alt-click on the same value clears the highlight.
    click(3, 1, Qt::AltModifier);
    EXPECT_TRUE(helper->highlight_value.isEmpty());
    EXPECT_TRUE(delegate.highlighted_rows.empty());
}

TEST_F(Row_highlight, alt_click_in_another_column_only_blocks_the_next_toggle)
{
    QTest::keyPress(&table.view, Qt::Key_Alt);
    click(0, 0, Qt::AltModifier);
    QTest::keyRelease(&table.view, Qt::Key_Alt);
    EXPECT_TRUE(helper->highlight_value.isEmpty());
    EXPECT_TRUE(delegate.highlighted_rows.empty());
    tap_alt();
    // Only the toggle at that Alt release was blocked, so the next tap highlights the default
    // value again.
    EXPECT_EQ(helper->highlight_value, "GER");
}

TEST_F(Row_highlight, a_click_without_alt_does_nothing_the_fallback_query_is_asked_without_a_mouse_event)
{
    click(1, 1, Qt::NoModifier);
    EXPECT_TRUE(helper->highlight_value.isEmpty());
    EXPECT_FALSE(helper->alt_clicked);
    helper->query_modifiers = [] { return Qt::KeyboardModifiers(Qt::AltModifier); };
    // The signal is emitted directly with no mouse event, so the helper falls back to
    // query_modifiers, which now reports Alt; unsorted proxy row 3 is FRA.
    emit table.view.clicked(table.proxy.index(3, 1));
    EXPECT_EQ(helper->highlight_value, "FRA");
    EXPECT_EQ(delegate.highlighted_rows, (std::set<int>{3}));
}

TEST_F(Row_highlight, a_delegate_of_another_class_is_left_alone)
{
    QStyledItemDelegate other;
    table.view.setItemDelegate(&other);
    tap_alt();
    // With a delegate of another class, the helper still sets its value but leaves the
    // ItemDelegate's rows untouched.
    EXPECT_EQ(helper->highlight_value, "GER");
    EXPECT_TRUE(delegate.highlighted_rows.empty());
}

// As on a page, whose table is made (and so deleted) before the helpers that watch it.
TEST(Row_highlight_lifetime, a_view_deleted_before_its_helper_goes_quietly)
{
    QWidget page;
    auto* view = new QTableView(&page);
    // The helper is owned by page and is deleted with it after the view is gone; the test passes
    // if nothing crashes.
    new ViewRowHighlightHelper(&page, view, 0, Qt::DisplayRole, "GER");
    delete view;
}

TEST(Selection_keeper, selected_rows_stay_selected_across_a_column_refilter)
{
    struct Column_proxy : QSortFilterProxyModel
    {
        bool filterAcceptsColumn(int column, const QModelIndex&) const override
        {
            return hidden.count(column) == 0;
        }
        void hide(int column)
        {
            hidden.insert(column);
            invalidateFilter();
        }
        std::set<int> hidden;
    };
    Table table(5, 4);
    Column_proxy proxy;
    proxy.setSourceModel(&table.model);
    table.view.setModel(&proxy);
    table.view.selectionModel()->select(proxy.index(1, 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
    table.view.selectionModel()->select(proxy.index(3, 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
    {
        // The keeper lives only for this block, so its destructor runs after the refilter.
        View_selection_keeper keeper(&table.view);
        proxy.hide(2);
    }
    const QModelIndexList rows = table.view.selectionModel()->selectedRows(0);
    ASSERT_EQ(rows.size(), 2);
    // Rows 1 and 3 are selected again, and their sum is checked so that the order of the list does
    // not matter.
    EXPECT_EQ(rows[0].row() + rows[1].row(), 4);
    EXPECT_EQ(proxy.columnCount(), 3);
}
