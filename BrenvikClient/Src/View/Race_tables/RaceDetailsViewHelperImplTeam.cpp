/*
 * Builds the team results table: one source row per team, followed by one row per member of that
 * team. Cells are written column by column into a QStandardItemModel, which the team proxy sorts
 * and the view shows. The constructor sizes the model, writes the header and the rows, and records
 * each team's source row in the proxy. Only then does it attach the model, so the proxy can find
 * the team rows when it compares. The first item of each row carries the team and member indexes.
 * The selection helpers read these back to return pointers into details->teams, which is
 * referenced, not copied.
 */
#include "View/Race_tables/RaceDetailsViewHelperImplTeam.h"

#include "View/Base/Value_formatters.h"
#include "View/Cells/Cell_builders.h"
#include "View/Cells/Cell_items.h"
#include "View/Cells/Columns.h"
#include "View/Form/ViewIncrementalSearchHelper.h"
#include "View/Race_tables/Results_table_columns.h"

#include <QItemSelectionModel>
#include <QPalette>
#include <QStandardItemModel>
#include <QTableView>

RaceDetailsViewHelperImplTeam::SortFilterProxyModel::SortFilterProxyModel(QObject* parent)
    : Team_sort_filter_proxy_model(parent)
{
}

RaceDetailsViewHelperImplTeam::SortFilterProxyModel::~SortFilterProxyModel() = default;

void RaceDetailsViewHelperImplTeam::SortFilterProxyModel::set_hidden_columns(const std::set<int>& columns)
{
    hidden_columns = columns;
    invalidateFilter();
}

bool RaceDetailsViewHelperImplTeam::SortFilterProxyModel::filterAcceptsColumn(int source_column,
                                                                              const QModelIndex&) const
{
    return hidden_columns.count(source_column) == 0;
}

RaceDetailsViewHelperImplTeam::RaceDetailsViewHelperImplTeam(QObject* parent, Service_provider* context,
                                                             const Race* race, Race_details* details,
                                                             QTableView* view)
    : QObject(parent), context(context), race(race), details(details), view(view),
      model(new QStandardItemModel(this)), proxy(new SortFilterProxyModel(this))
{
    // The winner time is computed once and passed to every team row for its Time Gap cell; member
    // rows have no gap.
    const Optional_time winner_time = get_winner_time(*details);
    const std::vector<int> stages = stage_entries(*details);
    // There is one row per team plus one per member, so two teams of four members give 10 rows.
    int rows = 0;
    for (const Team_result& team : details->teams)
        rows += 1 + static_cast<int>(team.members.size());
    model->setRowCount(rows);
    // Seven fixed columns come first, then one per stage entry plus the total, then Time, Time Gap
    // and Start Time Gap. That is 11 + stages columns, e.g. 13 for two stages.
    model->setColumnCount(11 + static_cast<int>(stages.size()));
    const int start_time_gap_column = add_header(stages);
    int row = 0;
    for (int t = 0; t < static_cast<int>(details->teams.size()); ++t)
    {
        // team_rows[t] is the source row of team t, which the proxy uses to compare teams. It is
        // filled before setSourceModel so the first sort can find it.
        proxy->team_rows.push_back(row);
        add_team_row(row++, t, stages, winner_time);
        for (int m = 0; m < static_cast<int>(details->teams[t].members.size()); ++m)
            add_member_row(row++, t, m, stages);
    }

    proxy->teams = &details->teams;
    // Sorting reads each cell's sort key rather than its display text.
    proxy->setSortRole(sort_key_role);
    proxy->setSourceModel(model);
    view->setModel(proxy);
    // The table sorts by rank when the first team has one, else by bib. A race with no teams has
    // no first team and sorts by bib.
    view->sortByColumn(
        initial_sort_column(details->teams.empty() ? boost::none : details->teams.front().rank),
        Qt::AscendingOrder);
    finish_race_table(view, this, false);
    // The column is hidden through the proxy, so it stays in the source model and the index from
    // add_header stays valid.
    if (!details->has_start_time_gap)
        proxy->set_hidden_columns({start_time_gap_column});
    // Columns 2, 4 and 5 are Team Name, Family Name and Given Name.
    new ViewIncrementalSearchHelper(this, view, {2, 4, 5});
    connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &RaceDetailsViewHelperImplTeam::selection_changed);
    connect(view, &QAbstractItemView::activated, this, &RaceDetailsViewHelperImplTeam::activated);
}

