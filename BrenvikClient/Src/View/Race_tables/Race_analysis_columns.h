#pragma once

#include <BrenvikLib/Race_details.h>

#include <QString>

#include <boost/optional.hpp>

#include <vector>

class QAbstractItemModel;
class QEvent;
class QObject;
class QSortFilterProxyModel;
class QStandardItem;
class QStandardItemModel;
class QTableView;

// Shared pieces of the race analysis tables: the loop groups of columns and their cells, the
// loop filter and the tooltips made on demand.

// The header of the loop groups: for each entry of `positions` (loop i from 1) Cm, Lp and Cs Time
// and, for a prone or standing loop, Rg Time, Sh Time and the stage; then the total group (loop
// 0) with all six. Each header item carries time_kind_role and loop_number_role, the stage
// columns also stage_kind_role.
void add_loop_group_columns(QStandardItemModel* model, int& column, const std::vector<int>& positions);

// The cells of every loop group of a row, each from the row's loop with the group's number (empty
// cells when the row has none), then the total group from the totals (its Cm Time the row's final
// time, empty for a row short of loops).
void add_loop_group_cells(QStandardItemModel* model, int row, int& column, const std::vector<int>& positions,
                          const std::vector<Loop_result>& loops, const Result_totals& totals);

// Whether the proxy shows the source column under the loop filter (-1 all groups, 0 the total
// group, n loop n's group); columns without loop_number_role always show.
bool accepts_loop_column(const QAbstractItemModel* source, int source_column, int loop_filter);

// A time with its rank and the time behind the best.
struct Ranked_time
{
    Optional_time time;
    Optional_rank rank;
};

// The time and rank of a time kind (1 to 5) of loop `loop` of a row (0: the totals, whose cumulative
// time is the row's final time). Empty when the row has no such loop or total.
Ranked_time ranked_time(const std::vector<Loop_result>& loops, const Result_totals& totals, int time_kind,
                        int loop);

// The title of a time kind (1 to 5) translated in `context`.
QString time_kind_title(const char* context, int time_kind);

// A time cell whose tooltip is asked for and not yet made.
struct Tooltip_request
{
    QStandardItem* item;
    int source_row;
    int time_kind;
    int loop;
};

// For a tooltip event on the view's viewport over a loop-group cell without a tooltip text, the
// cell to describe; otherwise nothing (fixed columns, cells outside the table, other events).
boost::optional<Tooltip_request> tooltip_request(const QTableView* view, const QStandardItemModel* model,
                                                 const QSortFilterProxyModel* proxy, const QObject* watched,
                                                 const QEvent* event);
