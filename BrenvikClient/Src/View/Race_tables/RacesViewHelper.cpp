/*
 * Fills a sortable table with one row per race and adds a rank column only when a ranks list is
 * given. It reports the selected race by mapping back to the races vector. The rows are written
 * into the source model, which is then attached to a proxy that sorts by each cell's sort key.
 */
#include "View/Race_tables/RacesViewHelper.h"

#include "View/Base/ItemDelegate.h"
#include "View/Cells/Cell_builders.h"
#include "View/Cells/Cell_items.h"
#include "View/Cells/Columns.h"
#include "View/Race_tables/Team_rows.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>

RacesViewHelper::RacesViewHelper(QObject* parent, Service_provider* context, const std::vector<Race>* races,
                                 QTableView* view,
                                 const boost::optional<std::vector<boost::optional<int>>>* ranks)
    : QObject(parent), context(context), races(races), ranks(ranks), view(view),
      model(new QStandardItemModel(static_cast<int>(races->size()), has_ranks() ? 8 : 7, this)),
      proxy(new QSortFilterProxyModel(this))
{
    add_header();
    for (int row = 0; row < static_cast<int>(races->size()); ++row)
        add_row(row);
    proxy->setSortRole(sort_key_role);
    proxy->setSourceModel(model);
    view->setModel(proxy);
    // Column 0 is Date, so descending order puts the newest race first.
    view->sortByColumn(0, Qt::DescendingOrder);
    view->verticalHeader()->hide();
    view->horizontalHeader()->setHighlightSections(false);
    view->setItemDelegate(new ItemDelegate(this));
    resize_columns_to_contents(view);
    connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &RacesViewHelper::selection_changed);
    connect(view, &QAbstractItemView::activated, this, &RacesViewHelper::activated);
}

RacesViewHelper::~RacesViewHelper() = default;

bool RacesViewHelper::has_ranks() const
{
    // Both the pointer and the optional must be set; an empty optional means there is no rank
    // column.
    return ranks && *ranks;
}

void RacesViewHelper::add_header()
{
    int column = 0;
    add_date_column(model, column);
    add_class_column(model, column);
    add_event_column(model, column);
    add_place_column(model, column);
    add_gender_column(model, column);
    add_distance_column(model, column);
    add_competition_column(model, column);
    if (has_ranks())
        add_rank_column(model, column);
}

void RacesViewHelper::add_row(int row)
{
    const Race& race = (*races)[row];
    int column = 0;
    add_race_date_cell(model, row, column, race);
    add_age_class_cell(model, row, column, context, race.age_class);
    add_event_cell(model, row, column, context, race.event);
    add_place_cell(model, row, column, context, race.event.place);
    add_gender_cell(model, row, column, context, race.gender);
    add_distance_cell(model, row, column, race.distance);
    add_competition_cell(model, row, column, context, race.competition);
    if (!has_ranks())
        return;
    // Source rows follow the order of the races vector, so row indexes this vector too.
    const std::vector<boost::optional<int>>& entries = **ranks;
    add_rank_cell(model, row, column, race,
                  row < static_cast<int>(entries.size()) ? entries[row] : boost::optional<int>());
}

boost::optional<const Race*> RacesViewHelper::get_selected_race() const
{
    // These are source rows, so sorting does not change which race is returned.
    const std::vector<int> rows = selected_source_rows(view);
    // The bounds check rejects a row outside the races vector.
    if (rows.empty() || rows.front() < 0 || rows.front() >= static_cast<int>(races->size()))
        return boost::none;
    return &(*races)[rows.front()];
}
