/*
 * A dialog that picks several athletes of one gender to compare, along with a race filter, an
 * optional date range and a participants mode. Two proxies share one source model, so a source row
 * is the athlete's index in *athletes in both tables. athletes_proxy filters the pick table as in
 * the single-athlete dialog. compare_proxy shows only the rows listed in the checked gender's
 * vector, compare_rows_men or compare_rows_women, which the dialog owns. The add and remove
 * actions edit that vector, and show_compare_list then repoints the proxy and runs update_ui.
 * update_ui sets which actions are enabled, requires two athletes for OK, and rebuilds the
 * participants box. The get_ methods read the choices back.
 */
#include "view/form/form_select_athlete_compare/Form_select_athlete_compare.h"

#include "Application/Data_source.h"
#include "Application/Resources.h"
#include "Application/Service_provider.h"
#include "Application/Settings.h"
#include "Application/Translations.h"
#include "View/Base/ItemDelegate.h"
#include "View/Base/Widget_helpers.h"
#include "View/Cells/Cell_items.h"
#include "View/Cells/Columns.h"
#include "View/Form/Form_select_athlete/TableAthletesProxyModel.h"
#include "View/Form/Form_select_athlete_compare/Compare_selection.h"
#include "View/Form/Screenshot_action.h"
#include "View/Form/Slot_guard.h"
#include "view/form/Page_host.h"
#include "view/form/form_widget_race_filter/Form_widget_race_filter.h"

#include <Kovra/Qt/Locks.h>

#include <QButtonGroup>
#include <QCalendarWidget>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPixmap>
#include <QStandardItemModel>

#include <algorithm>

// With no list yet (rows is null until show_compare_list) every row is hidden. Each row is
// searched for linearly in the list.
bool Form_select_athlete_compare::TableAthletesCompareProxyModel::filterAcceptsRow(int source_row,
                                                                                   const QModelIndex&) const
{
    return rows && std::find(rows->begin(), rows->end(), source_row) != rows->end();
}

