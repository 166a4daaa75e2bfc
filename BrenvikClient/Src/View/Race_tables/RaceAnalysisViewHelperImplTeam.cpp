/*
 * Builds the team race analysis table: each team row is followed by its member rows in one model,
 * and the proxy gets the source row of every team row and the team list for its grouping, besides
 * the loop filter for columns. Each row's first item keeps the team index and, on member rows, the
 * member index (-1 on team rows); the selection queries and the tooltip builder reach the records
 * through them.
 */
#include "View/Race_tables/RaceAnalysisViewHelperImplTeam.h"

#include "View/Cells/Cell_builders.h"
#include "View/Cells/Cell_items.h"
#include "View/Cells/Columns.h"
#include "View/Form/ViewColumnLockHelper.h"
#include "View/Form/ViewIncrementalSearchHelper.h"
#include "View/Form/View_selection_keeper.h"
#include "View/Race_tables/Race_analysis_columns.h"
#include "View/Race_tables/Race_table_roles.h"
#include "View/Race_tables/Results_table_columns.h"
#include "View/Tooltips/Row_tooltips.h"

#include <QItemSelectionModel>
#include <QPalette>
#include <QStandardItemModel>
#include <QTableView>

namespace
{
const char* const context_name = "RaceAnalysisViewHelperImplTeam";
}

RaceAnalysisViewHelperImplTeam::SortFilterProxyModel::SortFilterProxyModel(QObject* parent)
    : Team_sort_filter_proxy_model(parent)
{
}

RaceAnalysisViewHelperImplTeam::SortFilterProxyModel::~SortFilterProxyModel() = default;

void RaceAnalysisViewHelperImplTeam::SortFilterProxyModel::set_loop_filter(int loop)
{
    loop_filter = loop;
    invalidateFilter();
}

bool RaceAnalysisViewHelperImplTeam::SortFilterProxyModel::filterAcceptsColumn(int source_column,
                                                                               const QModelIndex&) const
{
    return accepts_loop_column(sourceModel(), source_column, loop_filter);
}

RaceAnalysisViewHelperImplTeam::RaceAnalysisViewHelperImplTeam(QObject* parent, Service_provider* context,
                                                               const Race* race, Race_details* details,
                                                               QTableView* view)
    : QObject(parent), context(context), race(race), details(details), view(view),
      model(new QStandardItemModel(0, 0, this)), proxy(new SortFilterProxyModel(this))
{
    // Seven fixed columns; the lock helper's 7 and the search columns {2, 4, 5}, team name, family
    // and given name, are positions in this order.
    int column = 0;
    add_rank_column(model, column);
    add_bib_column(model, column);
    add_team_name_column(model, column);
    add_team_nation_column(model, column);
    add_family_name_column(model, column);
    add_given_name_column(model, column);
    add_nation_column(model, column);
    add_loop_group_columns(model, column, details->shooting_position_ids);
    int row = 0;
    // row counts source rows across teams: with two teams of three members, the team rows are 0
    // and 4, members fill 1 to 3 and 5 to 7, and team_rows is {0, 4}.
    for (int t = 0; t < static_cast<int>(details->teams.size()); ++t)
    {
        proxy->team_rows.push_back(row);
        add_team_row(row++, t);
        for (int m = 0; m < static_cast<int>(details->teams[t].members.size()); ++m)
            add_member_row(row++, t, m);
    }

    // The team list and team_rows are in place before the proxy receives the model and the view
    // sorts.
    proxy->teams = &details->teams;
    proxy->setSortRole(sort_key_role);
    proxy->setSourceModel(model);
    view->setModel(proxy);
    view->sortByColumn(
        initial_sort_column(details->teams.empty() ? boost::none : details->teams.front().rank),
        Qt::AscendingOrder);
    finish_race_table(view, this, false);
    new ViewColumnLockHelper(this, view, 7);
    new ViewIncrementalSearchHelper(this, view, {2, 4, 5});
    // Connected after view->setModel, since that call replaces the view's selection model.
    connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &RaceAnalysisViewHelperImplTeam::selection_changed);
    connect(view, &QAbstractItemView::activated, this, &RaceAnalysisViewHelperImplTeam::activated);
    view->viewport()->installEventFilter(this);
}

