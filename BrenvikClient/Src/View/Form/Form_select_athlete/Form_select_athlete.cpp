/*
 * A dialog that picks one athlete from a list it does not own. Row i of athletes_model must show
 * (*athletes)[i]. A TableAthletesProxyModel filters the table by the gender buttons, the nation
 * box and the name substring, and every change of these runs update_athletes. update_athletes
 * reapplies the filter, then refreshes the OK button and the details action from selected_athlete.
 * selected_athlete maps the selection back to that index. accept closes only when an athlete is
 * selected. select_athlete clears the filters so that a given athlete is shown and selected.
 */
#include "view/form/form_select_athlete/Form_select_athlete.h"

#include "Application/Data_source.h"
#include "Application/Resources.h"
#include "Application/Service_provider.h"
#include "View/Base/ItemDelegate.h"
#include "View/Base/Toolbar_actions.h"
#include "View/Base/Widget_helpers.h"
#include "View/Cells/Cell_items.h"
#include "View/Cells/Columns.h"
#include "View/Form/Form_select_athlete/TableAthletesProxyModel.h"
#include "View/Form/Screenshot_action.h"
#include "View/Form/Selected_row_in_view.h"
#include "View/Form/Slot_guard.h"
#include "View/Tooltips/Action_tooltips.h"
#include "view/form/form_widget_race_filter/Form_widget_race_filter.h"

#include <Kovra/Qt/Locks.h>

#include <QAction>
#include <QButtonGroup>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QStandardItemModel>

#include <algorithm>

Form_select_athlete::Form_select_athlete(QWidget* parent, Page_host* main_form, Service_provider* context,
                                         const std::vector<Person>* athletes,
                                         QStandardItemModel* athletes_model)
    : QDialog(parent), main_form(main_form), context(context), athletes(athletes),
      athletes_model(athletes_model)
{
    // Created before anything can run on_selected_athlete_changed, which dereferences it, and
    // before the details button takes it as its default action.
    action_athlete_details = create_athlete_details_action(this);
    ui.setupUi(this);

    race_filter = new Form_widget_race_filter(this, ui.widget_race_filter, context);
    // setCurrentIndex does not emit activated, so the handler is called by hand to apply preset 1
    // to the filter.
    race_filter->ui.combobox_presets->setCurrentIndex(1);
    race_filter->on_combobox_presets_activated(1);
    ui.button_athlete_details->setDefaultAction(action_athlete_details);
    add_screenshot_action(this, main_form);

    // The proxy reads each Person by source row from the same list, which is why the row order of
    // the model and of the vector must match.
    proxy = new TableAthletesProxyModel(this, athletes);
    proxy->setSortRole(sort_key_role);
    proxy->setSourceModel(athletes_model);
    ui.table_athletes->setModel(proxy);
    ui.table_athletes->sortByColumn(0, Qt::AscendingOrder);

    fill_nations();
    // The button ids are the gender ids the proxy compares with Person::gender.id; checkedId() is
    // handed to the proxy as its gender.
    gender_group = new QButtonGroup(this);
    gender_group->addButton(ui.button_gender_man, 1);
    gender_group->addButton(ui.button_gender_woman, 2);

    ui.table_athletes->verticalHeader()->hide();
    ui.table_athletes->horizontalHeader()->setHighlightSections(false);
    ui.table_athletes->setItemDelegate(new ItemDelegate(this));
    resize_columns_to_contents(ui.table_athletes);
    keep_selected_row_in_view(ui.table_athletes);
    ui.combobox_nations->setItemDelegate(new ItemDelegate(this));
    adjustSize();

    // Connected only after setup. fill_nations adding the first item already changes the nation
    // box's current index, and update_athletes would otherwise run on a half-built dialog.
    connect(ui.table_athletes->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &Form_select_athlete::on_selected_athlete_changed);
    connect(gender_group, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
            &Form_select_athlete::update_athletes);
    connect(ui.combobox_nations, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &Form_select_athlete::update_athletes);
    connect(ui.combobox_substring, &QComboBox::editTextChanged, this, &Form_select_athlete::update_athletes);
    connect(ui.table_athletes, &QTableView::activated, this,
            &Form_select_athlete::on_action_athlete_details_triggered);
    connect(ui.button_ok, &QPushButton::clicked, this, &Form_select_athlete::accept);

    // Applies the filters once by hand, since none of the connected signals has fired yet, then
    // preselects the first row if any athlete passes.
    update_athletes();
    if (proxy->rowCount() > 0)
        ui.table_athletes->selectRow(0);
}

