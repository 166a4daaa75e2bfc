/*
 * Builds and reads the loop-group columns of the race analysis tables. add_loop_group_columns
 * writes header items tagged with a time kind and a loop number. add_loop_group_cells must then
 * write the same groups in the same order. Both follow one rule: only prone or standing loops, and
 * the total group, get range, shooting and stage columns. The header tags are what later steps
 * read back: accepts_loop_column filters by loop number, and tooltip_request finds the kind and
 * loop of a hovered cell. ranked_time and time_kind_title then turn that kind and loop into a
 * time, a rank and a title.
 */
#include "View/Race_tables/Race_analysis_columns.h"

#include "View/Cells/Cell_builders.h"
#include "View/Cells/Columns.h"
#include "View/Race_tables/Race_table_roles.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>

namespace
{
bool has_shooting(int position)
{
    // Positions 1 and 2 are prone and standing, the loops that get range, shooting and stage
    // columns.
    return position == 1 || position == 2;
}

void mark_header(QStandardItemModel* model, int column, int time_kind, int loop)
{
    // The add_*_column call has just advanced `column`, so the item it wrote is at column - 1.
    QStandardItem* header = model->horizontalHeaderItem(column - 1);
    header->setData(time_kind, time_kind_role);
    header->setData(loop, loop_number_role);
}

void add_group_columns(QStandardItemModel* model, int& column, int loop, int position)
{
    add_cumulative_time_column(model, column, loop);
    mark_header(model, column, cumulative_time_kind, loop);
    add_loop_time_column(model, column, loop);
    mark_header(model, column, loop_time_kind, loop);
    add_course_time_column(model, column, loop);
    mark_header(model, column, course_time_kind, loop);
    // A loop at any other position gets three columns, while the total group (loop 0) always gets
    // six.
    if (!has_shooting(position) && loop != 0)
        return;
    add_range_time_column(model, column, loop);
    mark_header(model, column, range_time_kind, loop);
    add_shooting_time_column(model, column, loop);
    mark_header(model, column, shooting_time_kind, loop);
    add_loop_shooting_column(model, column, position, loop);
    mark_header(model, column, stage_kind, loop);
    // The stage column also records its position under stage_kind_role.
    model->horizontalHeaderItem(column - 1)->setData(position, stage_kind_role);
}

template <typename T>
boost::optional<T> field(const Loop_result* loop, boost::optional<T> Loop_result::*member)
{
    // Reads an optional field through a member pointer and gives none when the row lacks the loop.
    // Missing loops therefore still produce empty cells, which keeps the columns aligned.
    return loop ? loop->*member : boost::none;
}
} // namespace

void add_loop_group_columns(QStandardItemModel* model, int& column, const std::vector<int>& positions)
{
    // Entry i is loop i + 1. For example, positions {1, 2} give 6 + 6 loop columns, while a
    // position other than 1 or 2 gives 3.
    for (std::size_t i = 0; i < positions.size(); ++i)
        add_group_columns(model, column, static_cast<int>(i) + 1, positions[i]);
    // The total group is loop 0, and its shooting column uses position 4.
    add_group_columns(model, column, 0, 4);
}

void add_loop_group_cells(QStandardItemModel* model, int row, int& column, const std::vector<int>& positions,
                          const std::vector<Loop_result>& loops, const Result_totals& totals)
{
    for (std::size_t i = 0; i < positions.size(); ++i)
    {
        const int number = static_cast<int>(i) + 1;
        // This is null when the row has no loop with this number; the cells are still written, but
        // empty.
        const Loop_result* loop = find_loop(loops, number);
        add_loop_time_cell(model, row, column, field(loop, &Loop_result::cumulative_time), number);
        add_loop_time_cell(model, row, column, field(loop, &Loop_result::loop_time), number);
        add_loop_time_cell(model, row, column, field(loop, &Loop_result::course_time), number);
        // The cells must skip exactly where add_group_columns returned early, or every later cell
        // lands in the wrong column.
        if (!has_shooting(positions[i]))
            continue;
        add_loop_time_cell(model, row, column, field(loop, &Loop_result::range_time), number);
        add_loop_time_cell(model, row, column, field(loop, &Loop_result::shooting_time), number);
        add_loop_shooting_cell(model, row, column, number, field(loop, &Loop_result::penalty_loops),
                               field(loop, &Loop_result::extra_rounds));
    }
    // The total group always has six cells, matching its six columns.
    add_loop_time_cell(model, row, column, totals.cumulative_time, 0);
    add_loop_time_cell(model, row, column, totals.loop_time, 0);
    add_loop_time_cell(model, row, column, totals.course_time, 0);
    add_loop_time_cell(model, row, column, totals.range_time, 0);
    add_loop_time_cell(model, row, column, totals.shooting_time, 0);
    add_loop_shooting_cell(model, row, column, 0, totals.penalty_loops, totals.extra_rounds);
}

