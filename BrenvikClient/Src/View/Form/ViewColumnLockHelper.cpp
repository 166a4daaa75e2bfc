#include "View/Form/ViewColumnLockHelper.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

#include <algorithm>

ViewColumnLockHelper::ViewColumnLockHelper(QObject* parent, QTableView* view, int locked_count)
    : QObject(parent), view(view), locked_count(locked_count)
{
    view->setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    QScrollBar* scroll_bar = view->horizontalScrollBar();
    on_horizontal_scrollbar_value_changed(scroll_bar->value());
    connect(scroll_bar, &QScrollBar::valueChanged, this,
            &ViewColumnLockHelper::on_horizontal_scrollbar_value_changed);
}

ViewColumnLockHelper::ViewColumnLockHelper(QTableView* view, QObject* parent, int locked_count)
    : ViewColumnLockHelper(parent, view, locked_count)
{
}

ViewColumnLockHelper::~ViewColumnLockHelper() = default;

void ViewColumnLockHelper::on_horizontal_scrollbar_value_changed(int value)
{
    if (busy)
        return;
    const int old = last_value;
    last_value = value;
    if (value == old)
        return;
    const int from = std::max(home_position, old);
    const int to = std::max(home_position, value);
    if (from == to)
        return;
    view->setUpdatesEnabled(false);
    busy = true;
    move_locked_block(from, to);
    nudge_scroll_bar(value);
    busy = false;
    view->setUpdatesEnabled(true);
}

void ViewColumnLockHelper::move_locked_block(int from, int to)
{
    QHeaderView* header = view->horizontalHeader();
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
