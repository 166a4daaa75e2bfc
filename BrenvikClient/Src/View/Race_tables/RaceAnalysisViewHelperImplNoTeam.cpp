/*
 * Builds the individual race analysis table: one model row per athlete, shown through a proxy that
 * keeps every row and drops the loop groups the filter excludes, plus helpers for locked columns,
 * name search and nation highlighting. Each row's first item keeps the athlete's index into
 * details->athletes, through which the selection query and the tooltip filter reach the record.
 */
#include "View/Race_tables/RaceAnalysisViewHelperImplNoTeam.h"

#include "Application/Service_provider.h"
#include "Application/Settings.h"
#include "View/Cells/Cell_builders.h"
#include "View/Cells/Cell_items.h"
#include "View/Cells/Columns.h"
#include "View/Form/ViewColumnLockHelper.h"
#include "View/Form/ViewIncrementalSearchHelper.h"
#include "View/Form/ViewRowHighlightHelper.h"
#include "View/Form/View_selection_keeper.h"
#include "View/Race_tables/Race_analysis_columns.h"
#include "View/Race_tables/Race_table_roles.h"
#include "View/Race_tables/Results_table_columns.h"
#include "View/Race_tables/Team_rows.h"
#include "View/Tooltips/Row_tooltips.h"

#include <QItemSelectionModel>
#include <QStandardItemModel>
#include <QTableView>

namespace
{
const char* const context_name = "RaceAnalysisViewHelperImplNoTeam";
}

RaceAnalysisViewHelperImplNoTeam::SortFilterProxyModel::SortFilterProxyModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
}

RaceAnalysisViewHelperImplNoTeam::SortFilterProxyModel::~SortFilterProxyModel() = default;

void RaceAnalysisViewHelperImplNoTeam::SortFilterProxyModel::set_loop_filter(int loop)
{
    loop_filter = loop;
    // invalidateFilter makes the proxy ask filterAcceptsColumn again for every source column,
    // without rebuilding the model.
    invalidateFilter();
}

bool RaceAnalysisViewHelperImplNoTeam::SortFilterProxyModel::filterAcceptsColumn(int source_column,
                                                                                 const QModelIndex&) const
{
    return accepts_loop_column(sourceModel(), source_column, loop_filter);
}

RaceAnalysisViewHelperImplNoTeam::RaceAnalysisViewHelperImplNoTeam(QObject* parent, Service_provider* context,
                                                                   const Race* race, Race_details* details,
                                                                   QTableView* view)
    : QObject(parent), context(context), race(race), details(details), view(view),
      model(new QStandardItemModel(0, 0, this)), proxy(new SortFilterProxyModel(this))
{
    // Each add_*_column advances column; the helpers below address these positions: family and
    // given name at 2 and 3, nation at 4, and five locked columns before the loop groups.
    int column = 0;
    add_rank_column(model, column);
    add_bib_column(model, column);
    add_family_name_column(model, column);
    add_given_name_column(model, column);
    add_nation_column(model, column);
    add_loop_group_columns(model, column, details->shooting_position_ids);
    for (int row = 0; row < static_cast<int>(details->athletes.size()); ++row)
        add_row(row);

    proxy->setSortRole(sort_key_role);
    proxy->setSourceModel(model);
    view->setModel(proxy);
    // The starting sort column depends only on the first athlete's rank, or on none when the race
    // has no athletes.
    view->sortByColumn(
        initial_sort_column(details->athletes.empty() ? boost::none : details->athletes.front().rank),
        Qt::AscendingOrder);
    finish_race_table(view, this, true);
    new ViewColumnLockHelper(this, view, 5);
    new ViewIncrementalSearchHelper(this, view, {2, 3});
    const QString def_nation = context && context->settings ? context->settings->def_nation() : QString();
    new ViewRowHighlightHelper(this, view, 4, race_nation_code_role, def_nation);
    // Connected only after view->setModel, which gives the view a new selection model; an earlier
    // connection would watch the replaced one.
    connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &RaceAnalysisViewHelperImplNoTeam::selection_changed);
    connect(view, &QAbstractItemView::activated, this, &RaceAnalysisViewHelperImplNoTeam::activated);
    // On the viewport, where the view's tooltip events arrive, so eventFilter sees them first.
    view->viewport()->installEventFilter(this);
}

RaceAnalysisViewHelperImplNoTeam::~RaceAnalysisViewHelperImplNoTeam() = default;

void RaceAnalysisViewHelperImplNoTeam::add_row(int row)
{
    const Athlete_result& athlete = details->athletes[row];
    int column = 0;
    add_rank_cell(model, row, column, *race, athlete.rank);
    set_row_indexes(model, row, -1, row);
    add_bib_cell(model, row, column, athlete.bib);
    add_family_name_cell(model, row, column, athlete.person);
    add_given_name_cell(model, row, column, athlete.person);
    add_nation_cell(model, row, column, context, athlete.race_nation);
    // column has moved past the Nation cell, so column - 1 is that cell; the highlight helper
    // compares this code with its value.
    model->item(row, column - 1)->setData(athlete.race_nation.code, race_nation_code_role);
    add_loop_group_cells(model, row, column, details->shooting_position_ids, athlete.loops, athlete.totals);
}

void RaceAnalysisViewHelperImplNoTeam::get_selected_athletes(std::vector<const Athlete_result*>* athletes)
{
    append_selected_athletes(view, model, details, athletes);
}

void RaceAnalysisViewHelperImplNoTeam::get_selected_teams(std::vector<const Team_result*>*) {}

void RaceAnalysisViewHelperImplNoTeam::set_loop_filter(int loop)
{
    // Declared before refiltering so its destructor, at the end of this function, reselects the
    // rows after the columns change.
    const View_selection_keeper keeper(view);
    proxy->set_loop_filter(loop);
}

bool RaceAnalysisViewHelperImplNoTeam::eventFilter(QObject* watched, QEvent* event)
{
    // tooltip_request decides whether the event asks for a cell's tooltip; any other event passes
    // on. Every path returns the base result, so the event goes on to the viewport after the
    // tooltip is set.
    const boost::optional<Tooltip_request> request = tooltip_request(view, model, proxy, watched, event);
    if (!request)
        return QObject::eventFilter(watched, event);
    const int index = model->index(request->source_row, 0).data(athlete_index_role).toInt();
    // A stale index is skipped: with no athletes, an unset role reads as 0 and fails the size
    // check.
    if (index < 0 || index >= static_cast<int>(details->athletes.size()))
        return QObject::eventFilter(watched, event);
    const Athlete_result& athlete = details->athletes[index];
    if (request->time_kind == stage_kind)
    {
        request->item->setToolTip(athlete_shooting_tooltip(request->loop, athlete.person));
        return QObject::eventFilter(watched, event);
    }
    const Ranked_time value = ranked_time(athlete.loops, athlete.totals, request->time_kind, request->loop);
    request->item->setToolTip(athlete_time_tooltip(athlete.person, request->loop,
                                                   time_kind_title(context_name, request->time_kind),
                                                   value.time, value.rank));
    return QObject::eventFilter(watched, event);
}