Form_select_athlete_compare::Form_select_athlete_compare(QWidget* parent, Page_host* main_form,
                                                         Service_provider* context,
                                                         const std::vector<Person>* athletes,
                                                         QStandardItemModel* athletes_model)
    : QDialog(parent), main_form(main_form), context(context), athletes(athletes),
      athletes_model(athletes_model)
{
    ui.setupUi(this);
    race_filter = new Form_widget_race_filter(this, ui.widget_race_filter, context);
    race_filter->ui.combobox_presets->setCurrentIndex(1);
    race_filter->on_combobox_presets_activated(1);
    ui.button_add_compare->setDefaultAction(ui.action_add_compare);
    ui.button_remove_compare->setDefaultAction(ui.action_remove_compare);
    add_screenshot_action(this, main_form);

    athletes_proxy = new TableAthletesProxyModel(this, athletes);
    athletes_proxy->setSortRole(sort_key_role);
    athletes_proxy->setSourceModel(athletes_model);
    ui.table_athletes->setModel(athletes_proxy);
    ui.table_athletes->sortByColumn(0, Qt::AscendingOrder);
    compare_proxy = new TableAthletesCompareProxyModel(this);
    compare_proxy->setSortRole(sort_key_role);
    compare_proxy->setSourceModel(athletes_model);
    ui.table_athletes_compare->setModel(compare_proxy);
    ui.table_athletes_compare->sortByColumn(0, Qt::AscendingOrder);

    fill_nations();
    gender_group = new QButtonGroup(this);
    gender_group->addButton(ui.button_gender_man, 1);
    gender_group->addButton(ui.button_gender_woman, 2);

    std::vector<int> seasons;
    context->data_source->get_seasons(&seasons);
    // With the seasons from the data source, the latest season yields the range from 1 November
    // before it to 30 April of it.
    const auto [from, to] = default_date_range(seasons, QDate::currentDate());
    ui.date_from->setDate(from);
    ui.date_to->setDate(to);
    for (QDateEdit* edit : {ui.date_from, ui.date_to})
    {
        // The locale's short format is used with a four-digit year, so a typed year keeps its
        // century.
        edit->setDisplayFormat(with_full_year(edit->locale().dateFormat(QLocale::ShortFormat)));
        auto* calendar = new QCalendarWidget(this);
        calendar->setFirstDayOfWeek(static_cast<Qt::DayOfWeek>(context->settings->first_day_of_week));
        edit->setCalendarWidget(calendar);
    }

    // Read from the form before any athlete is appended. The data i - count gives, for 3 fixed
    // items, -3, -2 and -1, all negative. These never collide with athlete rows, which are 0 or
    // more, and participants_mode passes them through unchanged.
    fixed_participant_items = ui.combobox_participants_list->count();
    default_participant_index = ui.combobox_participants_list->currentIndex();
    for (int i = 0; i < fixed_participant_items; ++i)
    {
        ui.combobox_participants_list->setItemIcon(i, participant_icon(QString()));
        ui.combobox_participants_list->setItemData(i, i - fixed_participant_items);
    }

    for (QTableView* table : {ui.table_athletes, ui.table_athletes_compare})
    {
        table->verticalHeader()->hide();
        table->horizontalHeader()->setHighlightSections(false);
        table->setItemDelegate(new ItemDelegate(this));
    }
    resize_columns_to_contents(ui.table_athletes);
    // The compare table copies the pick table's column widths after those were fitted to their
    // contents, so both tables line up.
    for (int column = 0; column < compare_proxy->columnCount(); ++column)
        ui.table_athletes_compare->setColumnWidth(column, ui.table_athletes->columnWidth(column));
    ui.combobox_nations->setItemDelegate(new ItemDelegate(this));
    ui.combobox_participants_list->setItemDelegate(new ItemDelegate(this));
    adjustSize();

    // A selection in either table changes what add, remove and OK may do.
    for (QTableView* table : {ui.table_athletes, ui.table_athletes_compare})
        connect(table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                &Form_select_athlete_compare::update_ui);
    const auto clicked = QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked);
    connect(gender_group, clicked, this, &Form_select_athlete_compare::update_athletes);
    connect(ui.combobox_nations, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &Form_select_athlete_compare::update_athletes);
    connect(ui.combobox_substring, &QComboBox::editTextChanged, this,
            &Form_select_athlete_compare::update_athletes);
    // Connected after update_athletes, so on a gender click Qt runs the pick filter first and only
    // then switches the compare list to that gender's vector.
    connect(gender_group, clicked, this, &Form_select_athlete_compare::on_gender_changed);
    connect(ui.table_athletes, &QTableView::activated, this,
            &Form_select_athlete_compare::on_action_athlete_activated);
    connect(ui.table_athletes_compare, &QTableView::activated, this,
            &Form_select_athlete_compare::on_action_athlete_compare_activated);
    connect(ui.button_ok, &QToolButton::clicked, this, &Form_select_athlete_compare::accept);

    // show_compare_list gives compare_proxy its first list; align_widths needs every box filled
    // first.
    update_athletes();
    show_compare_list();
    align_widths();
}

Form_select_athlete_compare::~Form_select_athlete_compare() = default;

void Form_select_athlete_compare::fill_nations()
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

QIcon Form_select_athlete_compare::participant_icon(const QString& nation_code) const
{
    Resources& resources = *context->resources;
    const QIcon flag = resources.flag_icon(nation_code);
    const qint64 no_flag = resources.flag_icon(QString()).cacheKey();
    if (flag.cacheKey() != no_flag)
        return flag;
    // The resources' stand-in is square; a flag is not. The stand-in here is as wide as the flags
    // of the nations box, so that every text starts where the names start, and as high as a line.
    const QComboBox* nations = ui.combobox_nations;
    const QComboBox* participants = ui.combobox_participants_list;
    for (int i = 0; i < nations->count(); ++i)
    {
        const QIcon nation_flag = nations->itemIcon(i);
        if (nation_flag.cacheKey() == no_flag)
            continue;
        const QSize size = nation_flag.actualSize(participants->iconSize());
        QPixmap blank(size.width(), std::max(size.height(), participants->fontMetrics().height()));
        blank.fill(Qt::transparent);
        return QIcon(blank);
    }
    return flag;
}

void Form_select_athlete_compare::align_widths()
{
    // Activating the layouts first makes the season box's width and the size hints current before
    // they are measured.
    layout()->activate();
    ui.widget_race_filter->layout()->activate();
    const std::initializer_list<QWidget*> boxes{
        race_filter->ui.groupbox_place, race_filter->ui.groupbox_preset, ui.groupbox_participants_list,
        ui.groupbox_specify_date_range};
    // As wide as the season box, and no box narrower than its contents (whole dates in any locale).
    int width = race_filter->ui.groupbox_season->width();
    for (QWidget* box : boxes)
        width = std::max(width, box->sizeHint().width());
    // Every box gets the same fixed width, the widest of the season box and the boxes' own hints.
    for (QWidget* box : boxes)
        box->setFixedWidth(width);
}

