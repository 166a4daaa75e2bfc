#pragma once

#include <QObject>
#include <QPersistentModelIndex>

class QTableView;

// Keeps the columns at the visual positions 0 .. locked_count - 1 (when the helper is made) at
// the left edge while the view scrolls horizontally, by moving their header sections along with
// the scroll value. Sets the view's horizontal scroll mode to ScrollPerItem, on which it relies
// (the scroll value is then the number of unlocked columns scrolled out, and the block's visual
// position). At every scroll value, the last one too, the block starts at the view's left edge and
// the unlocked columns follow it; the scroll range ends at the first value that shows the last
// column whole beside the block (room may be left after it). When the view scrolls to a new current
// cell (the keyboard, a click), the cell ends whole in view beside the block. Does not own the
// view; the parent deletes the helper.
class ViewColumnLockHelper : public QObject
{
    Q_OBJECT

public:
    ViewColumnLockHelper(QObject* parent, QTableView* view, int locked_count);
    // The same, in the argument order of the pages' older calls.
    ViewColumnLockHelper(QTableView* view, QObject* parent, int locked_count);
    ~ViewColumnLockHelper() override;

public slots:
    // Moves the block to the value's position; when the value is the scroll bar's, the block then
    // starts at the view's left edge, and the scroll range and a new current cell are seen to.
    void on_horizontal_scrollbar_value_changed(int value);

public:
    QTableView* view;
    int home_position = 0;
    int locked_count;
    int last_value = 0;
    bool busy = false;

private:
    // Sets the scroll bar's maximum to the first value that shows the last column whole.
    void fit_scroll_range();
    void move_locked_block(int from, int to);
    void nudge_scroll_bar(int value);
    // The visual position of the block's first column.
    int block_position() const;
    // Scrolls the view so that the block starts at its left edge.
    void align_locked_block();
    // In pixels, the block at the position of last_value.
    int block_width() const;
    // Whether the logical column lies whole in view, the block at the left edge; a locked one does.
    bool whole_in_view(int column) const;
    // The value nearest to value that shows the logical column whole beside the block; value for a
    // locked column.
    int value_showing(int column, int value) const;

    QPersistentModelIndex last_current; // the current cell when the scroll bar last moved
};
