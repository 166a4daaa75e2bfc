/*
 * Pins a block of locked columns at the left edge of the view by moving their header sections to
 * the visual position that equals the scroll value. In ScrollPerItem mode that position is the
 * first visible section, so the block always comes first. The value-changed slot drives
 * everything: it moves the block, refits the scroll maximum and corrects the scroll for a newly
 * current cell. last_value records where the block stands, and busy blocks re-entry while sections
 * are being swapped. The geometry helpers all measure from block_position().
 */
#include "View/Form/ViewColumnLockHelper.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

#include <algorithm>

ViewColumnLockHelper::ViewColumnLockHelper(QObject* parent, QTableView* view, int locked_count)
    : QObject(parent), view(view), locked_count(locked_count)
{
    // Running the slot once with the current value fits the range and aligns the block before any
    // scrolling happens.
    view->setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    QScrollBar* scroll_bar = view->horizontalScrollBar();
    on_horizontal_scrollbar_value_changed(scroll_bar->value());
    connect(scroll_bar, &QScrollBar::valueChanged, this,
            &ViewColumnLockHelper::on_horizontal_scrollbar_value_changed);
    // When a resize or a column change alters the range, the maximum is fitted again. The equality
    // check in fit_scroll_range stops the rangeChanged signal that setMaximum emits from looping.
    connect(scroll_bar, &QScrollBar::rangeChanged, this, &ViewColumnLockHelper::fit_scroll_range);
}

ViewColumnLockHelper::ViewColumnLockHelper(QTableView* view, QObject* parent, int locked_count)
    : ViewColumnLockHelper(parent, view, locked_count)
{
}

ViewColumnLockHelper::~ViewColumnLockHelper() = default;

void ViewColumnLockHelper::on_horizontal_scrollbar_value_changed(int value)
{
    // swapSections and nudge_scroll_bar emit valueChanged themselves, and those re-entries must
    // not move the block a second time.
    if (busy)
        return;
    QScrollBar* scroll_bar = view->horizontalScrollBar();
    // The slot may be called with a value that is not the scroll bar's own. In that case the block
    // is moved, but range fitting and alignment are skipped.
    const bool scrolled = scroll_bar->value() == value;
    // The view scrolls on its own to a new current cell that was not whole in view.
    const QModelIndex current = view->currentIndex();
    const bool to_current = scrolled && current.isValid() && QPersistentModelIndex(current) != last_current &&
                            !whole_in_view(current.column());
    last_current = current;
    if (value != last_value)
    {
        // Painting is suspended so that the intermediate section swaps are never drawn.
        view->setUpdatesEnabled(false);
        busy = true;
        const int from = block_position();
        last_value = value;
        move_locked_block(from, block_position());
        // Section swaps alone do not make the view re-scroll. Moving the value away by one and
        // back forces the view to lay out at the new order, while busy keeps this slot out of it.
        nudge_scroll_bar(value);
        busy = false;
        view->setUpdatesEnabled(true);
    }
    if (!scrolled)
        return;
    fit_scroll_range();
    // The refitted maximum may now be below last_value, for example after the viewport widened, so
    // the wanted value is clamped to it.
    int wanted = std::min(last_value, scroll_bar->maximum());
    if (to_current)
        wanted = value_showing(current.column(), wanted);
    // When the bar already stands at wanted but the block is elsewhere, the call below moves the
    // block directly. When both agree, only the pixel offset is left to correct.
    if (wanted != scroll_bar->value())
        scroll_bar->setValue(wanted); // comes back here
    else if (wanted != last_value)
        on_horizontal_scrollbar_value_changed(wanted);
    else
        align_locked_block();
}

void ViewColumnLockHelper::fit_scroll_range()
{
    QScrollBar* scroll_bar = view->horizontalScrollBar();
    if (busy || view->horizontalHeader()->count() <= locked_count)
        return;
    // The maximum is the smallest value at which the last visual column shows whole beside the
    // block. value_showing with 0 clamps up to that bound.
    const int maximum =
        value_showing(view->horizontalHeader()->logicalIndex(view->horizontalHeader()->count() - 1), 0);
    if (scroll_bar->maximum() != maximum)
        scroll_bar->setMaximum(maximum);
}

