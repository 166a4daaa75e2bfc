/*
 * Lists races for one athlete, one nation, one event, or a custom filter alone. Which optional
 * member a constructor sets decides the kind, and every constructor calls build. Build sets up the
 * actions and form, runs the query that fills races and statistics, then fills the header, the
 * board and the table from them. The RacesViewHelper table reports selection changes to update_ui,
 * which turns the page's record and the selected race into navigation targets, and row activation
 * opens race details.
 */
#include "view/form/form_races/Form_races.h"

#include "Application/Data_source.h"
#include "Application/Service_provider.h"
#include "View/Base/Table_export.h"
#include "View/Base/Toolbar_actions.h"
#include "View/Form/Page_navigation.h"
#include "View/Race_tables/RacesViewHelper.h"

#include <BrenvikLib/Race_queries.h>

#include <QAction>
#include <QHeaderView>

Form_races::Form_races(QWidget* parent, Page_host* main_form, Service_provider* context,
                       const Person& athlete, const Race_filter& filter)
    : QDialog(parent), main_form(main_form), context(context), filter(filter), athlete(athlete)
{
    build();
}

Form_races::Form_races(QWidget* parent, Page_host* main_form, Service_provider* context, const Nation& nation,
                       const Race_filter& filter)
    : QDialog(parent), main_form(main_form), context(context), filter(filter), nation(nation)
{
    build();
}

Form_races::Form_races(QWidget* parent, Page_host* main_form, Service_provider* context, const Event& event,
                       const Race_filter& filter)
    : QDialog(parent), main_form(main_form), context(context), filter(filter), event(event)
{
    build();
}

Form_races::Form_races(QWidget* parent, Page_host* main_form, Service_provider* context,
                       const Race_filter& filter)
    : QDialog(parent), main_form(main_form), context(context), filter(filter)
{
    build();
}

// The table helper's signals must not reach the page's slots once the page is being destroyed.
Form_races::~Form_races()
{
    // Races_view is null if build never reached set_up_table.
    if (races_view)
        disconnect(races_view, nullptr, this, nullptr);
}

// The optionals are tested in the order athlete, nation, event; each constructor sets at most one,
// and none means a custom list.
Race_list_kind Form_races::kind() const
{
    if (athlete)
        return Race_list_kind::athlete;
    if (nation)
        return Race_list_kind::nation;
    if (event)
        return Race_list_kind::event;
    return Race_list_kind::custom;
}

// Order matters: set_up_actions runs setupUi, which creates the widgets the later steps fill, and
// run_query must come before the board and table, which read races and statistics.
void Form_races::build()
{
    set_up_actions();
    run_query();
    std::vector<Competition> competitions;
    context->data_source->get_competitions(&competitions);
    set_up_header();
    set_up_board(competitions);
    set_up_table();
}

void Form_races::set_up_actions()
{
    using Action = Navigation_action;
    // The export callback reads ui.table_races only when it runs, after setupUi has created it.
    navigation = new Page_navigation(this, main_form,
                                     {Action::select_athlete, Action::select_nation, Action::select_event,
                                      Action::athlete_details, Action::race_details, Action::export_to_xls},
                                     [this] { export_to_excel(ui.table_races, this); });
    action_select_athlete = navigation->action(Action::select_athlete);
    action_select_nation = navigation->action(Action::select_nation);
    action_select_event = navigation->action(Action::select_event);
    action_athlete_details = navigation->action(Action::athlete_details);
    action_race_details = navigation->action(Action::race_details);
    action_export_to_xls = navigation->action(Action::export_to_xls);
    ui.setupUi(this);
    create_toolbar(ui.widget_toolbar,
                   navigation->host_actions()
                       << create_separator_action(this) << action_select_athlete << action_select_nation
                       << action_select_event << create_separator_action(this) << action_athlete_details
                       << action_race_details << create_separator_action(this) << action_export_to_xls);
}

// Each case dereferences the optional that kind() found set, so the one for the current kind is
// always present.
void Form_races::run_query()
{
    Kovra::SQLite::Database& database = context->data_source->database;
    switch (kind())
    {
    case Race_list_kind::athlete:
        get_athlete_races_impl(database, athlete->id, filter, &races, &statistics);
        break;
    case Race_list_kind::nation:
        get_nation_races_impl(database, nation->id, filter, &races, &statistics);
        break;
    case Race_list_kind::event:
        get_event_races_impl(database, event->id, filter, &races, &statistics);
        break;
    case Race_list_kind::custom:
        get_custom_races_impl(database, filter, &races, &statistics);
        break;
    }
}

// Fitting a column to its contents lays out the text of every row it looks at, which on the longest
// lists costs several times the query; the delegate measures the first rows in their order, a few
// screens' worth, and the column fit adds the widest text of the other rows by its font metrics.
constexpr int fitted_rows = 100;

void Form_races::set_up_table()
{
    ui.table_races->horizontalHeader()->setResizeContentsPrecision(fitted_rows);
    // The helper is given pointers to races and statistics.ranks, which run_query has already
    // filled.
    races_view = new RacesViewHelper(this, context, &races, ui.table_races, &statistics.ranks);
    // Called after the table is filled, so the dialog's size takes the fitted columns into
    // account.
    adjustSize();
    connect(races_view, &RacesViewHelper::selection_changed, this, &Form_races::update_ui);
    connect(races_view, &RacesViewHelper::activated, this, &Form_races::row_activated);
    update_ui();
}

boost::optional<const Race*> Form_races::get_selected_race() const
{
    if (!races_view)
        return boost::none;
    return races_view->get_selected_race();
}

void Form_races::reject() {}

// An athlete page uses the athlete's own nation as its nation target. A selected race sets the
// race target, and also the event target when the page is not an event page. Example: on an
// athlete page, selecting a race makes that race's event the target.
void Form_races::update_ui()
{
    Navigation_targets targets;
    targets.athlete = athlete;
    targets.nation = athlete ? athlete->nation : nation;
    targets.event = event;
    if (const boost::optional<const Race*> race = get_selected_race())
    {
        targets.race = **race;
        if (!event)
            targets.event = (*race)->event;
    }
    // Export is offered when the query returned any race, whatever the selection.
    targets.exportable = !races.empty();
    navigation->set_targets(targets);
}

void Form_races::on_action_select_athlete_triggered()
{
    navigation->open_athlete_races();
}

void Form_races::on_action_select_nation_triggered()
{
    navigation->open_nation_races();
}

void Form_races::on_action_select_event_triggered()
{
    navigation->open_event_races();
}

void Form_races::on_action_athlete_details_triggered()
{
    navigation->show_athlete_details();
}

void Form_races::on_action_race_details_triggered()
{
    navigation->open_race_details();
}

void Form_races::on_action_export_to_xls_triggered()
{
    navigation->export_table();
}

void Form_races::row_activated()
{
    on_action_race_details_triggered();
}
