#pragma once

#include <QObject>

class QSortFilterProxyModel;
class QStandardItemModel;
class QTableView;

// Column 0 of the view shows the row numbers 1..n in the order of the view: whenever the sort
// indicator changes, the row at proxy position a gets a + 1 (ascending) or n - a (descending) as
// display text and sort key. A mouse press or release on the header of column 0 is swallowed
// and emits section_number_clicked(), so the column is never sorted by a click. The column-0
// items the model holds when the helper is made are disabled. Owns none of the objects it is
// given; the parent deletes the helper.
class ViewNumberColumnHelper : public QObject
{
    Q_OBJECT

public:
    ViewNumberColumnHelper(QObject* parent, QStandardItemModel* model, QSortFilterProxyModel* proxy,
                           QTableView* view);
    ~ViewNumberColumnHelper() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

    // Numbers the rows for the header's sort indicator as it stands: a model set up under a
    // header whose indicator does not change gets no indicator signal.
    void number_rows();

signals:
    void section_number_clicked();

public slots:
    // Sorts the proxy first when it is not yet sorted by the indicator, so that the numbers
    // follow the new order whichever reaction to the indicator runs first.
    void on_sort_indicator_changed(int column, Qt::SortOrder order);

public:
    QStandardItemModel* model;
    QSortFilterProxyModel* proxy;
    QTableView* view;
};
