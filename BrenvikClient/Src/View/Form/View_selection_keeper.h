#pragma once

#include <QList>
#include <QPersistentModelIndex>

class QAbstractItemView;

// Scoped guard: remembers the selected rows of the view when made and selects them again (whole
// rows, added to the selection of that moment) when destroyed. Held around a change of the
// proxy's filter; the rows are held as persistent indexes, so a refiltering that moves them is
// followed, and rows that disappear are skipped. Does not own the view, which must outlive it.
class View_selection_keeper
{
public:
    explicit View_selection_keeper(QAbstractItemView* view);
    ~View_selection_keeper();
    View_selection_keeper(const View_selection_keeper&) = delete;
    View_selection_keeper& operator=(const View_selection_keeper&) = delete;

    QAbstractItemView* view;
    QList<QPersistentModelIndex> rows; // column 0 of each selected row
};
