/*
 * A dialog that lists every event in a table, narrows it with season, age class and level buttons,
 * and returns one selected event with a race filter built from it. Model row i is built from
 * events[i], so the proxy filters by indexing the same vector, and selections map back to events
 * by source row. update_events turns the checked buttons into an Event_filter and gives it to the
 * proxy. It then selects the row of the event nearest today when the latest season is shown, or
 * otherwise the first row. Each selection change updates the OK button and the embedded race
 * filter widget, and get_selected_event and get_race_filter read the result.
 */
#include "view/form/form_select_event/Form_select_event.h"

#include "Application/Data_source.h"
#include "Application/Service_provider.h"
#include "View/Base/ItemDelegate.h"
#include "View/Base/Widget_helpers.h"
#include "View/Cells/Cell_builders.h"
#include "View/Cells/Cell_items.h"
#include "View/Cells/Columns.h"
#include "View/Form/CheckboxSelectHelper.h"
#include "View/Form/Form_widget_race_filter/Filter_items.h"
#include "View/Form/Screenshot_action.h"
#include "View/Form/Selected_row_in_view.h"
#include "View/Form/Slot_guard.h"
#include "view/form/form_widget_race_filter/Form_widget_race_filter.h"

#include <BrenvikLib/Race_queries.h>

#include <QButtonGroup>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QStandardItemModel>

#include <algorithm>

namespace
{

constexpr int season_rows_per_column = 3;

void check_all(QButtonGroup* group)
{
    for (QAbstractButton* button : group->buttons())
        button->setChecked(true);
}

} // namespace

// Holds a pointer to the dialog's events vector, not a copy, so the source row numbers must keep
// matching that vector's indices.
Form_select_event::SortFilterProxyModel::SortFilterProxyModel(QObject* parent,
                                                              const std::vector<Event>* events)
    : QSortFilterProxyModel(parent), events(events)
{
}

Form_select_event::SortFilterProxyModel::~SortFilterProxyModel() = default;

void Form_select_event::SortFilterProxyModel::set_filter(const Event_filter& event_filter)
{
    filter = event_filter;
    // invalidateFilter makes the proxy call filterAcceptsRow again for every source row, so the
    // table shows the new filter at once.
    invalidateFilter();
}

bool Form_select_event::SortFilterProxyModel::filterAcceptsRow(int source_row, const QModelIndex&) const
{
    // Rejects a row that has no matching entry in events, so a model row beyond the vector is
    // never shown.
    if (source_row < 0 || source_row >= static_cast<int>(events->size()))
        return false;
    // There is no filter until set_filter is first called, and until then every row is shown.
    return !filter || filter->accepts((*events)[source_row]);
}

