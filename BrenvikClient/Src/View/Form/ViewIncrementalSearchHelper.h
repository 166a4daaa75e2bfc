#pragma once

#include <QObject>
#include <QString>

#include <boost/optional.hpp>

#include <vector>

class QKeyEvent;
class QTableView;
class QTimer;

// Type-ahead search on a table view whose model is a QAbstractProxyModel: typed characters
// select the next row (the current one included) whose display text in one of the source
// columns contains the text typed so far, ignoring case; F3 and Shift+F3 search on downward and
// upward from the row after or before the current one, wrapping at the ends. A character typed
// 2000 ms or more after the previous one starts a new text; a blank clears it. Keys whose text
// has no printable character (Backspace, Escape, Enter, Tab, control keys) are ignored. The key
// events still reach the view. Does not own the view; the parent deletes the helper.
class ViewIncrementalSearchHelper : public QObject
{
    Q_OBJECT

public:
    ViewIncrementalSearchHelper(QObject* parent, QTableView* view, const std::vector<int>& columns);
    ~ViewIncrementalSearchHelper() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void on_timer();

public:
    QTableView* view;
    std::vector<int> columns; // source-model columns
    QTimer* timer;            // child of the helper
    bool expired = false;
    QString search_text;

private:
    void handle_key(const QKeyEvent* event);
    void search(bool forward, bool include_current);
    boost::optional<int> search_range(int first, int last) const;
    bool row_matches(int row, const std::vector<int>& proxy_columns) const;
    void show_row(int row);
};
