// The tables of the season overview and their lazy cell tooltips.

#include "view/form/form_overview/Form_overview.h"

#include "Application/Colours.h"
#include "View/Base/ItemDelegate.h"
#include "View/Cells/Cell_builders.h"
#include "View/Cells/Cell_items.h"
#include "View/Cells/Columns.h"
#include "View/Form/Form_overview/Overview_columns.h"
#include "View/Form/Form_overview/Overview_proxy.h"
#include "View/Form/Form_overview/Overview_tooltips.h"
#include "View/Form/ViewNumberColumnHelper.h"
#include "View/Form/ViewRowHighlightHelper.h"

#include <BrenvikLib/Scoring_rules.h>

#include <QHeaderView>
#include <QHelpEvent>
#include <QStandardItemModel>
#include <QTableView>

namespace
{
// One rank-counter column. bound goes to add_rank_counter_column for the header, and from and to
// go to the cells and are stored in the header roles that cell_tooltip reads back.
struct Rank_counter
{
    int bound; // of the header
    int from;
    int to;
};

// The six rank-counter columns of the athletes table, in the order they appear. For example, {10,
// 1, 10} gives a header built with bound 10 and cells given the range 1 to 10.
const Rank_counter rank_counters[] = {{-1, -1, -1}, {1, 1, 1},   {2, 2, 2},
                                      {3, 3, 3},    {10, 1, 10}, {-2, -1, -2}};

// The three shooting-percent columns, in this order.
const int shooting_positions[] = {shooting_position_total, shooting_position_prone,
                                  shooting_position_standing};

// Expects the header item to exist already. Callers pass column - 1 right after an add_*_column
// call has advanced column past the new column.
void set_header(QStandardItemModel* model, int column, int role, const QVariant& value)
{
    model->horizontalHeaderItem(column)->setData(value, role);
}

void set_cell(QStandardItemModel* model, int row, int column, int role, const QVariant& value)
{
    model->item(row, column)->setData(value, role);
}

// add_race_column advances column, so column - 1 is the race column just added. The header stores
// the address of races[j], so the races vector must outlive the model and must not reallocate
// while the model exists.
void add_race_columns(QStandardItemModel* model, int& column, const std::vector<Race>& races, int kind,
                      Service_provider* context)
{
    for (int j = 0; j < static_cast<int>(races.size()); ++j)
    {
        add_race_column(model, column, races[j], context);
        set_header(model, column - 1, column_kind_role, kind);
        set_header(model, column - 1, race_column_index_role, j);
        set_header(model, column - 1, column_race_role, QVariant::fromValue(&races[j]));
    }
}

// Season races are matched to races by position. For example, with 5 races and a row that has 3
// season races, the last two race columns get sort-only cells. Every race cell gets activation
// value 2.
void add_race_cells(QStandardItemModel* model, int row, int& column, const std::vector<Race>& races,
                    const std::vector<Season_race>& season_races)
{
    for (int j = 0; j < static_cast<int>(races.size()); ++j)
    {
        if (j < static_cast<int>(season_races.size()))
            add_season_race_cell(model, row, column, races[j], season_races[j]);
        else
            add_sort_only_cell(model, row, column, boost::none);
        set_cell(model, row, column - 1, activation_role, 2);
    }
}
} // namespace

