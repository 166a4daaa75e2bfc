/*
 * Builds the individual results table: a model sized up front from the athlete count and the stage
 * entries, filled by add_header and add_row, and shown through a proxy that hides only the source
 * columns it is given. The winner time and the stage list are worked out once and passed to every
 * row. Name search and nation highlighting are attached to the view.
 */
#include "View/Race_tables/RaceDetailsViewHelperImplNoTeam.h"

#include "Application/Service_provider.h"
#include "Application/Settings.h"
#include "View/Base/Value_formatters.h"
#include "View/Cells/Cell_builders.h"
#include "View/Cells/Cell_items.h"
#include "View/Cells/Columns.h"
#include "View/Form/ViewIncrementalSearchHelper.h"
#include "View/Form/ViewRowHighlightHelper.h"
#include "View/Race_tables/Race_table_roles.h"
#include "View/Race_tables/Results_table_columns.h"
#include "View/Race_tables/Team_rows.h"

#include <QItemSelectionModel>
#include <QStandardItemModel>
#include <QTableView>

RaceDetailsViewHelperImplNoTeam::SortFilterProxyModel::SortFilterProxyModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
}

RaceDetailsViewHelperImplNoTeam::SortFilterProxyModel::~SortFilterProxyModel() = default;

void RaceDetailsViewHelperImplNoTeam::SortFilterProxyModel::set_hidden_columns(const std::set<int>& columns)
{
    // Replaces the whole hidden set rather than adding to it; invalidateFilter makes the proxy ask
    // filterAcceptsColumn again.
    hidden_columns = columns;
    invalidateFilter();
}

bool RaceDetailsViewHelperImplNoTeam::SortFilterProxyModel::filterAcceptsColumn(int source_column,
                                                                                const QModelIndex&) const
{
    // Decides columns only, by source index, so sorting never changes what is hidden.
    return hidden_columns.count(source_column) == 0;
}

RaceDetailsViewHelperImplNoTeam::RaceDetailsViewHelperImplNoTeam(QObject* parent, Service_provider* context,
                                                                 const Race* race, Race_details* details,
                                                                 QTableView* view)
    : QObject(parent), context(context), race(race), details(details), view(view),
      model(new QStandardItemModel(this)), proxy(new SortFilterProxyModel(this))
{
    // Computed once before the rows so every time gap is measured from the same winner time.
    const Optional_time winner_time = get_winner_time(*details);
    const std::vector<int> stages = stage_entries(*details);
    model->setRowCount(static_cast<int>(details->athletes.size()));
    model->setColumnCount(9 + static_cast<int>(stages.size()));
    // add_header returns the source column of Start Time Gap for the hiding below.
    const int start_time_gap_column = add_header(stages);
    for (int row = 0; row < static_cast<int>(details->athletes.size()); ++row)
        add_row(row, stages, winner_time);

    proxy->setSortRole(sort_key_role);
    proxy->setSourceModel(model);
    view->setModel(proxy);
    view->sortByColumn(
        initial_sort_column(details->athletes.empty() ? boost::none : details->athletes.front().rank),
        Qt::AscendingOrder);
    finish_race_table(view, this, true);
    // Hidden through the proxy, so the column and its cells stay in the model.
    if (!details->has_start_time_gap)
        proxy->set_hidden_columns({start_time_gap_column});
    // Stage columns come after Nation, so family and given name stay at 2 and 3 and nation at 4
    // for any number of stages.
    new ViewIncrementalSearchHelper(this, view, {2, 3});
    const QString def_nation = context && context->settings ? context->settings->def_nation() : QString();
    new ViewRowHighlightHelper(this, view, 4, race_nation_code_role, def_nation);
    // After view->setModel, since that call replaces the view's selection model.
    connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &RaceDetailsViewHelperImplNoTeam::selection_changed);
    connect(view, &QAbstractItemView::activated, this, &RaceDetailsViewHelperImplNoTeam::activated);
}

RaceDetailsViewHelperImplNoTeam::~RaceDetailsViewHelperImplNoTeam() = default;

// column advances with each add; the stage columns start at 5 and their count varies, so the Start
// Time Gap position is taken just before its column is added.
int RaceDetailsViewHelperImplNoTeam::add_header(const std::vector<int>& stages)
{
    int column = 0;
    add_rank_column(model, column);
    add_bib_column(model, column);
    add_family_name_column(model, column);
    add_given_name_column(model, column);
    add_nation_column(model, column);
    add_stage_columns(model, column, *details, stages);
    add_time_column(model, column);
    add_time_gap_column(model, column);
    const int start_time_gap_column = column;
    add_start_time_gap_column(model, column);
    return start_time_gap_column;
}

// Adds the cells in the header's order with the same advancing column; stages and winner_time are
// the constructor's, so rows match the header.
void RaceDetailsViewHelperImplNoTeam::add_row(int row, const std::vector<int>& stages,
                                              const Optional_time& winner_time)
{
    const Athlete_result& athlete = details->athletes[row];
    int column = 0;
    add_rank_cell(model, row, column, *race, athlete.rank);
    set_row_indexes(model, row, -1, row);
    add_bib_cell(model, row, column, athlete.bib);
    add_family_name_cell(model, row, column, athlete.person);
    add_given_name_cell(model, row, column, athlete.person);
    add_nation_cell(model, row, column, context, athlete.race_nation);
    // column - 1 is the Nation cell just added; the highlight helper compares this code with its
    // value.
    model->item(row, column - 1)->setData(athlete.race_nation.code, race_nation_code_role);
    add_stage_cells(model, row, column, *details, stages, athlete.loops, athlete.totals);
    add_time_cell(model, row, column, athlete.finish_time);
    add_time_gap_cell(model, row, column, athlete.finish_time, winner_time);
    add_start_time_gap_cell(model, row, column, athlete.start_time);
}

void RaceDetailsViewHelperImplNoTeam::get_selected_athletes(std::vector<const Athlete_result*>* athletes)
{
    append_selected_athletes(view, model, details, athletes);
}

// An individual table has no team rows.
void RaceDetailsViewHelperImplNoTeam::get_selected_teams(std::vector<const Team_result*>*) {}