void ViewColumnLockHelper::move_locked_block(int from, int to)
{
    QHeaderView* header = view->horizontalHeader();
    // Example with locked_count 2, moving from 0 to 3: each locked section is walked right three
    // places, the rightmost first, so the block ends at 3..4 and the unlocked columns that stood
    // at 2..4 end at 0..2. swapSections works on visual indices.
    if (to > from)
    {
        const int distance = to - from;
        for (int j = from + locked_count - 1; j >= from; --j)
            for (int k = 0; k < distance; ++k)
                header->swapSections(j + k, j + k + 1);
    }
    else
    {
        const int distance = from - to;
        for (int j = from; j <= from + locked_count - 1; ++j)
            for (int k = 0; k < distance; ++k)
                header->swapSections(j - k, j - k - 1);
    }
}

void ViewColumnLockHelper::nudge_scroll_bar(int value)
{
    QScrollBar* scroll_bar = view->horizontalScrollBar();
    // With a range of 0..0 neither branch runs, and the view is not nudged.
    if (value > scroll_bar->minimum())
    {
        scroll_bar->setValue(value - 1);
        scroll_bar->setValue(value);
    }
    else if (value < scroll_bar->maximum())
    {
        scroll_bar->setValue(value + 1);
        scroll_bar->setValue(value);
    }
}

int ViewColumnLockHelper::block_position() const
{
    return std::max(home_position, last_value);
}

void ViewColumnLockHelper::align_locked_block()
{
    // At the maximum of its scroll bar the view puts the last column at its right edge, which
    // shows columns before the block when the block and the columns after it are narrower.
    QHeaderView* header = view->horizontalHeader();
    const int block = block_position();
    // A block position past the last section has no section to align to.
    if (block >= header->count())
        return;
    const int block_offset = header->sectionPosition(header->logicalIndex(block));
    if (header->offset() == block_offset)
        return;
    header->setOffset(block_offset);
    view->viewport()->update();
}

int ViewColumnLockHelper::block_width() const
{
    const QHeaderView* header = view->horizontalHeader();
    const int block = block_position();
    int width = 0;
    for (int visual = block; visual < std::min(block + locked_count, header->count()); ++visual)
        width += header->sectionSize(header->logicalIndex(visual));
    return width;
}

bool ViewColumnLockHelper::whole_in_view(int column) const
{
    const QHeaderView* header = view->horizontalHeader();
    const int block = block_position();
    const int visual = header->visualIndex(column);
    if (visual >= block && visual < block + locked_count)
        return true;
    // left is the column's pixel distance from the block's start. A column before the block has a
    // negative left and fails the first test; a column after it must also end within the viewport.
    const int left = header->sectionPosition(column) - header->sectionPosition(header->logicalIndex(block));
    return left >= block_width() && left + header->sectionSize(column) <= view->viewport()->width();
}

int ViewColumnLockHelper::value_showing(int column, int value) const
{
    const QHeaderView* header = view->horizontalHeader();
    const int block = block_position();
    const int visual = header->visualIndex(column);
    if (visual >= block && visual < block + locked_count)
        return value;
    // The column's place among the unlocked columns, which is the value that shows it first.
    const int first = visual < block ? visual : visual - locked_count;
    const auto width_at = [&](int unlocked) {
        return header->sectionSize(
            header->logicalIndex(unlocked < block ? unlocked : unlocked + locked_count));
    };
    // The smallest value that shows it whole last: the unlocked columns from it up to the column fit
    // beside the block.
    int room = view->viewport()->width() - block_width() - width_at(first);
    int last = first;
    while (last > home_position && width_at(last - 1) <= room)
        room -= width_at(--last);
    return std::clamp(value, last, first);
}