// Lays out the columns as number, family name, given name and nation, which are indices 0 to 3 of
// Overview_columns. Then come one points column per score type, three shooting columns, six rank
// counters and the race columns. Each row is then filled in the same order. The cells store
// addresses into *athletes, so that vector must outlive the model.
void Form_overview::fill_athletes_table(const std::vector<Race>* races,
                                        const std::vector<Season_athlete>* athletes,
                                        QStandardItemModel** model, SortFilterProxyModel** proxy,
                                        QTableView** view)
{
    // The score types come from the form's current season, level and age class filter, and they
    // set both the points columns and the points cells.
    std::vector<int> ids;
    get_athletes_score_type_ids(filter.season, filter.level_id, filter.age_class_id, &ids);
    std::vector<Score_type> types;
    for (int id : ids)
        types.push_back(get_score_type(id));

    // The model is parented to the form and handed back through the out parameter. release deletes
    // it directly.
    auto* m = new QStandardItemModel(this);
    *model = m;
    int column = 0;
    add_number_column(m, column);
    add_family_name_column(m, column);
    add_given_name_column(m, column);
    add_nation_column(m, column);
    for (const Score_type& type : types)
    {
        add_score_type_column(m, column, type);
        set_header(m, column - 1, column_kind_role, athletes_points_column);
        set_header(m, column - 1, score_type_role, type.id);
    }
    for (int position : shooting_positions)
    {
        add_shooting_percent_column(m, column, position);
        set_header(m, column - 1, column_kind_role, athletes_shooting_percent_column);
        set_header(m, column - 1, shooting_position_role, position);
    }
    for (const Rank_counter& counter : rank_counters)
    {
        add_rank_counter_column(m, column, counter.bound);
        set_header(m, column - 1, column_kind_role, athletes_rank_counter_column);
        set_header(m, column - 1, rank_from_role, counter.from);
        set_header(m, column - 1, rank_to_role, counter.to);
    }
    add_race_columns(m, column, *races, athletes_race_column, context);

    for (int row = 0; row < static_cast<int>(athletes->size()); ++row)
    {
        const Season_athlete& athlete = (*athletes)[row];
        // column is reset for each row, so every cell lands under the header built in the same
        // order.
        column = 0;
        add_number_cell(m, row, column);
        add_family_name_cell(m, row, column, athlete.person);
        // These roles are written onto the family-name cell that was just added. That works only
        // because the number cell comes first, which puts the family name at row_record = 1.
        set_cell(m, row, Overview_columns::row_record, row_record_role, QVariant::fromValue(&athlete.person));
        set_cell(m, row, Overview_columns::row_record, row_nation_role,
                 QVariant::fromValue(&athlete.person.nation));
        // The name cells get activation value 1, while race cells get 2.
        set_cell(m, row, Overview_columns::row_record, activation_role, 1);
        add_given_name_cell(m, row, column, athlete.person);
        set_cell(m, row, Overview_columns::given_name, activation_role, 1);
        add_nation_cell(m, row, column, context, athlete.nation);
        set_cell(m, row, Overview_columns::athlete_nation, nation_code_role, athlete.person.nation.code);
        // The cell loops must match the header loops one for one, or cells would shift under the
        // wrong headers.
        for (const Score_type& type : types)
            add_season_points_cell(m, row, column, type, athlete.total);
        for (int position : shooting_positions)
            add_shooting_percent_cell(m, row, column, athlete.total.shooting, position);
        for (const Rank_counter& counter : rank_counters)
            add_rank_counter_cell(m, row, column, athlete.total.ranks_statistics, counter.from, counter.to);
        add_race_cells(m, row, column, *races, athlete.races);
    }

    // With athletes = true, the delegate gets the row highlight brushes. Any highlight helper that
    // is a direct child of the view then recomputes its rows for the new model.
    set_up_view(m, proxy, *view, true);
    if (auto* highlight = (*view)->findChild<ViewRowHighlightHelper*>(QString(), Qt::FindDirectChildrenOnly))
        highlight->update_highlighted_rows();
}

// Same pattern as the athletes table, with the columns number, nation (at row_record), points per
// score type, a single rank counter with range -1 to -1, and the races. Its rows set only
// row_nation_role, so current_athlete gives null here.
void Form_overview::fill_nations_table(const std::vector<Race>* races,
                                       const std::vector<Season_nation>* nations, QStandardItemModel** model,
                                       SortFilterProxyModel** proxy, QTableView** view)
{
    std::vector<int> ids;
    get_nations_score_type_ids(filter.season, filter.level_id, filter.age_class_id, &ids);
    std::vector<Score_type> types;
    for (int id : ids)
        types.push_back(get_score_type(id));

    auto* m = new QStandardItemModel(this);
    *model = m;
    int column = 0;
    add_number_column(m, column);
    add_nation_column(m, column);
    for (const Score_type& type : types)
    {
        add_score_type_column(m, column, type);
        set_header(m, column - 1, column_kind_role, nations_points_column);
        set_header(m, column - 1, score_type_role, type.id);
    }
    add_rank_counter_column(m, column, -1);
    set_header(m, column - 1, column_kind_role, nations_rank_counter_column);
    set_header(m, column - 1, rank_from_role, -1);
    set_header(m, column - 1, rank_to_role, -1);
    add_race_columns(m, column, *races, nations_race_column, context);

    for (int row = 0; row < static_cast<int>(nations->size()); ++row)
    {
        const Season_nation& nation = (*nations)[row];
        column = 0;
        add_number_cell(m, row, column);
        add_nation_cell(m, row, column, context, nation.nation);
        set_cell(m, row, Overview_columns::row_record, row_nation_role, QVariant::fromValue(&nation.nation));
        for (const Score_type& type : types)
            add_season_points_cell(m, row, column, type, nation.total);
        add_rank_counter_cell(m, row, column, nation.total.ranks_statistics, -1, -1);
        add_race_cells(m, row, column, *races, nation.races);
    }

    set_up_view(m, proxy, *view, false);
}

