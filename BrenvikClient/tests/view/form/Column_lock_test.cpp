/*
 * Checks that ViewColumnLockHelper keeps a table's first columns fixed as a block at the left edge
 * while the rest scroll sideways: at every scroll value, after resizes, and when the keyboard
 * moves the current cell. Each case gives the block's widths, the scrolling columns' widths and
 * the viewport width. The fixture builds a five-row model over those columns, sets their widths in
 * order, attaches the helper, and shows and activates the view so that keys reach it. At the
 * scroll bar's maximum the last column must be wholly in view; one step before it, it must not be.
 */
#include "Locked_columns.h"

#include "View/Form/ViewColumnLockHelper.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace
{

struct Lock_case
{
    const char* name;
    std::vector<int> locked_widths;
    std::vector<int> unlocked_widths;
    int view_width; // the viewport's: the view has no frame, row header or vertical scroll bar
};

// gtest prints a case through this overload by its name rather than as raw bytes.
void PrintTo(const Lock_case& item, std::ostream* stream)
{
    *stream << item.name;
}

std::vector<int> repeated(const std::vector<int>& widths, int times)
{
    // Concatenates the given number of copies, so repeated({45, 130, 70}, 10) gives 30 columns.
    std::vector<int> all;
    for (int time = 0; time < times; ++time)
        all.insert(all.end(), widths.begin(), widths.end());
    return all;
}

const Lock_case lock_cases[] = {
    // The comparison's shape: number, names and nation wider than four race columns.
    {"a_block_wider_than_the_columns_it_passes", {63, 155, 163, 111}, repeated({110}, 40), 1342},
    {"a_block_narrower_than_the_columns_it_passes", {20, 20}, repeated({90}, 30), 500},
    {"columns_of_different_widths", {80, 120}, repeated({45, 130, 70}, 10), 600},
    {"columns_that_fill_the_view_exactly", {100, 100}, repeated({50}, 20), 400},
};

// Five rows over the case's columns, the first ones locked, shown.
class Column_lock_test : public ::testing::TestWithParam<Lock_case>
{
protected:
    Column_lock_test() : model(5, locked() + static_cast<int>(GetParam().unlocked_widths.size()))
    {
        view.setModel(&model);
        // No frame, no row header and no vertical scroll bar make the viewport exactly view_width
        // wide, which the constructor checks below.
        view.setFrameShape(QFrame::NoFrame);
        view.verticalHeader()->hide();
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        int column = 0;
        // column runs on across both lists, so the locked widths go to columns 0 onward and the
        // unlocked widths follow them.
        for (const std::vector<int>* widths : {&GetParam().locked_widths, &GetParam().unlocked_widths})
            for (const int width : *widths)
                view.setColumnWidth(column++, width);
        helper = new ViewColumnLockHelper(static_cast<QObject*>(&view), &view, locked());
        view.resize(GetParam().view_width, 200);
        view.show();
        // The window must be active for the keyboard test's key clicks to be delivered.
        QApplication::setActiveWindow(&view);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&view));
        EXPECT_EQ(view.viewport()->width(), GetParam().view_width);
    }

    int locked() const { return static_cast<int>(GetParam().locked_widths.size()); }
    QScrollBar* bar() { return view.horizontalScrollBar(); }

    // The block at the left edge and, at the maximum, the last column whole in view; one step before
    // the maximum it is not.
    void expect_shown_as_locked(const std::string& where)
    {
        EXPECT_TRUE(locked_columns_at_left_edge(view, locked())) << where;
        // The last column only has to be whole at the maximum; below it the block may cover part
        // of it.
        if (bar()->value() == bar()->maximum())
        {
            EXPECT_TRUE(whole_in_view(view, last_column(view))) << where;
        }
    }

    QStandardItemModel model;
    QTableView view;
    ViewColumnLockHelper* helper = nullptr;
};

TEST_P(Column_lock_test, every_scroll_value_keeps_the_block_at_the_left_edge)
{
    const int maximum = bar()->maximum();
    ASSERT_GT(maximum, 0);
    for (int value = 0; value <= maximum; ++value)
    {
        bar()->setValue(value);
        // The value must stay exactly as set, so the helper must not move the bar while keeping
        // the block in place.
        EXPECT_EQ(bar()->value(), value);
        expect_shown_as_locked("up to " + std::to_string(value));
        // The last column is whole only at the maximum, so no smaller value already shows
        // everything.
        EXPECT_EQ(whole_in_view(view, last_column(view)), value == maximum) << "at " << value;
    }
    // Walking the whole range must leave the maximum where it was.
    EXPECT_EQ(bar()->maximum(), maximum);
    for (int value = maximum; value >= 0; --value)
    {
        bar()->setValue(value);
        expect_shown_as_locked("down to " + std::to_string(value));
    }
}

TEST_P(Column_lock_test, the_scroll_bar_at_its_end_shows_the_last_column_beside_the_block)
{
    bar()->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(bar()->value(), bar()->maximum());
    expect_shown_as_locked("at the end");
    EXPECT_TRUE(whole_in_view(view, last_column(view)));

    // The view shrinks and then grows by 150 pixels, changing the scroll range; the block must
    // stay in place both before and after jumping to the new maximum.
    for (const int width : {GetParam().view_width - 150, GetParam().view_width + 150})
    {
        view.resize(width, 200);
        QApplication::processEvents();
        expect_shown_as_locked("resized to " + std::to_string(width));
        bar()->triggerAction(QAbstractSlider::SliderToMaximum);
        expect_shown_as_locked("at the end, resized to " + std::to_string(width));
        EXPECT_TRUE(whole_in_view(view, last_column(view))) << width;
    }
}

TEST_P(Column_lock_test, the_keyboard_keeps_the_current_cell_whole_in_view_beside_the_block)
{
    view.setFocus();
    view.setCurrentIndex(model.index(0, 0));
    // End moves the current cell to the last column and must scroll to the maximum.
    QTest::keyClick(&view, Qt::Key_End);
    EXPECT_EQ(view.currentIndex().column(), last_column(view));
    EXPECT_EQ(bar()->value(), bar()->maximum());
    expect_shown_as_locked("after End");
    EXPECT_TRUE(whole_in_view(view, view.currentIndex().column()));

    QTest::keyClick(&view, Qt::Key_Home);
    EXPECT_EQ(bar()->value(), 0);
    expect_shown_as_locked("after Home");

    view.setCurrentIndex(model.index(0, 0));
    // Stepping right one column at a time from column 0, each current cell must be whole in view
    // beside the block.
    for (int column = 1; column < model.columnCount(); ++column)
    {
        QTest::keyClick(&view, Qt::Key_Right);
        ASSERT_EQ(view.currentIndex().column(), column);
        EXPECT_TRUE(whole_in_view(view, column)) << column;
        expect_shown_as_locked("at column " + std::to_string(column));
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, Column_lock_test, ::testing::ValuesIn(lock_cases),
                         [](const ::testing::TestParamInfo<Lock_case>& info)
                         { return std::string(info.param.name); });

} // namespace
