#pragma once

// Reading and selecting what a table view shows, as the user sees it: header titles and display
// texts through the view's model (the proxy).

#include <QAbstractItemModel>
#include <QItemSelectionModel>
#include <QString>
#include <QStringList>
#include <QTableView>

#include <functional>

namespace Table_cells
{

// The column whose header shows title; -1 when none does.
inline int column_titled(const QAbstractItemModel& model, const QString& title)
{
    for (int column = 0; column < model.columnCount(); ++column)
        if (model.headerData(column, Qt::Horizontal).toString() == title)
            return column;
    return -1;
}

inline QString text(const QAbstractItemModel& model, int row, int column)
{
    return model.index(row, column).data().toString();
}

// The display texts of one column, top to bottom; empty for a column that does not exist.
inline QStringList column_texts(const QAbstractItemModel& model, int column)
{
    QStringList texts;
    if (column < 0 || column >= model.columnCount())
        return texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts << text(model, row, column);
    return texts;
}

// The first row at or below from whose cell in column satisfies test; -1 when none does.
inline int row_where(const QAbstractItemModel& model, int column,
                     const std::function<bool(const QString&)>& test, int from = 0)
{
    if (column < 0)
        return -1;
    for (int row = from; row < model.rowCount(); ++row)
        if (test(text(model, row, column)))
            return row;
    return -1;
}

// Makes row the view's only selected row and its current one, as a click on it does.
inline void select_row(QTableView& view, int row)
{
    const QModelIndex index = view.model()->index(row, 0);
    view.selectionModel()->setCurrentIndex(index,
                                           QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    view.scrollTo(index);
}

// Adds rows first to last to the selection, as a shift-click does.
inline void select_rows(QTableView& view, int first, int last)
{
    const QAbstractItemModel& model = *view.model();
    view.selectionModel()->select(
        QItemSelection(model.index(first, 0), model.index(last, model.columnCount() - 1)),
        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

} // namespace Table_cells
