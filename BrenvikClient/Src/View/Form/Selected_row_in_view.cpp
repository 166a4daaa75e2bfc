/*
 * Brings the first selected row back into sight whenever the vertical scroll range changes, and
 * leaves the horizontal scroll position as it was. The lambda's context object is the view itself,
 * so Qt drops the connection when the view is destroyed.
 */
#include "View/Form/Selected_row_in_view.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QScrollBar>

void keep_selected_row_in_view(QAbstractItemView* view)
{
    QObject::connect(view->verticalScrollBar(), &QScrollBar::rangeChanged, view,
                     [view]
                     {
                         // A view without a selection model counts as having no selection, so the
                         // lambda returns without scrolling.
                         const QItemSelectionModel* selection = view->selectionModel();
                         const QModelIndexList rows =
                             selection ? selection->selectedRows() : QModelIndexList();
                         if (rows.isEmpty())
                             return;
                         // scrollTo on the row's column-0 index may also scroll horizontally.
                         // Saving the horizontal value and restoring it afterwards keeps only the
                         // vertical move.
                         QScrollBar* horizontal = view->horizontalScrollBar();
                         const int left = horizontal->value();
                         view->scrollTo(rows.front(), QAbstractItemView::EnsureVisible);
                         horizontal->setValue(left);
                     });
}
