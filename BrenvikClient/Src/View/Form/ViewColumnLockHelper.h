#pragma once

#include <QObject>

class QTableView;

// Keeps the columns at the visual positions 0 .. locked_count - 1 (when the helper is made) at
// the left edge while the view scrolls horizontally, by moving their header sections along with
// the scroll value. Sets the view's horizontal scroll mode to ScrollPerItem, on which it relies
// (the scroll value is then the number of columns scrolled out). Does not own the view; the
// parent deletes the helper.
class ViewColumnLockHelper : public QObject
{
    Q_OBJECT

public:
    ViewColumnLockHelper(QObject* parent, QTableView* view, int locked_count);
    // The same, in the argument order of the pages' older calls.
    ViewColumnLockHelper(QTableView* view, QObject* parent, int locked_count);
    ~ViewColumnLockHelper() override;

public slots:
    void on_horizontal_scrollbar_value_changed(int value);

public:
    QTableView* view;
    int home_position = 0;
    int locked_count;
    int last_value = 0;
    bool busy = false;

private:
    void move_locked_block(int from, int to);
    void nudge_scroll_bar(int value);
};
