/*
 * Keeps team rows and their members together in a sorted table and turns selected rows back into
 * results. The column-0 item of each row holds a team index and a member index, written by
 * set_row_indexes. The proxy's lessThan and the append_selected_* functions read these back from
 * the source model. Sorting orders teams by their own team rows, found through team_rows. It keeps
 * each team's row first and its members in their original order.
 */
#include "View/Race_tables/Team_rows.h"

#include "View/Race_tables/Race_table_roles.h"

#include <QItemSelectionModel>
#include <QStandardItemModel>
#include <QTableView>

namespace
{
struct Row_indexes
{
    int team;
    int member;
};

Row_indexes row_indexes(const QAbstractItemModel* model, int row)
{
    const QModelIndex first = model->index(row, 0);
    // A role that was never set reads as 0 through toInt.
    return {first.data(team_index_role).toInt(), first.data(athlete_index_role).toInt()};
}

// Valid team and member indexes of a selected source row, or false.
bool member_at(const QAbstractItemModel* source, int row, const Race_details* details, Row_indexes* indexes)
{
    *indexes = row_indexes(source, row);
    // Only the team index is checked here; callers check the member index against that team's
    // members.
    return indexes->team >= 0 && indexes->team < static_cast<int>(details->teams.size());
}
} // namespace

Team_sort_filter_proxy_model::Team_sort_filter_proxy_model(QObject* parent) : QSortFilterProxyModel(parent) {}

Team_sort_filter_proxy_model::~Team_sort_filter_proxy_model() = default;

void Team_sort_filter_proxy_model::sort(int column, Qt::SortOrder order)
{
    // The order is stored before sorting because lessThan needs it but has no order parameter.
    sort_order = order;
    QSortFilterProxyModel::sort(column, order);
}

bool Team_sort_filter_proxy_model::teams_less(int left_team, int right_team, int column) const
{
    const QAbstractItemModel* source = sourceModel();
    const auto row_of = [this](int team)
    { return team >= 0 && team < static_cast<int>(team_rows.size()) ? team_rows[team] : -1; };
    const QModelIndex left = source->index(row_of(left_team), column);
    const QModelIndex right = source->index(row_of(right_team), column);
    if (QSortFilterProxyModel::lessThan(left, right))
        return true;
    if (QSortFilterProxyModel::lessThan(right, left))
        return false;
    // Equal values fall back to the team index, so teams with equal cells keep a fixed order.
    return left_team < right_team;
}

bool Team_sort_filter_proxy_model::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const QAbstractItemModel* source = sourceModel();
    const Row_indexes l = row_indexes(source, left.row());
    const Row_indexes r = row_indexes(source, right.row());
    const bool ascending = sort_order == Qt::AscendingOrder;
    // Rows of different teams, members included, compare by their teams' rows, so every member
    // moves with its team.
    if (l.team != r.team)
        return teams_less(l.team, r.team, left.column());
    if (l.member < 0 && r.member < 0)
        return false;
    // Qt calls lessThan with swapped operands in descending order. Returning ascending here and
    // !ascending below therefore puts the team row first in both orders. Traced for a descending
    // sort: team row T goes first when lessThan(M, T) is true, which it is via !false.
    if (l.member < 0)
        return ascending;
    if (r.member < 0)
        return !ascending;
    // The member comparison flips with the order for the same reason, so members stay in index
    // order either way.
    return ascending ? l.member < r.member : l.member > r.member;
}

std::vector<int> selected_source_rows(const QTableView* view)
{
    std::vector<int> rows;
    const auto* proxy = qobject_cast<const QAbstractProxyModel*>(view->model());
    // selectedRows(0) lists only rows whose columns are all selected, giving the column-0 index of
    // each.
    for (const QModelIndex& index : view->selectionModel()->selectedRows(0))
        rows.push_back(proxy ? proxy->mapToSource(index).row() : index.row());
    return rows;
}

void append_selected_athletes(const QTableView* view, const QAbstractItemModel* source, Race_details* details,
                              std::vector<const Athlete_result*>* athletes)
{
    for (const int row : selected_source_rows(view))
    {
        // Only the athlete role is read, and indexes outside details->athletes are skipped.
        const int athlete = source->index(row, 0).data(athlete_index_role).toInt();
        if (athlete >= 0 && athlete < static_cast<int>(details->athletes.size()))
            athletes->push_back(&details->athletes[athlete]);
    }
}

void append_selected_members(const QTableView* view, const QAbstractItemModel* source, Race_details* details,
                             std::vector<const Athlete_result*>* athletes)
{
    for (const int row : selected_source_rows(view))
    {
        Row_indexes indexes{};
        // Team rows (member < 0) and teams out of range give no athlete.
        if (!member_at(source, row, details, &indexes) || indexes.member < 0)
            continue;
        const std::vector<Athlete_result>& members = details->teams[indexes.team].members;
        if (indexes.member < static_cast<int>(members.size()))
            athletes->push_back(&members[indexes.member]);
    }
}

void append_selected_teams(const QTableView* view, const QAbstractItemModel* source, Race_details* details,
                           std::vector<const Team_result*>* teams)
{
    for (const int row : selected_source_rows(view))
    {
        Row_indexes indexes{};
        // Only team rows, marked by a negative member index, give teams.
        if (member_at(source, row, details, &indexes) && indexes.member < 0)
            teams->push_back(&details->teams[indexes.team]);
    }
}

void set_row_background(QStandardItemModel* model, int row, const QBrush& brush)
{
    for (int column = 0; column < model->columnCount(); ++column)
        if (QStandardItem* item = model->item(row, column))
            item->setBackground(brush);
}

void set_row_indexes(QStandardItemModel* model, int row, int team_index, int athlete_index)
{
    QStandardItem* item = model->item(row, 0);
    // The team role is written only for a team index of 0 or more. The athlete role is always
    // written, with -1 marking a team row.
    if (team_index >= 0)
        item->setData(team_index, team_index_role);
    item->setData(athlete_index, athlete_index_role);
}
