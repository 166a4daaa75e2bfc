/*
 * Helpers shared by the race results tables. They derive the stage columns from the race's
 * shooting positions and write those columns and their cells. They also give the view its common
 * finish and its first sort column. The header and cell writers walk the same stage entries, so a
 * table passes one stage_entries result to both to keep the columns aligned.
 */
#include "View/Race_tables/Results_table_columns.h"

#include "Application/Colours.h"
#include "View/Base/ItemDelegate.h"
#include "View/Cells/Cell_builders.h"
#include "View/Cells/Columns.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>

std::vector<int> stage_entries(const Race_details& details)
{
    std::vector<int> stages;
    for (std::size_t j = 0; j < details.shooting_position_ids.size(); ++j)
    {
        const int position = details.shooting_position_ids[j];
        // For example, ids {3, 1, 2} give entries {1, 2}, and the cells then read loops 2 and 3.
        if (position == 1 || position == 2)
            stages.push_back(static_cast<int>(j));
    }
    return stages;
}

void add_stage_columns(QStandardItemModel* model, int& column, const Race_details& details,
                       const std::vector<int>& stages)
{
    for (const int j : stages)
        add_shooting_column(model, column, details.shooting_position_ids[j]);
    // The total column always follows the stages, even when there are none.
    add_shooting_column(model, column, 4);
}

void add_stage_cells(QStandardItemModel* model, int row, int& column, const Race_details& details,
                     const std::vector<int>& stages, const std::vector<Loop_result>& loops,
                     const Result_totals& totals)
{
    for (const int j : stages)
    {
        // Loops are numbered from 1, while entries count from 0.
        const Loop_result* loop = find_loop(loops, j + 1);
        add_shooting_misses_cell(model, row, column, details.shooting_position_ids[j],
                                 loop ? loop->penalty_loops : boost::none,
                                 loop ? loop->extra_rounds : boost::none);
    }
    add_shooting_misses_cell(model, row, column, 4, totals.penalty_loops, totals.extra_rounds);
}

void finish_race_table(QTableView* view, QObject* delegate_parent, bool highlight_rows)
{
    view->verticalHeader()->hide();
    view->horizontalHeader()->setHighlightSections(false);
    auto* delegate = new ItemDelegate(delegate_parent);
    if (highlight_rows)
    {
        // When a highlight brush is not available, an empty QBrush is used.
        delegate->highlight_brush = row_highlight_brush().value_or(QBrush());
        delegate->selected_highlight_brush = selected_row_highlight_brush().value_or(QBrush());
    }
    view->setItemDelegate(delegate);
    resize_columns_to_contents(view);
}

int initial_sort_column(const boost::optional<int>& first_rank)
{
    // Column 0 is Rank and column 1 is Bib in both results tables.
    return first_rank ? 0 : 1;
}
