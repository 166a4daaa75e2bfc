// The results table of the chart dialog: one row per result of the race, in the order of the race
// details, with a check box in the last column.
#include "view/form/form_race_analysis_chart/Form_race_analysis_chart.h"

#include "Application/Colours.h"
#include "Application/Service_provider.h"
#include "Application/Settings.h"
#include "View/Base/ItemDelegate.h"
#include "View/Cells/Cell_builders.h"
#include "View/Cells/Cell_items.h"
#include "View/Cells/Columns.h"
#include "View/Chart/Chart_type.h"
#include "View/Form/ViewIncrementalSearchHelper.h"
#include "View/Form/ViewRowHighlightHelper.h"
#include "View/Race_tables/Race_table_roles.h"

#include <QHeaderView>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>

namespace
{
// Runs before the model's itemChanged signal is connected, so setting the initial state starts no
// curve.
void make_checkable(QStandardItem* item)
{
    item->setCheckable(true);
    item->setCheckState(Qt::Unchecked);
}
} // namespace

// Builds rank, family name, nation and show-on-chart columns, with the check box in the last one.
// Row n holds details->athletes[n], and add_curve and the chart types rely on that index.
void Form_race_analysis_chart::build_individual_table()
{
    model = new QStandardItemModel(0, 0, this);
    int column = 0;
    add_rank_column(model, column);
    add_family_name_column(model, column);
    add_nation_column(model, column);
    add_show_on_chart_column(model, column);
    check_column = model->columnCount() - 1;
    for (int row = 0; row < static_cast<int>(details->athletes.size()); ++row)
    {
        const Athlete_result& athlete = details->athletes[static_cast<std::size_t>(row)];
        // The add_*_cell helpers advance column, so it is reset for each row.
        column = 0;
        add_rank_cell(model, row, column, *race, athlete.rank);
        add_family_name_cell(model, row, column, athlete.person);
        add_nation_cell(model, row, column, context, athlete.race_nation);
        // Column - 1 is the nation cell just added. It stores the race nation's code under
        // race_nation_code_role, where the row highlighter compares it with the default nation.
        model->item(row, column - 1)->setData(athlete.race_nation.code, race_nation_code_role);
        add_empty_cell(model, row, column);
        make_checkable(model->item(row, check_column));
    }

    ItemDelegate* delegate = finish_table();
    delegate->highlight_brush = *row_highlight_brush();
    delegate->selected_highlight_brush = *selected_row_highlight_brush();
    // Without a context or settings, the default nation is an empty string.
    const QString def_nation = context && context->settings ? context->settings->def_nation() : QString();
    new ViewRowHighlightHelper(this, ui.table, 2, race_nation_code_role, def_nation);
    // Chart_types must be filled here, because the constructor adds their titles to the combo box
    // right after the table is built.
    chart_types = individual_chart_types(details);
}

// Same layout as the individual table, but the name column shows the team's nation name and rows
// follow details->teams. There is no row highlighting and no custom highlight brushes.
void Form_race_analysis_chart::build_team_table()
{
    model = new QStandardItemModel(0, 0, this);
    int column = 0;
    add_rank_column(model, column);
    add_name_column(model, column);
    add_nation_column(model, column);
    add_show_on_chart_column(model, column);
    check_column = model->columnCount() - 1;
    for (int row = 0; row < static_cast<int>(details->teams.size()); ++row)
    {
        const Team_result& team = details->teams[static_cast<std::size_t>(row)];
        column = 0;
        add_rank_cell(model, row, column, *race, team.rank);
        add_nation_name_cell(model, row, column, team.team.nation);
        add_nation_cell(model, row, column, context, team.team.nation);
        add_empty_cell(model, row, column);
        make_checkable(model->item(row, check_column));
    }

    finish_table();
    chart_types = team_chart_types(details);
}

// Sets up what both tables share: the proxy sorts by sort_key_role, rows start sorted by column 0,
// and incremental search runs on column 1. The delegate is returned so the individual table can
// set its highlight brushes.
ItemDelegate* Form_race_analysis_chart::finish_table()
{
    proxy = new QSortFilterProxyModel(this);
    proxy->setSortRole(sort_key_role);
    proxy->setSourceModel(model);
    ui.table->setModel(proxy);
    ui.table->sortByColumn(0, Qt::AscendingOrder);
    ui.table->verticalHeader()->hide();
    ui.table->horizontalHeader()->setHighlightSections(false);
    auto* delegate = new ItemDelegate(this);
    ui.table->setItemDelegate(delegate);
    resize_columns_to_contents(ui.table);
    new ViewIncrementalSearchHelper(this, ui.table, {1});
    return delegate;
}