RaceAnalysisViewHelperImplTeam::~RaceAnalysisViewHelperImplTeam() = default;

// Team rows fill Rank, Bib, Team Name and Team Nation, then three empty cells under the member
// name and nation columns, so the loop groups start at source column 7 as on member rows; the
// background marks the row as a team.
void RaceAnalysisViewHelperImplTeam::add_team_row(int row, int team_index)
{
    const Team_result& team = details->teams[team_index];
    int column = 0;
    add_rank_cell(model, row, column, *race, team.rank);
    set_row_indexes(model, row, team_index, -1);
    add_bib_cell(model, row, column, team.bib);
    add_team_name_cell(model, row, column, team.team);
    add_nation_cell(model, row, column, context, team.team.nation);
    for (int i = 0; i < 3; ++i)
        add_empty_cell(model, row, column);
    add_loop_group_cells(model, row, column, details->shooting_position_ids, team.loops, team.totals);
    set_row_background(model, row, view->palette().alternateBase());
}

// Member rows leave Rank empty and put three empty cells under Bib, Team Name and Team Nation, so
// the names land at 4 and 5 and the nation at 6, matching the header.
void RaceAnalysisViewHelperImplTeam::add_member_row(int row, int team_index, int member_index)
{
    const Athlete_result& member = details->teams[team_index].members[member_index];
    int column = 0;
    add_empty_cell(model, row, column);
    set_row_indexes(model, row, team_index, member_index);
    for (int i = 0; i < 3; ++i)
        add_empty_cell(model, row, column);
    add_family_name_cell(model, row, column, member.person);
    add_given_name_cell(model, row, column, member.person);
    add_nation_cell(model, row, column, context, member.race_nation);
    add_loop_group_cells(model, row, column, details->shooting_position_ids, member.loops, member.totals);
}

void RaceAnalysisViewHelperImplTeam::get_selected_athletes(std::vector<const Athlete_result*>* athletes)
{
    append_selected_members(view, model, details, athletes);
}

void RaceAnalysisViewHelperImplTeam::get_selected_teams(std::vector<const Team_result*>* teams)
{
    append_selected_teams(view, model, details, teams);
}

void RaceAnalysisViewHelperImplTeam::set_loop_filter(int loop)
{
    // Declared first so its destructor reselects the rows after the columns are refiltered.
    const View_selection_keeper keeper(view);
    proxy->set_loop_filter(loop);
}

// Maps a source row back to its record through the indexes in its first item. A team index outside
// details->teams gives an empty tooltip; a negative member index marks a team row, answered with
// the team's shooting or ranked time tooltip; a member index past the team's members also gives an
// empty tooltip. A member's time tooltip names the team as well.
QString RaceAnalysisViewHelperImplTeam::tooltip(int source_row, int time_kind, int loop) const
{
    const QModelIndex first = model->index(source_row, 0);
    const int team_index = first.data(team_index_role).toInt();
    const int member_index = first.data(athlete_index_role).toInt();
    if (team_index < 0 || team_index >= static_cast<int>(details->teams.size()))
        return QString();
    const Team_result& team = details->teams[team_index];
    const QString title = time_kind_title(context_name, time_kind);
    if (member_index < 0)
    {
        if (time_kind == stage_kind)
            return team_shooting_tooltip(team.team, loop);
        const Ranked_time value = ranked_time(team.loops, team.totals, time_kind, loop);
        return team_time_tooltip(team.team, loop, title, value.time, value.rank);
    }
    if (member_index >= static_cast<int>(team.members.size()))
        return QString();
    const Athlete_result& member = team.members[member_index];
    if (time_kind == stage_kind)
        return athlete_shooting_tooltip(loop, member.person);
    const Ranked_time value = ranked_time(member.loops, member.totals, time_kind, loop);
    return athlete_stage_time_tooltip(member.person, team.team, loop, title, value.time, value.rank);
}

bool RaceAnalysisViewHelperImplTeam::eventFilter(QObject* watched, QEvent* event)
{
    // Every recognised request sets a tooltip, even an empty one when the indexes are out of
    // range; the event is never consumed.
    if (const boost::optional<Tooltip_request> request = tooltip_request(view, model, proxy, watched, event))
        request->item->setToolTip(tooltip(request->source_row, request->time_kind, request->loop));
    return QObject::eventFilter(watched, event);
}