Form_select_event::Form_select_event(QWidget* parent, Page_host* main, Service_provider* provider,
                                     Today_clock today)
    : QDialog(parent), main(main), provider(provider), today(std::move(today))
{
    provider->data_source->get_events(&events);
    std::vector<int> seasons;
    provider->data_source->get_seasons(&seasons);
    // latest_season is the first entry after sorting latest first, or -1 when there are no
    // seasons. -1 is also checkedId for a group with nothing checked, so in that case
    // update_events searches for the nearest event across every season.
    seasons = seasons_latest_first(std::move(seasons));
    latest_season = seasons.empty() ? -1 : seasons.front();

    // The events are loaded before fill_model, which sizes the model by events.size().
    ui.setupUi(this);
    add_screenshot_action(this, main);

    season_group = new QButtonGroup(this);
    fill_scrolling_button_group(season_items(seasons), ui.groupbox_season, season_group, true,
                                season_rows_per_column);
    age_class_group = new QButtonGroup(this);
    // The group is non-exclusive so several boxes can be checked at once. get_checked_ids copies
    // these button ids into the filter, where they are compared with Age_class::id.
    age_class_group->setExclusive(false);
    age_class_group->addButton(ui.checkbox_age_class_senior, 1);
    age_class_group->addButton(ui.checkbox_age_class_junior, 2);
    age_class_group->addButton(ui.checkbox_age_class_youth, 3);
    level_group = new QButtonGroup(this);
    level_group->setExclusive(false);
    // These ids are compared with the event's level id. Ids 1 to 3 are also the levels that
    // Nearest_event favours when two races are equally near.
    level_group->addButton(ui.checkbox_level_olympic_games, 1);
    level_group->addButton(ui.checkbox_level_world_championship, 2);
    level_group->addButton(ui.checkbox_level_world_cup, 3);
    level_group->addButton(ui.checkbox_level_european_championship, 4);
    level_group->addButton(ui.checkbox_level_european_cup, 5);

    fill_model();

    race_filter = new Form_widget_race_filter(this, ui.widget_race_filter, provider);
    // These boxes are disabled because get_race_filter overwrites the season, level and place with
    // the selected event's values anyway.
    for (QWidget* fixed : {race_filter->ui.groupbox_season, race_filter->ui.groupbox_level,
                           race_filter->ui.groupbox_place, race_filter->ui.groupbox_preset})
        fixed->setEnabled(false);
    race_filter->ui.combobox_presets->clear();

    // The model must exist before the proxy, because setSourceModel needs it. fill_model therefore
    // runs first.
    proxy = new SortFilterProxyModel(this, &events);
    proxy->setSortRole(sort_key_role);
    proxy->setSourceModel(model);
    ui.table_events->setModel(proxy);
    // Column 0 is the date column, sorted by sort_key_role rather than by the displayed text.
    ui.table_events->sortByColumn(0, Qt::AscendingOrder);
    ui.table_events->verticalHeader()->hide();
    ui.table_events->horizontalHeader()->setHighlightSections(false);
    ui.table_events->setItemDelegate(new ItemDelegate(this));
    resize_columns_to_contents(ui.table_events);
    keep_selected_row_in_view(ui.table_events);
    adjustSize();

    new CheckboxSelectHelper(this, age_class_group);
    new CheckboxSelectHelper(this, level_group);

    // A click in any of the three groups rebuilds the whole filter from every group's current
    // state.
    for (QButtonGroup* group : {season_group, age_class_group, level_group})
        connect(group, &QButtonGroup::idClicked, this,
                [this] { guard_slot(this, [this] { update_events(); }); });
    connect(ui.table_events->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &Form_select_event::on_selected_event_changed);
    connect(race_filter, &Form_widget_race_filter::changed, this, &Form_select_event::on_race_filter_changed);
    // Activating a row accepts the dialog just as OK does.
    connect(ui.table_events, &QTableView::activated, this, &Form_select_event::accept);
    connect(ui.button_ok, &QPushButton::clicked, this, &Form_select_event::accept);

    // The first call applies the buttons that are checked after construction and selects the first
    // row.
    update_events();
}

Form_select_event::~Form_select_event() = default;

void Form_select_event::fill_model()
{
    // The column counter is reset to 0 for each row, which shows that each add call advances it to
    // the next column.
    model = new QStandardItemModel(static_cast<int>(events.size()), 4, this);
    int column = 0;
    add_date_column(model, column);
    add_class_column(model, column);
    add_event_column(model, column);
    add_place_column(model, column);
    for (int row = 0; row < static_cast<int>(events.size()); ++row)
    {
        const Event& event = events[row];
        column = 0;
        add_event_date_cell(model, row, column, event);
        add_age_classes_cell(model, row, column, event.age_classes);
        add_event_cell(model, row, column, provider, event);
        add_place_cell(model, row, column, provider, event.place);
    }
}

void Form_select_event::update_events()
{
    Event_filter filter;
    // checkedId returns -1 when no season is checked, and a negative season means any season.
    filter.season = season_group->checkedId();
    get_checked_ids(&filter.age_class_ids, age_class_group);
    get_checked_ids(&filter.level_ids, level_group);
    proxy->set_filter(filter);

    // When the filter leaves no rows, nothing is selected and the race filter is left unchanged.
    // The OK button check below then disables OK.
    if (proxy->rowCount() > 0)
    {
        // The nearest-event search runs only when the latest season is checked. For an older
        // season the first row in date order is selected.
        const boost::optional<int> nearest =
            filter.season == latest_season ? nearest_event_row(filter) : boost::none;
        if (nearest)
            select_source_row(*nearest);
        else
        {
            ui.table_events->scrollToTop();
            // Proxy row 0 is the first event in the current sort order.
            ui.table_events->selectRow(0);
        }
        update_race_filter();
    }
    ui.button_ok->setEnabled(selected_event().has_value());
}

