#pragma once

#include <BrenvikLib/Race_details.h>

#include <QBrush>
#include <QSortFilterProxyModel>

#include <vector>

class QStandardItemModel;
class QTableView;

// The sort proxy of the race tables with team rows: each team row is followed by the rows of its
// members, in member order, whatever the sorted column and order; team blocks are ordered by the
// sort keys of their team rows, equal keys by team index. Column 0 of every source row carries
// team_index_role and athlete_index_role (-1 on team rows).
class Team_sort_filter_proxy_model : public QSortFilterProxyModel
{
public:
    explicit Team_sort_filter_proxy_model(QObject* parent);
    ~Team_sort_filter_proxy_model() override;

    // Stores the order, then sorts as the base class does.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    const std::vector<Team_result>* teams = nullptr; // not owned
    // The source row of each team's team row, by team index (teams may differ in size).
    std::vector<int> team_rows;
    Qt::SortOrder sort_order = Qt::AscendingOrder;

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    bool teams_less(int left_team, int right_team, int column) const;
};

// The rows of the view's selection (selectedRows(0), in that order) mapped to source rows.
std::vector<int> selected_source_rows(const QTableView* view);

// Appends the athletes of the selected rows of an individual table.
void append_selected_athletes(const QTableView* view, const QAbstractItemModel* source, Race_details* details,
                              std::vector<const Athlete_result*>* athletes);
// Appends the members of the selected member rows of a team table (team rows are skipped).
void append_selected_members(const QTableView* view, const QAbstractItemModel* source, Race_details* details,
                             std::vector<const Athlete_result*>* athletes);
// Appends the teams of the selected team rows of a team table.
void append_selected_teams(const QTableView* view, const QAbstractItemModel* source, Race_details* details,
                           std::vector<const Team_result*>* teams);

// Sets the background of every item of the row, replacing what the cell builders set.
void set_row_background(QStandardItemModel* model, int row, const QBrush& brush);

// Sets team_index_role and athlete_index_role on column 0 of the row.
void set_row_indexes(QStandardItemModel* model, int row, int team_index, int athlete_index);