// Checked id 1 selects the men's list; any other id, including -1 with no button checked, selects
// the women's.
std::vector<int>& Form_select_athlete_compare::shown_rows()
{
    return gender_group->checkedId() == 1 ? compare_rows_men : compare_rows_women;
}

const std::vector<int>& Form_select_athlete_compare::shown_rows() const
{
    return gender_group->checkedId() == 1 ? compare_rows_men : compare_rows_women;
}

void Form_select_athlete_compare::show_compare_list()
{
    // The proxy keeps a pointer into this form's own vector and is repointed on every gender
    // change, then refiltered, since the list's contents may have changed.
    compare_proxy->rows = &shown_rows();
    compare_proxy->invalidateFilter();
    update_ui();
}

void Form_select_athlete_compare::update_athletes()
{
    athletes_proxy->gender = gender_group->checkedId();
    bool is_number = false;
    const int nation_id = ui.combobox_nations->currentData().toInt(&is_number);
    athletes_proxy->nation_id = is_number ? nation_id : -1;
    athletes_proxy->substring = ui.combobox_substring->currentText();
    athletes_proxy->invalidateFilter();
}

void Form_select_athlete_compare::on_gender_changed()
{
    show_compare_list();
}

void Form_select_athlete_compare::update_ui()
{
    const std::vector<int>& rows = shown_rows();
    const QModelIndexList selected = ui.table_athletes->selectionModel()->selectedRows();
    // Add is enabled when at least one selected athlete is not yet in the compare list.
    const bool can_add =
        std::any_of(selected.begin(), selected.end(),
                    [&](const QModelIndex& index) {
                        return std::find(rows.begin(), rows.end(),
                                         athletes_proxy->mapToSource(index).row()) == rows.end();
                    });
    ui.action_add_compare->setEnabled(can_add);
    // A comparison needs at least two athletes of the shown gender.
    ui.button_ok->setEnabled(rows.size() >= 2);
    ui.action_remove_compare->setEnabled(ui.table_athletes_compare->selectionModel()->hasSelection());
    fill_participants();
}

void Form_select_athlete_compare::fill_participants()
{
    QComboBox* box = ui.combobox_participants_list;
    // The box is emptied and refilled under Signals_lock; the previous choice is read first so it
    // can be restored afterwards.
    const Kovra::Qt::Signals_lock lock(*box);
    bool is_number = false;
    const int previous = box->currentData().toInt(&is_number);
    // Only the athlete items are removed; the fixed items from the form stay at the front.
    while (box->count() > fixed_participant_items)
        box->removeItem(box->count() - 1);

    std::vector<std::pair<QString, int>> entries;
    for (int row : shown_rows())
    {
        const Person& person = (*athletes)[row];
        const auto [family, given] =
            context->translations->translate_athlete_name({person.family_name, person.given_name});
        entries.emplace_back(family + " " + given, row);
    }
    // Sorted by the translated "family given" text; stable_sort keeps the list order for equal
    // names.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& left, const auto& right) { return left.first < right.first; });
    for (const auto& [text, row] : entries)
        box->addItem(participant_icon((*athletes)[row].nation.code), text, row);

    // A previous choice still present is kept. If athlete row 12 was chosen and removed from the
    // list, the last fixed item is chosen instead. A fixed item, being negative and never removed,
    // is always found again.
    const int found = is_number ? box->findData(previous) : -1;
    if (found >= 0)
        box->setCurrentIndex(found);
    else if (is_number && previous >= 0)
        box->setCurrentIndex(fixed_participant_items - 1);
    // Whatever leaves no current item falls back to the index the form started with.
    if (box->currentIndex() < 0)
        box->setCurrentIndex(default_participant_index);
}

void Form_select_athlete_compare::on_action_add_compare_triggered()
{
    std::vector<int>& rows = shown_rows();
    // selectedIndexes gives one index per selected cell, so a row can come up several times; the
    // find check adds each row once.
    for (const QModelIndex& index : ui.table_athletes->selectionModel()->selectedIndexes())
    {
        const int row = athletes_proxy->mapToSource(index).row();
        if (row >= 0 && std::find(rows.begin(), rows.end(), row) == rows.end())
            rows.push_back(row);
    }
    show_compare_list();
}

