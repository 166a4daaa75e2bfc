// One table of the season overview: building and freeing it, its saved view state, and what its
// current cell and selection designate.

#include "view/form/form_overview/Form_overview.h"

#include "View/Cells/Cell_items.h"
#include "View/Cells/Columns.h"
#include "View/Form/Form_overview/Overview_columns.h"
#include "View/Form/Form_overview/Overview_proxy.h"
#include "View/Form/View_selection_keeper.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>

// Builds only when there is no model, so a second call keeps the table and its view state as they
// are. restore_state reads proxy and model, so it depends on fill having set both.
void Form_overview::Overview_page::build()
{
    if (model)
        return;
    fill();
    restore_state();
}

// Does nothing when nothing is built. The view state is saved before the model and proxy are
// deleted, and it stays on the page so that the next build can restore it.
void Form_overview::Overview_page::release()
{
    if (!model)
        return;
    save_state();
    // Scrolled home, the column lock puts the locked columns back before the model goes.
    view->horizontalScrollBar()->setValue(0);
    delete model;
    model = nullptr;
    delete proxy;
    proxy = nullptr;
}

// Maps the view's current index, which is in proxy coordinates, to the source model. The result is
// invalid when there is no proxy, no selection model or no current cell.
QModelIndex Form_overview::Overview_page::current_source_index() const
{
    if (!proxy || !view->selectionModel())
        return QModelIndex();
    const QModelIndex current = view->selectionModel()->currentIndex();
    return current.isValid() ? proxy->mapToSource(current) : QModelIndex();
}

// Any cell of a row designates that row's athlete, because the record is read from the row_record
// cell of the same source row. Nations tables never set row_record_role, so there the result is
// null.
const Person* Form_overview::Overview_page::current_athlete() const
{
    const QModelIndex source = current_source_index();
    if (!source.isValid())
        return nullptr;
    return qvariant_cast<const Person*>(
        model->index(source.row(), Overview_columns::row_record).data(row_record_role));
}

// Both tables set row_nation_role on the row_record cell, so this works for athlete rows and
// nation rows alike.
const Nation* Form_overview::Overview_page::current_nation() const
{
    const QModelIndex source = current_source_index();
    if (!source.isValid())
        return nullptr;
    return qvariant_cast<const Nation*>(
        model->index(source.row(), Overview_columns::row_record).data(row_nation_role));
}

// The race comes from the header of the current cell's source column. Only race columns carry
// column_race_role, so any other column gives null.
const Race* Form_overview::Overview_page::current_race() const
{
    const QModelIndex source = current_source_index();
    if (!source.isValid())
        return nullptr;
    return qvariant_cast<const Race*>(model->headerData(source.column(), Qt::Horizontal, column_race_role));
}

// Copies one Person for each selected row and skips rows without an athlete. The result is all or
// nothing: if one selected athlete's gender id differs from the first one's, the whole result is
// empty, so selecting a man and a woman gives an empty vector.
std::vector<Person> Form_overview::Overview_page::selected_athletes() const
{
    std::vector<Person> result;
    if (!proxy || !view->selectionModel())
        return result;
    for (const QModelIndex& index : view->selectionModel()->selectedRows(0))
    {
        const QModelIndex source = proxy->mapToSource(index);
        const Person* person = qvariant_cast<const Person*>(
            model->index(source.row(), Overview_columns::row_record).data(row_record_role));
        if (!person)
            continue;
        if (!result.empty() && result.front().gender.id != person->gender.id)
            return {};
        result.push_back(*person);
    }
    return result;
}

bool Form_overview::Overview_page::has_rows() const
{
    return proxy && proxy->rowCount() > 0;
}

// Before the table is built, or after it is released, this falls back to all_competition_ids.
std::vector<int> Form_overview::Overview_page::shown_competitions() const
{
    return proxy ? proxy->competition_ids : all_competition_ids;
}

// Does nothing for an unchanged list. The keeper holds the selection across the refilter, and the
// columns are resized because race columns appear or vanish.
void Form_overview::Overview_page::show_competitions(const std::vector<int>& ids)
{
    if (!proxy || ids == proxy->competition_ids)
        return;
    View_selection_keeper keeper(view);
    proxy->competition_ids = ids;
    proxy->invalidate();
    resize_columns_to_contents(view);
}

// Rows and cells are stored in source-model coordinates, so they stay right whatever the sort
// order is when they are restored. The function uses proxy without checking it, so it must run
// while the table is built.
void Form_overview::Overview_page::save_state()
{
    if (view->horizontalScrollBar())
        horizontal_scroll = view->horizontalScrollBar()->value();
    if (view->verticalScrollBar())
        vertical_scroll = view->verticalScrollBar()->value();
    QItemSelectionModel* selection = view->selectionModel();
    const QModelIndex current = selection ? selection->currentIndex() : QModelIndex();
    // Cleared first, so a cell saved earlier is not restored when there is no current cell now.
    current_cell = boost::none;
    if (current.isValid())
    {
        const QModelIndex source = proxy->mapToSource(current);
        current_cell = std::make_pair(source.row(), source.column());
    }
    selected_rows.clear();
    if (selection)
        for (const QModelIndex& index : selection->selectedRows(0))
            selected_rows.push_back(proxy->mapToSource(index).row());
    const QHeaderView* header = view->horizontalHeader();
    sort_column =
        std::make_pair(header->sortIndicatorSection(), static_cast<int>(header->sortIndicatorOrder()));
    competition_ids = proxy->competition_ids;
}

// The order of the steps matters. The competition filter comes first, so the race columns exist
// before any index is mapped. Sorting comes next, then the selection and the current cell are
// mapped back from source coordinates through the sorted proxy.
void Form_overview::Overview_page::restore_state()
{
    proxy->competition_ids = competition_ids;
    proxy->invalidate();
    if (sort_column)
        view->sortByColumn(sort_column->first, static_cast<Qt::SortOrder>(sort_column->second));
    QItemSelectionModel* selection = view->selectionModel();
    for (int row : selected_rows)
        selection->select(proxy->mapFromSource(model->index(row, 0)),
                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
    if (current_cell)
        selection->setCurrentIndex(
            proxy->mapFromSource(model->index(current_cell->first, current_cell->second)),
            QItemSelectionModel::Current);
    view->doItemsLayout(); // the scroll ranges of the new model
    // The scroll values are applied last, after the layout, because setValue clamps a value to the
    // scroll bar's range at the time of the call.
    if (vertical_scroll)
        view->verticalScrollBar()->setValue(*vertical_scroll);
    if (horizontal_scroll)
        view->horizontalScrollBar()->setValue(*horizontal_scroll);
}
