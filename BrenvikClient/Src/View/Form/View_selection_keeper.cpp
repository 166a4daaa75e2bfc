/*
 * Keeps the view's selected rows across a change: column 0 of each is held as a persistent index
 * and added back to the selection later.
 */
#include "View/Form/View_selection_keeper.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>

View_selection_keeper::View_selection_keeper(QAbstractItemView* view) : view(view)
{
    if (const QItemSelectionModel* selection = view->selectionModel())
        for (const QModelIndex& index : selection->selectedRows(0))
            rows.append(QPersistentModelIndex(index));
}

View_selection_keeper::~View_selection_keeper()
{
    QItemSelectionModel* selection = view->selectionModel();
    if (!selection)
        return;
    // Indexes whose rows went away are invalid and skipped; with no selection model nothing is
    // restored.
    for (const QPersistentModelIndex& index : rows)
        if (index.isValid())
            selection->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
}