bool accepts_loop_column(const QAbstractItemModel* source, int source_column, int loop_filter)
{
    const QVariant loop = source->headerData(source_column, Qt::Horizontal, loop_number_role);
    // Columns without loop_number_role are the fixed columns and always show. A filter of -1 shows
    // every group; any other value shows only the group with that number, 0 being the totals.
    return loop.isNull() || loop_filter == -1 || loop.toInt() == loop_filter;
}

Ranked_time ranked_time(const std::vector<Loop_result>& loops, const Result_totals& totals, int time_kind,
                        int loop)
{
    // Loop 0 reads the totals instead of a loop.
    if (loop == 0)
    {
        switch (time_kind)
        {
        case cumulative_time_kind:
            return {totals.cumulative_time, totals.cumulative_rank};
        case loop_time_kind:
            return {totals.loop_time, totals.loop_rank};
        case course_time_kind:
            return {totals.course_time, totals.course_rank};
        case range_time_kind:
            return {totals.range_time, totals.range_rank};
        case shooting_time_kind:
            return {totals.shooting_time, totals.shooting_rank};
        // stage_kind (6) and any other kind have no time, so they give an empty pair.
        default:
            return {};
        }
    }
    const Loop_result* result = find_loop(loops, loop);
    // A row without this loop gives an empty time and rank.
    if (!result)
        return {};
    switch (time_kind)
    {
    case cumulative_time_kind:
        return {result->cumulative_time, result->cumulative_rank};
    case loop_time_kind:
        return {result->loop_time, result->loop_rank};
    case course_time_kind:
        return {result->course_time, result->course_rank};
    case range_time_kind:
        return {result->range_time, result->range_rank};
    case shooting_time_kind:
        return {result->shooting_time, result->shooting_rank};
    default:
        return {};
    }
}

QString time_kind_title(const char* context, int time_kind)
{
    // The source texts are indexed by time kind minus one. QT_TRANSLATE_NOOP only marks them for
    // extraction; the translation happens in the call below.
    static const char* const titles[] = {
        QT_TRANSLATE_NOOP("RaceAnalysisViewHelperImplNoTeam", "Cumulative Time"),
        QT_TRANSLATE_NOOP("RaceAnalysisViewHelperImplNoTeam", "Loop Time"),
        QT_TRANSLATE_NOOP("RaceAnalysisViewHelperImplNoTeam", "Course Time"),
        QT_TRANSLATE_NOOP("RaceAnalysisViewHelperImplNoTeam", "Range Time"),
        QT_TRANSLATE_NOOP("RaceAnalysisViewHelperImplNoTeam", "Shooting Time")};
    // Kinds outside 1 to 5, stage_kind included, have no title.
    if (time_kind < cumulative_time_kind || time_kind > shooting_time_kind)
        return QString();
    return QCoreApplication::translate(context, titles[time_kind - 1]);
}

boost::optional<Tooltip_request> tooltip_request(const QTableView* view, const QStandardItemModel* model,
                                                 const QSortFilterProxyModel* proxy, const QObject* watched,
                                                 const QEvent* event)
{
    // The type first: the view is not asked while it is being destroyed, when its viewport's
    // last events still pass the filter.
    if (event->type() != QEvent::ToolTip || watched != view->viewport())
        return boost::none;
    const QPoint position = static_cast<const QHelpEvent*>(event)->pos();
    const int row = view->rowAt(position.y());
    const int column = view->columnAt(position.x());
    // rowAt and columnAt give -1 outside the rows and columns, which ends the request here.
    if (row < 0 || column < 0)
        return boost::none;
    // The view's row and column are proxy positions, which sorting and hidden columns make differ
    // from the source. The header tags and the items live in the source.
    const QModelIndex source = proxy->mapToSource(proxy->index(row, column));
    const QStandardItem* header = model->horizontalHeaderItem(source.column());
    QStandardItem* item = model->itemFromIndex(source);
    // Fixed columns have no time kind and are skipped. A cell whose tooltip text is already set is
    // not asked for again. Stage columns carry time kind 6 and pass this check.
    if (!header || header->data(time_kind_role).isNull() || !item || !item->toolTip().isEmpty())
        return boost::none;
    return Tooltip_request{item, source.row(), header->data(time_kind_role).toInt(),
                           header->data(loop_number_role).toInt()};
}
