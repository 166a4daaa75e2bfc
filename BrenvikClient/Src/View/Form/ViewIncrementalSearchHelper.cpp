/*
 * Adds type-ahead search to a table view through an event filter. Each key press goes to
 * handle_key, which extends, resets or repeats the search text, and a timer marks the text expired
 * after 2000 ms without typing. search picks a wrapping row range around the current selection,
 * search_range maps the configured source columns to proxy columns and scans that range, and
 * show_row selects the hit without moving the horizontal scroll.
 */
#include "View/Form/ViewIncrementalSearchHelper.h"

#include <QAbstractProxyModel>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>

#include <algorithm>

namespace
{
// The timer restarts on every typed character, so the delay counts from the last character, not
// from the first.
const int expiry_ms = 2000;

// Keys such as Enter or Escape give control characters or empty text, which isPrint rejects.
bool has_printable(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); });
}

// The first selected row is the search origin; there is none when nothing is selected. The view
// must have a selection model.
boost::optional<int> current_row(const QTableView* view)
{
    const QModelIndexList rows = view->selectionModel()->selectedRows(0);
    if (rows.isEmpty())
        return boost::none;
    return rows.first().row();
}
} // namespace

ViewIncrementalSearchHelper::ViewIncrementalSearchHelper(QObject* parent, QTableView* view,
                                                         const std::vector<int>& columns)
    : QObject(parent), view(view), columns(columns), timer(new QTimer(this))
{
    // The filter only observes key presses and always passes them on, so the view still handles
    // them.
    view->installEventFilter(this);
    connect(timer, &QTimer::timeout, this, &ViewIncrementalSearchHelper::on_timer);
}

ViewIncrementalSearchHelper::~ViewIncrementalSearchHelper() = default;

bool ViewIncrementalSearchHelper::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == view && event->type() == QEvent::KeyPress)
        handle_key(static_cast<const QKeyEvent*>(event));
    return QObject::eventFilter(watched, event);
}

void ViewIncrementalSearchHelper::on_timer()
{
    expired = true;
    timer->stop();
}

void ViewIncrementalSearchHelper::handle_key(const QKeyEvent* event)
{
    const QString text = event->text();
    if (text == QLatin1String(" "))
    {
        search_text.clear();
        expired = false;
        timer->stop();
    }
    else if (has_printable(text))
    {
        // Expiry only takes effect on the next character, so F3 can still repeat the old text
        // after the timeout.
        if (expired)
        {
            search_text.clear();
            expired = false;
        }
        search_text += text;
        // The current row is included, so typing more letters keeps the current row while it still
        // matches.
        search(true, true);
        timer->start(expiry_ms);
    }
    else if (!search_text.isEmpty() && event->key() == Qt::Key_F3)
    {
        search(!event->modifiers().testFlag(Qt::ShiftModifier), false);
    }
}

void ViewIncrementalSearchHelper::search(bool forward, bool include_current)
{
    const int count = view->model() ? view->model()->rowCount() : 0;
    if (count == 0)
        return;
    const boost::optional<int> current = current_row(view);
    boost::optional<int> found;
    if (forward)
    {
        // Example with 10 rows and current row 4: F3 scans 5..9 and then wraps to 0..3, while
        // typing scans 4..9 and then 0..4. With no selection, all rows are scanned once from 0.
        const int start = !current ? 0 : include_current ? *current : *current + 1;
        if (start < count)
            found = search_range(start, count - 1);
        const int end = current ? (include_current ? *current : *current - 1) : -1;
        if (!found && current && end >= 0)
            found = search_range(0, end);
    }
    else
    {
        // Backward with current row 4 and Shift+F3: 3..0 is scanned, then 9..5. With no selection,
        // rows 9..0 are scanned.
        const int start = !current ? count - 1 : include_current ? *current : *current - 1;
        if (start >= 0)
            found = search_range(start, 0);
        const int end = current ? (include_current ? *current : *current + 1) : count;
        if (!found && current && end < count)
            found = search_range(count - 1, end);
    }
    if (found)
        show_row(*found);
}

boost::optional<int> ViewIncrementalSearchHelper::search_range(int first, int last) const
{
    const auto* proxy = qobject_cast<const QAbstractProxyModel*>(view->model());
    std::vector<int> proxy_columns;
    // A source row that the proxy shows, so that only hidden columns fail to map.
    const int source_row = proxy ? std::max(0, proxy->mapToSource(proxy->index(0, 0)).row()) : 0;
    for (const int column : columns)
    {
        if (!proxy)
        {
            proxy_columns.push_back(column);
            continue;
        }
        const QModelIndex mapped = proxy->mapFromSource(proxy->sourceModel()->index(source_row, column));
        if (mapped.isValid())
            proxy_columns.push_back(mapped.column());
    }
    // first may be above last in a backward scan. The end is checked after each row is tested, so
    // a one-row range tests its row exactly once.
    const int step = first <= last ? 1 : -1;
    for (int row = first;; row += step)
    {
        if (row_matches(row, proxy_columns))
            return row;
        if (row == last)
            return boost::none;
    }
}

bool ViewIncrementalSearchHelper::row_matches(int row, const std::vector<int>& proxy_columns) const
{
    const QAbstractItemModel* model = view->model();
    return std::any_of(proxy_columns.begin(), proxy_columns.end(),
                       [&](int column)
                       {
                           // Display text is compared, so a match follows what the cell shows.
                           return model->index(row, column)
                               .data(Qt::DisplayRole)
                               .toString()
                               .contains(search_text, Qt::CaseInsensitive);
                       });
}

void ViewIncrementalSearchHelper::show_row(int row)
{
    QScrollBar* horizontal = view->horizontalScrollBar();
    const int horizontal_value = horizontal ? horizontal->value() : 0;
    // Centring on the row's column-0 index may also scroll horizontally, so the value saved above
    // is restored afterwards.
    view->scrollTo(view->model()->index(row, 0), QAbstractItemView::PositionAtCenter);
    // Selects the row alone (QTableView::selectRow would extend the selection while Shift is
    // held, as with Shift+F3), current in the leftmost visible column as selectRow makes it.
    const int column = std::max(0, view->horizontalHeader()->logicalIndexAt(0));
    view->selectionModel()->setCurrentIndex(view->model()->index(row, column),
                                            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    if (horizontal)
        horizontal->setValue(horizontal_value);
}
