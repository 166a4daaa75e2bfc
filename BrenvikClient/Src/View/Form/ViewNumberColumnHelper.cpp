/*
 * Keeps column 0 as a rank column. The header's sort indicator drives both the proxy's sort and a
 * renumbering of the source items. An event filter on the header's viewport keeps presses and
 * releases on column 0's header away from the header. number_rows applies the indicator as it
 * stands, for a model that was just filled.
 */
#include "View/Form/ViewNumberColumnHelper.h"

#include "View/Cells/Cell_items.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>

ViewNumberColumnHelper::ViewNumberColumnHelper(QObject* parent, QStandardItemModel* model,
                                               QSortFilterProxyModel* proxy, QTableView* view)
    : QObject(parent), model(model), proxy(proxy), view(view)
{
    // Only the rows present at construction are disabled here; rows added later are left as they
    // are.
    for (int row = 0; row < model->rowCount(); ++row)
        if (QStandardItem* item = model->item(row, 0))
            item->setEnabled(false);
    QHeaderView* header = view->horizontalHeader();
    header->viewport()->installEventFilter(this);
    connect(header, &QHeaderView::sortIndicatorChanged, this,
            &ViewNumberColumnHelper::on_sort_indicator_changed);
}

ViewNumberColumnHelper::~ViewNumberColumnHelper() = default;

bool ViewNumberColumnHelper::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease)
        return QObject::eventFilter(watched, event);
    const QHeaderView* header = view->horizontalHeader();
    // Both press and release are swallowed, so the header never sees a complete click on column 0
    // and cannot sort by it.
    if (watched != header->viewport() ||
        header->logicalIndexAt(static_cast<QMouseEvent*>(event)->pos().x()) != 0)
        return QObject::eventFilter(watched, event);
    emit section_number_clicked();
    return true;
}

void ViewNumberColumnHelper::number_rows()
{
    const QHeaderView* header = view->horizontalHeader();
    on_sort_indicator_changed(header->sortIndicatorSection(), header->sortIndicatorOrder());
}

void ViewNumberColumnHelper::on_sort_indicator_changed(int column, Qt::SortOrder order)
{
    // The proxy is only sorted again when it does not already follow the indicator.
    if (proxy->sortColumn() != column || proxy->sortOrder() != order)
        proxy->sort(column, order);
    const int count = proxy->rowCount();
    for (int a = 0; a < count; ++a)
    {
        // Descending numbers count down, so a row keeps the number it had in ascending order. With
        // 5 rows, the row at position 0 gets 1 in ascending order and 5 in descending order, and
        // it is the same row that stood last before.
        const int number = order == Qt::AscendingOrder ? a + 1 : count - a;
        const int source_row = proxy->mapToSource(proxy->index(a, 0)).row();
        if (QStandardItem* item = model->item(source_row, 0))
        {
            // The number is stored twice: as text for display and as an int under sort_key_role.
            item->setData(QString::number(number), Qt::DisplayRole);
            item->setData(number, sort_key_role);
        }
    }
}