// Walks events in source order, not in display order, and loads the races of each accepted event
// from the database. The returned value is therefore a source row, and the work grows with the
// number of accepted events.
boost::optional<int> Form_select_event::nearest_event_row(const Event_filter& filter) const
{
    Nearest_event nearest(today());
    for (int row = 0; row < static_cast<int>(events.size()); ++row)
    {
        const Event& event = events[row];
        if (!filter.accepts(event))
            continue;
        std::vector<Race> races;
        Races_statistics statistics;
        get_event_races_impl(provider->data_source->database, event.id, Race_filter(), &races, &statistics);
        nearest.offer(row, event, races);
    }
    return nearest.chosen();
}

void Form_select_event::select_source_row(int row)
{
    // The index is invalid when the proxy filters the row out. In that case the selection and
    // scroll position are left as they are.
    const QModelIndex index = proxy->mapFromSource(model->index(row, 0));
    if (!index.isValid())
        return;
    ui.table_events->scrollTo(index, QAbstractItemView::PositionAtCenter);
    ui.table_events->selectRow(index.row());
}

// Checks the event's season and every age class and level so that the event passes the filter.
// update_events may select the nearest event first, and the found row then replaces that
// selection. If the season has no button, the previous season stays checked, and the event may
// stay hidden and unselected.
void Form_select_event::select_event(const Event& event)
{
    const auto found = std::find_if(events.begin(), events.end(),
                                    [&event](const Event& listed) { return listed.id == event.id; });
    if (found == events.end())
        return;
    if (QAbstractButton* season = season_group->button(found->season))
        season->setChecked(true);
    check_all(age_class_group);
    check_all(level_group);
    update_events();

    select_source_row(static_cast<int>(found - events.begin()));
    ui.table_events->setFocus();
    update_race_filter();
}

void Form_select_event::get_selected_event(Event& event) const
{
    if (const boost::optional<Event> selected = selected_event())
        event = *selected;
}

// Starts from the widget's settings and overrides season, level and place with the selected
// event's values. Without a selection, the widget's own values are returned unchanged.
void Form_select_event::get_race_filter(Race_filter& filter) const
{
    race_filter->get_filter(filter);
    if (const boost::optional<Event> event = selected_event())
    {
        filter.seasons = {event->season};
        filter.level_ids = {event->level.id};
        filter.place_id = event->place.id;
    }
}

boost::optional<Event> Form_select_event::selected_event() const
{
    // selectedIndexes holds one index per selected cell. The row of the first one is taken as the
    // selected event.
    const QModelIndexList selected = ui.table_events->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return boost::none;
    const int row = proxy->mapToSource(selected.front()).row();
    if (row < 0 || row >= static_cast<int>(events.size()))
        return boost::none;
    return events[row];
}

void Form_select_event::accept()
{
    // Accepting without a selected event does nothing, so neither OK nor activation can close the
    // dialog with no event chosen.
    if (selected_event())
        QDialog::accept();
}

void Form_select_event::update_race_filter()
{
    Race_filter filter;
    get_race_filter(filter);
    race_filter->set_filter(filter);
}

void Form_select_event::on_selected_event_changed(const QItemSelection&, const QItemSelection&)
{
    const bool has_event = selected_event().has_value();
    ui.button_ok->setEnabled(has_event);
    if (has_event)
        update_race_filter();
}

void Form_select_event::on_race_filter_changed() {}

void Form_select_event::showEvent(QShowEvent* event)
{
    // The window is fitted to the screen only on its first show, so a size the user sets later is
    // kept when it is shown again.
    if (!shown)
    {
        shown = true;
        fit_window_to_screen(this);
    }
    QDialog::showEvent(event);
}
