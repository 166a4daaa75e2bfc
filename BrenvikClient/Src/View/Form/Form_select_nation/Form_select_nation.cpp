/*
 * A dialog that lists the team nations in a table, narrows them as the user types in the search
 * combobox, and returns the selected nation. Model row i is built from nations[i], so the proxy
 * filters by indexing the same vector with nation_matches, and a selection maps back to a nation
 * by source row. Every change to the search text or the selection re-evaluates the OK button, and
 * get_selected_nation reads the result after acceptance.
 */
#include "view/form/form_select_nation/Form_select_nation.h"

#include "Application/Data_source.h"
#include "Application/Service_provider.h"
#include "View/Base/ItemDelegate.h"
#include "View/Base/Widget_helpers.h"
#include "View/Cells/Cell_builders.h"
#include "View/Cells/Cell_items.h"
#include "View/Cells/Columns.h"
#include "View/Form/Form_select_nation/Nation_search.h"
#include "View/Form/Screenshot_action.h"
#include "View/Form/Selected_row_in_view.h"
#include "view/form/form_widget_race_filter/Form_widget_race_filter.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QStandardItemModel>

#include <algorithm>

// Holds a pointer to the dialog's nations vector, so model rows must stay in the same order as
// that vector.
Form_select_nation::SortFilterProxyModel::SortFilterProxyModel(QObject* parent,
                                                               const std::vector<Nation>* nations)
    : QSortFilterProxyModel(parent), nations(nations)
{
}

Form_select_nation::SortFilterProxyModel::~SortFilterProxyModel() = default;

// invalidateFilter makes the proxy test every row again with the new substring.
void Form_select_nation::SortFilterProxyModel::set_substring(const QString& text)
{
    substring = text;
    invalidateFilter();
}

bool Form_select_nation::SortFilterProxyModel::filterAcceptsRow(int source_row, const QModelIndex&) const
{
    // Rows without a matching nation are never shown.
    if (source_row < 0 || source_row >= static_cast<int>(nations->size()))
        return false;
    return nation_matches((*nations)[source_row], substring);
}

Form_select_nation::Form_select_nation(QWidget* parent, Page_host* main_form, Service_provider* context)
    : QDialog(parent), main_form(main_form), context(context)
{
    ui.setupUi(this);
    race_filter = new Form_widget_race_filter(this, ui.widget_race_filter, context);
    // setCurrentIndex does not emit QComboBox::activated, which only user interaction sends. The
    // handler is therefore called directly to apply preset 1.
    race_filter->ui.combobox_presets->setCurrentIndex(1);
    race_filter->on_combobox_presets_activated(1);
    add_screenshot_action(this, main_form);

    // The nations are loaded before fill_model, which creates one model row per nation.
    context->data_source->get_team_nations(&nations);
    fill_model();
    proxy = new SortFilterProxyModel(this, &nations);
    proxy->setSortRole(sort_key_role);
    proxy->setSourceModel(model);
    ui.table_nations->setModel(proxy);
    ui.table_nations->sortByColumn(0, Qt::AscendingOrder);

    ui.table_nations->verticalHeader()->hide();
    ui.table_nations->horizontalHeader()->setHighlightSections(false);
    ui.table_nations->setItemDelegate(new ItemDelegate(this));
    resize_columns_to_contents(ui.table_nations);
    keep_selected_row_in_view(ui.table_nations);
    adjustSize();

    connect(ui.table_nations->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &Form_select_nation::on_selected_nation_changed);
    // The table is filtered again after every keystroke in the search box.
    connect(ui.combobox_substring, &QComboBox::editTextChanged, this, &Form_select_nation::update_nations);
    connect(ui.table_nations, &QTableView::activated, this, &Form_select_nation::accept);
    connect(ui.button_ok, &QPushButton::clicked, this, &Form_select_nation::accept);

    update_nations();
    // The first row is selected only when the filter left some rows. Otherwise update_nations has
    // already disabled OK.
    if (proxy->rowCount() > 0)
        ui.table_nations->selectRow(0);
}

Form_select_nation::~Form_select_nation() = default;

void Form_select_nation::fill_model()
{
    model = new QStandardItemModel(this);
    // The column counter is reset to 0 for each row, so each add call moves it to the next column.
    int column = 0;
    add_name_column(model, column);
    add_nation_column(model, column);
    for (int row = 0; row < static_cast<int>(nations.size()); ++row)
    {
        column = 0;
        add_nation_name_cell(model, row, column, nations[row]);
        add_nation_cell(model, row, column, context, nations[row]);
    }
}

void Form_select_nation::select_nation(int nation_id)
{
    const auto found = std::find_if(nations.begin(), nations.end(),
                                    [nation_id](const Nation& nation) { return nation.id == nation_id; });
    if (found == nations.end())
        return;
    // Clearing the search makes the empty substring match every nation, so the found row cannot be
    // filtered out and its proxy index is valid.
    ui.combobox_substring->clearEditText();
    update_nations();
    const QModelIndex index =
        proxy->mapFromSource(model->index(static_cast<int>(found - nations.begin()), 0));
    ui.table_nations->scrollTo(index, QAbstractItemView::PositionAtCenter);
    ui.table_nations->selectRow(index.row());
    ui.table_nations->setFocus();
}

void Form_select_nation::get_selected_nation(Nation& nation) const
{
    if (const boost::optional<Nation> selected = selected_nation())
        nation = *selected;
}

boost::optional<Nation> Form_select_nation::selected_nation() const
{
    // selectedIndexes has one index per selected cell. Any of them gives the same row, so the
    // first is used.
    const QModelIndexList selected = ui.table_nations->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return boost::none;
    const int row = proxy->mapToSource(selected.front()).row();
    if (row < 0 || row >= static_cast<int>(nations.size()))
        return boost::none;
    return nations[row];
}

void Form_select_nation::accept()
{
    // Accepting without a selected nation does nothing.
    if (selected_nation())
        QDialog::accept();
}

void Form_select_nation::update_nations()
{
    proxy->set_substring(ui.combobox_substring->currentText());
    // Filtering can remove the selected row, so the OK state is checked again as if the selection
    // had changed.
    on_selected_nation_changed(QItemSelection(), QItemSelection());
}

void Form_select_nation::on_selected_nation_changed(const QItemSelection&, const QItemSelection&)
{
    ui.button_ok->setEnabled(selected_nation().has_value());
}

void Form_select_nation::showEvent(QShowEvent* event)
{
    // The window is fitted to the screen only on its first show.
    if (!shown)
    {
        shown = true;
        fit_window_to_screen(this);
    }
    QDialog::showEvent(event);
}