void Form_select_athlete_compare::on_action_remove_compare_triggered()
{
    std::vector<int>& rows = shown_rows();
    for (const QModelIndex& index : ui.table_athletes_compare->selectionModel()->selectedIndexes())
    {
        const int row = compare_proxy->mapToSource(index).row();
        // Removing by source row makes repeated cells of the same row harmless.
        rows.erase(std::remove(rows.begin(), rows.end(), row), rows.end());
    }
    show_compare_list();
}

void Form_select_athlete_compare::on_groupbox_specify_date_range_toggled(bool on)
{
    // A date range replaces the season choice, so the season box is off while the range box is
    // checked.
    race_filter->ui.groupbox_season->setEnabled(!on);
}

void Form_select_athlete_compare::open_athlete_card(const QSortFilterProxyModel* proxy,
                                                    const QModelIndex& index)
{
    const int row = proxy->mapToSource(index).row();
    // Without a host page, or for a row outside the list, nothing is opened.
    if (!main_form || row < 0 || row >= static_cast<int>(athletes->size()))
        return;
    guard_slot(this, [&] { main_form->show_athlete_details((*athletes)[row]); });
}

void Form_select_athlete_compare::on_action_athlete_activated(const QModelIndex& index)
{
    open_athlete_card(athletes_proxy, index);
}

void Form_select_athlete_compare::on_action_athlete_compare_activated(const QModelIndex& index)
{
    open_athlete_card(compare_proxy, index);
}

void Form_select_athlete_compare::preset_compare_athletes(const std::vector<Person>& compare_athletes)
{
    if (compare_athletes.empty())
        return;
    // Gender id 2 selects the women's list and anything else the men's. Every given athlete goes
    // into that one list whatever their own gender.
    const int gender = compare_athletes.front().gender.id == 2 ? 2 : 1;
    {
        const Kovra::Qt::Signals_lock nations_lock(*ui.combobox_nations);
        const Kovra::Qt::Signals_lock substring_lock(*ui.combobox_substring);
        gender_group->button(gender)->setChecked(true);
        ui.combobox_nations->setCurrentIndex(ui.combobox_nations->findData(-1));
        ui.combobox_substring->clearEditText();
    }
    update_athletes();
    std::vector<int>& rows = gender == 1 ? compare_rows_men : compare_rows_women;
    // The preset replaces the previous list. Athletes not found in *athletes are skipped, and
    // repeats are kept once.
    rows.clear();
    for (const Person& person : compare_athletes)
    {
        const auto found = std::find_if(athletes->begin(), athletes->end(),
                                        [&](const Person& athlete) { return athlete.id == person.id; });
        const int row = static_cast<int>(found - athletes->begin());
        if (found != athletes->end() && std::find(rows.begin(), rows.end(), row) == rows.end())
            rows.push_back(row);
    }
    show_compare_list();
}

// Appends to the caller's vector without clearing it, and only the checked gender's list.
void Form_select_athlete_compare::get_compare_athletes(std::vector<Person>& compare_athletes) const
{
    for (int row : shown_rows())
        compare_athletes.push_back((*athletes)[row]);
}

void Form_select_athlete_compare::get_date_range(
    boost::optional<std::pair<boost::gregorian::date, boost::gregorian::date>>& range) const
{
    // The result is empty unless the date range box is checked; swapped dates are put in order
    // first, so the first date is never after the last.
    range.reset();
    if (!ui.groupbox_specify_date_range->isChecked())
        return;
    const auto [first, last] = ordered_dates(ui.date_from->date(), ui.date_to->date());
    range = std::make_pair(boost::gregorian::date(first.year(), first.month(), first.day()),
                           boost::gregorian::date(last.year(), last.month(), last.day()));
}

void Form_select_athlete_compare::get_participants_mode(int& mode) const
{
    mode = participants_mode(ui.combobox_participants_list->currentData(), *athletes);
}

void Form_select_athlete_compare::showEvent(QShowEvent* event)
{
    // On the first show only, the dialog shrinks to its contents and is fitted to the screen;
    // later shows keep the user's size.
    if (!shown_once)
    {
        shown_once = true;
        adjustSize();
        fit_window_to_screen(this);
    }
    QDialog::showEvent(event);
}