// Creates a new proxy on every call, sorting by sort_key_role. A stale proxy from an earlier call
// is deleted by release, not here.
void Form_overview::set_up_view(QStandardItemModel* model, SortFilterProxyModel** proxy, QTableView* view,
                                bool athletes)
{
    auto* p = new SortFilterProxyModel(this);
    *proxy = p;
    p->setSortRole(sort_key_role);
    p->setSourceModel(model);
    // setModel can replace the view's selection model. The old one is deleted only when it was
    // actually replaced, so the live one is never freed.
    QItemSelectionModel* replaced = view->selectionModel();
    view->setModel(p);
    if (replaced && replaced != view->selectionModel())
        delete replaced;

    view->verticalHeader()->hide();
    view->horizontalHeader()->setIconSize(QSize(16, 16));
    view->horizontalHeader()->setHighlightSections(false);

    auto* delegate = new ItemDelegate(this);
    delegate->draw_focus = true;
    if (athletes)
    {
        delegate->highlight_brush = row_highlight_brush().value_or(QBrush());
        delegate->selected_highlight_brush = selected_row_highlight_brush().value_or(QBrush());
    }
    QAbstractItemDelegate* old_delegate = view->itemDelegate();
    view->setItemDelegate(delegate);
    // The old delegate is deleted only if this form owns it. A delegate with any other parent is
    // left alone.
    if (old_delegate && old_delegate->parent() == this)
        delete old_delegate;

    // The number helper is created on model, p and view, and its section clicks go to
    // on_section_number_clicked.
    auto* numbers = new ViewNumberColumnHelper(model, model, p, view);
    connect(numbers, &ViewNumberColumnHelper::section_number_clicked, this,
            &Form_overview::on_section_number_clicked);

    // The first points column, the leader first.
    view->sortByColumn(athletes ? Overview_columns::athletes_fixed : Overview_columns::nations_fixed,
                       Qt::AscendingOrder);
    numbers->number_rows(); // a rebuild under the same indicator
    resize_columns_to_contents(view);
}

// Fills a cell's tooltip lazily on its first ToolTip event. This happens only on the current
// page's viewport, over a cell whose header has a column kind and whose tooltip is still empty.
// The tooltip is set before the event goes on to QDialog::eventFilter.
bool Form_overview::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ToolTip)
    {
        Overview_page& page = current_page();
        if (page.model && watched == page.view->viewport())
        {
            const auto* help = static_cast<QHelpEvent*>(event);
            // rowAt and columnAt return -1 outside the cells, and that case is skipped.
            const int row = page.view->rowAt(help->pos().y());
            const int column = page.view->columnAt(help->pos().x());
            if (row >= 0 && column >= 0)
            {
                // The header roles and items are kept by source column, so the hovered proxy cell
                // is mapped back to the source model first.
                const QModelIndex source = page.proxy->mapToSource(page.proxy->index(row, column));
                QStandardItem* header = page.model->horizontalHeaderItem(source.column());
                QStandardItem* item = page.model->itemFromIndex(source);
                // A tooltip that is already set is kept, so each cell's tooltip is computed at
                // most once per model.
                if (header && item && header->data(column_kind_role).isValid() && item->toolTip().isEmpty())
                    item->setToolTip(cell_tooltip(page, header->data(column_kind_role).toInt(), source));
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Reads the column description back from the header roles. Roles that are missing give 0, and a
// missing race index gives -1, which makes overview_cell_tooltip return empty. The source row
// indexes page.athletes or page.nations directly, which holds because rows were added in vector
// order.
QString Form_overview::cell_tooltip(const Overview_page& page, int kind, const QModelIndex& source)
{
    const QStandardItem* header = page.model->horizontalHeaderItem(source.column());
    Overview_column column;
    column.kind = kind;
    column.score_type_id = header->data(score_type_role).toInt();
    column.shooting_position = header->data(shooting_position_role).toInt();
    column.rank_from = header->data(rank_from_role).toInt();
    column.rank_to = header->data(rank_to_role).toInt();
    column.race_index =
        header->data(race_column_index_role).isValid() ? header->data(race_column_index_role).toInt() : -1;
    const auto score_type = [this](int id) { return get_score_type(id); };
    const int row = source.row();
    // Athletes are tried before nations. A row outside the vector falls through to an empty
    // string.
    if (page.athletes && row < static_cast<int>(page.athletes->size()))
    {
        const Season_athlete& athlete = (*page.athletes)[row];
        return overview_cell_tooltip(column, athlete.total, athlete.races, score_type, score_types,
                                     competitions);
    }
    if (page.nations && row < static_cast<int>(page.nations->size()))
    {
        const Season_nation& nation = (*page.nations)[row];
        return overview_cell_tooltip(column, nation.total, nation.races, score_type, score_types,
                                     competitions);
    }
    return QString();
}