Form_select_athlete::~Form_select_athlete() = default;

// Item 0 is a blank entry with data -1, meaning every nation; the rest are sorted by code and
// carry the nation's id as data.
void Form_select_athlete::fill_nations()
{
    std::vector<Nation> nations;
    context->data_source->get_athlete_nations(&nations);
    std::sort(nations.begin(), nations.end(),
              [](const Nation& left, const Nation& right) { return left.code < right.code; });
    Resources& resources = *context->resources;
    ui.combobox_nations->addItem(resources.flag_icon(QString()), QString(), -1);
    for (const Nation& nation : nations)
        ui.combobox_nations->addItem(resources.flag_icon(nation.code), nation.code, nation.id);
}

void Form_select_athlete::select_athlete(const Person& person)
{
    // The athlete's position in the vector is also its source row in athletes_model.
    const auto found = std::find_if(athletes->begin(), athletes->end(),
                                    [&person](const Person& athlete) { return athlete.id == person.id; });
    if (found == athletes->end())
        return;
    const int gender = found->gender.id;
    // Only genders 1 and 2 have a button; any other id would make button(gender) return null.
    if (gender != 1 && gender != 2)
        return;
    {
        // The filters are reset to the athlete's gender, all nations and no substring while both
        // boxes are held by Signals_lock; update_athletes then runs once, after the resets.
        const Kovra::Qt::Signals_lock nations_lock(*ui.combobox_nations);
        const Kovra::Qt::Signals_lock substring_lock(*ui.combobox_substring);
        gender_group->button(gender)->setChecked(true);
        ui.combobox_nations->setCurrentIndex(ui.combobox_nations->findData(-1));
        ui.combobox_substring->clearEditText();
    }
    update_athletes();

    const QModelIndex index =
        proxy->mapFromSource(athletes_model->index(static_cast<int>(found - athletes->begin()), 0));
    // The index is invalid when the row is still filtered out; the current selection is then left
    // as it is.
    if (!index.isValid())
        return;
    ui.table_athletes->scrollTo(index, QAbstractItemView::PositionAtCenter);
    ui.table_athletes->selectRow(index.row());
    ui.table_athletes->setFocus();
}

// Leaves person untouched when nothing is selected.
void Form_select_athlete::get_selected_athlete(Person& person) const
{
    if (const boost::optional<Person> selected = selected_athlete())
        person = *selected;
}

boost::optional<Person> Form_select_athlete::selected_athlete() const
{
    const QModelIndexList selected = ui.table_athletes->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return boost::none;
    // Only the first selected index is used. Its source row is the athlete's index in the vector.
    const int row = proxy->mapToSource(selected.front()).row();
    // Rejects source rows that the model has but the vector lacks.
    if (row < 0 || row >= static_cast<int>(athletes->size()))
        return boost::none;
    return (*athletes)[row];
}

void Form_select_athlete::accept()
{
    // OK or Enter with nothing selected keeps the dialog open.
    if (selected_athlete())
        QDialog::accept();
}

void Form_select_athlete::on_action_athlete_details_triggered()
{
    if (const boost::optional<Person> person = selected_athlete())
        guard_slot(this, [this, &person] { emit athlete_details_requested(*person); });
}

void Form_select_athlete::update_athletes()
{
    proxy->gender = gender_group->checkedId();
    bool is_number = false;
    // The blank nation item has data -1, and data that is not a number also maps to -1; either way
    // the nation filter is off.
    const int nation_id = ui.combobox_nations->currentData().toInt(&is_number);
    proxy->nation_id = is_number ? nation_id : -1;
    proxy->substring = ui.combobox_substring->currentText();
    proxy->invalidateFilter();
    // Filtering can drop or keep the selected row, so the OK button, the action and its tooltip
    // are recomputed from whatever remains selected.
    on_selected_athlete_changed(QItemSelection(), QItemSelection());
}

void Form_select_athlete::on_selected_athlete_changed(const QItemSelection&, const QItemSelection&)
{
    const boost::optional<Person> person = selected_athlete();
    ui.button_ok->setEnabled(person.has_value());
    action_athlete_details->setEnabled(person.has_value());
    action_athlete_details->setToolTip(athlete_details_tooltip(person));
}

void Form_select_athlete::showEvent(QShowEvent* event)
{
    // Only the first show fits the window to the screen, so reopening keeps the size and place the
    // user left it at.
    if (!shown)
    {
        shown = true;
        fit_window_to_screen(this);
    }
    QDialog::showEvent(event);
}