RaceDetailsViewHelperImplTeam::~RaceDetailsViewHelperImplTeam() = default;

int RaceDetailsViewHelperImplTeam::add_header(const std::vector<int>& stages)
{
    int column = 0;
    add_rank_column(model, column);
    add_bib_column(model, column);
    add_team_name_column(model, column);
    add_team_nation_column(model, column);
    add_family_name_column(model, column);
    add_given_name_column(model, column);
    add_nation_column(model, column);
    add_stage_columns(model, column, *details, stages);
    add_time_column(model, column);
    add_time_gap_column(model, column);
    // This is read before add_start_time_gap_column advances `column`, so it is that column's
    // index.
    const int start_time_gap_column = column;
    add_start_time_gap_column(model, column);
    return start_time_gap_column;
}

void RaceDetailsViewHelperImplTeam::add_team_row(int row, int team_index, const std::vector<int>& stages,
                                                 const Optional_time& winner_time)
{
    const Team_result& team = details->teams[team_index];
    int column = 0;
    add_rank_cell(model, row, column, *race, team.rank);
    // set_row_indexes writes into the column-0 item, so it must follow the rank cell that creates
    // it. A member index of -1 marks a team row.
    set_row_indexes(model, row, team_index, -1);
    add_bib_cell(model, row, column, team.bib);
    add_team_name_cell(model, row, column, team.team);
    add_nation_cell(model, row, column, context, team.team.nation);
    // The Family Name, Given Name and Nation columns stay empty on a team row.
    for (int i = 0; i < 3; ++i)
        add_empty_cell(model, row, column);
    add_stage_cells(model, row, column, *details, stages, team.loops, team.totals);
    add_time_cell(model, row, column, team.finish_time);
    add_time_gap_cell(model, row, column, team.finish_time, winner_time);
    add_start_time_gap_cell(model, row, column, team.start_time);
    // This runs last, because only items that already exist are coloured.
    set_row_background(model, row, QPalette().alternateBase());
}

void RaceDetailsViewHelperImplTeam::add_member_row(int row, int team_index, int member_index,
                                                   const std::vector<int>& stages)
{
    const Athlete_result& member = details->teams[team_index].members[member_index];
    int column = 0;
    add_empty_cell(model, row, column);
    // The empty Rank cell just written is the column-0 item that takes the indexes.
    set_row_indexes(model, row, team_index, member_index);
    // Bib, Team Name and Team Nation are blank for a member.
    for (int i = 0; i < 3; ++i)
        add_empty_cell(model, row, column);
    add_family_name_cell(model, row, column, member.person);
    add_given_name_cell(model, row, column, member.person);
    add_nation_cell(model, row, column, context, member.race_nation);
    add_stage_cells(model, row, column, *details, stages, member.loops, member.totals);
    // Time, Time Gap and Start Time Gap stay empty, so every one of the 11 + stages columns of the
    // row still gets a cell.
    for (int i = 0; i < 3; ++i)
        add_empty_cell(model, row, column);
}

void RaceDetailsViewHelperImplTeam::get_selected_athletes(std::vector<const Athlete_result*>* athletes)
{
    // Only member rows give athletes; team rows are skipped.
    append_selected_members(view, model, details, athletes);
}

void RaceDetailsViewHelperImplTeam::get_selected_teams(std::vector<const Team_result*>* teams)
{
    // Only team rows give teams; member rows are skipped.
    append_selected_teams(view, model, details, teams);
}
