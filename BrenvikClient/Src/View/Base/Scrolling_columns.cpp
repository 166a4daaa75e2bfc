#include "View/Base/Scrolling_columns.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

Scrolling_columns::Scrolling_columns(QWidget* parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
}

Scrolling_columns::~Scrolling_columns() = default;

QSize Scrolling_columns::sizeHint() const
{
    const QSize columns = widget() ? widget()->sizeHint() : QSize(0, 0);
    const int widest = 36 * fontMetrics().height();
    const int scroll_bar = columns.width() > widest ? horizontalScrollBar()->sizeHint().height() : 0;
    return QSize(std::min(columns.width(), widest), columns.height() + scroll_bar);
}

QSize Scrolling_columns::minimumSizeHint() const
{
    const QLayout* row = widget() ? widget()->layout() : nullptr;
    int width = 0;
    for (int column = 0; row && column < std::min(row->count(), 2); ++column)
        width += (column > 0 ? row->spacing() : 0) + row->itemAt(column)->sizeHint().width();
    return QSize(std::min(width, sizeHint().width()), sizeHint().height());
}

void Scrolling_columns::follow(QButtonGroup* followed)
{
    group = followed;
    for (QAbstractButton* button : followed->buttons())
        button->installEventFilter(this);
    // Once the program's changes are all made.
    connect(followed, qOverload<QAbstractButton*, bool>(&QButtonGroup::buttonToggled), this,
            [this] { QTimer::singleShot(0, this, &Scrolling_columns::show_checked); });
}

bool Scrolling_columns::eventFilter(QObject* watched, QEvent* event)
{
    auto* button = qobject_cast<QAbstractButton*>(watched);
    if (button && event->type() == QEvent::FocusIn)
        ensureWidgetVisible(button);
    else if (button && event->type() == QEvent::KeyPress && group && !group->exclusive())
        return move_focus(button, static_cast<QKeyEvent*>(event)->key());
    return QScrollArea::eventFilter(watched, event);
}

namespace
{

// The button in row `row` of column `column` (both from 0), or null for a spacer or no item.
QAbstractButton* button_at(const QLayout* columns, int column, int row)
{
    QLayoutItem* item = column >= 0 && column < columns->count() ? columns->itemAt(column) : nullptr;
    const QLayout* rows = item ? item->layout() : nullptr;
    if (!rows || row < 0 || row >= rows->count())
        return nullptr;
    return qobject_cast<QAbstractButton*>(rows->itemAt(row)->widget());
}

// The column and row of the button, or (-1, -1) when it is not in the columns.
QPoint position_of(const QLayout* columns, const QAbstractButton* button)
{
    for (int column = 0; column < columns->count(); ++column)
        for (int row = 0; const QAbstractButton* at = button_at(columns, column, row); ++row)
            if (at == button)
                return {column, row};
    return {-1, -1};
}

} // namespace

bool Scrolling_columns::move_focus(QAbstractButton* button, int key)
{
    const bool across = key == Qt::Key_Left || key == Qt::Key_Right;
    if ((!across && key != Qt::Key_Up && key != Qt::Key_Down) || !widget() || !widget()->layout())
        return false;
    const QLayout* columns = widget()->layout();
    const QPoint at = position_of(columns, button);
    const int step = key == Qt::Key_Left || key == Qt::Key_Up ? -1 : 1;
    QAbstractButton* next = nullptr;
    if (!across)
        next = button_at(columns, at.x(), at.y() + step);
    for (int row = at.y(); across && row >= 0 && !next; --row) // or the last of a shorter column
        next = button_at(columns, at.x() + step, row);
    if (next)
        next->setFocus(step < 0 ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    return true;
}

bool Scrolling_columns::in_view(const QAbstractButton* button) const
{
    return viewport()->rect().contains(QRect(button->mapTo(viewport(), QPoint(0, 0)), button->size()));
}

void Scrolling_columns::show_checked()
{
    const QWidget* focus = QApplication::focusWidget();
    if (!group || !isVisible() || (focus && isAncestorOf(focus)))
        return;
    QAbstractButton* first = nullptr;
    for (QAbstractButton* button : group->buttons())
        if (button->isChecked())
        {
            if (in_view(button))
                return;
            if (!first)
                first = button;
        }
    if (first)
        ensureWidgetVisible(first);
}

void Scrolling_columns::showEvent(QShowEvent* event)
{
    QScrollArea::showEvent(event);
    // Once the area is laid out.
    QTimer::singleShot(0, this, &Scrolling_columns::show_checked);
}
