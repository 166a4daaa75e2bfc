#include "View/Base/Scrolling_columns.h"

#include <QLayout>
#include <QScrollBar>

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
