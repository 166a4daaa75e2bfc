#pragma once

// What a view whose first columns ViewColumnLockHelper locks shows, in viewport pixels: the block of
// locked columns at the left edge and the unlocked columns beside it.

#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

#include <gtest/gtest.h>

#include <set>

// The locked columns are the logical columns 0 .. locked_count - 1, in that order.
inline int locked_block_width(const QTableView& view, int locked_count)
{
    int width = 0;
    for (int column = 0; column < locked_count; ++column)
        width += view.horizontalHeader()->sectionSize(column);
    return width;
}

// The block starts at the left edge, its columns side by side; every unlocked column lies either
// wholly left of the edge (scrolled out) or at the block's right end or after it; the first one in
// view begins where the block ends.
inline ::testing::AssertionResult locked_columns_at_left_edge(const QTableView& view, int locked_count)
{
    const QHeaderView& header = *view.horizontalHeader();
    int x = 0;
    for (int column = 0; column < locked_count; ++column)
    {
        if (header.sectionViewportPosition(column) != x)
            return ::testing::AssertionFailure() << "locked column " << column << " at x "
                                                 << header.sectionViewportPosition(column) << ", not " << x;
        x += header.sectionSize(column);
    }
    std::set<int> in_view;
    for (int column = locked_count; column < header.count(); ++column)
    {
        const int left = header.sectionViewportPosition(column);
        if (left + header.sectionSize(column) > 0 && left < x)
            return ::testing::AssertionFailure() << "column " << column << " at x " << left
                                                 << " shows beside or under the block of width " << x;
        if (left >= x && left < view.viewport()->width())
            in_view.insert(left);
    }
    if (!in_view.empty() && *in_view.begin() != x)
        return ::testing::AssertionFailure() << "the first unlocked column in view begins at x "
                                             << *in_view.begin() << ", the block ends at " << x;
    return ::testing::AssertionSuccess();
}

// The logical column lies whole in the viewport.
inline bool whole_in_view(const QTableView& view, int column)
{
    const int left = view.horizontalHeader()->sectionViewportPosition(column);
    return left >= 0 && left + view.horizontalHeader()->sectionSize(column) <= view.viewport()->width();
}

// The last column of the view, by its visual order.
inline int last_column(const QTableView& view)
{
    return view.horizontalHeader()->logicalIndex(view.horizontalHeader()->count() - 1);
}
