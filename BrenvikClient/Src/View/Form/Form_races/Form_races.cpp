#include "view/form/form_races/Form_races.h"

#include "Application/Data_source.h"
#include "Application/Service_provider.h"
#include "View/Base/Table_export.h"
#include "View/Base/Toolbar_actions.h"
#include "View/Form/Slot_guard.h"
#include "View/Race_tables/RacesViewHelper.h"
#include "View/Tooltips/Action_tooltips.h"
#include "view/form/Page_host.h"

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
    if (races_view)
        disconnect(races_view, nullptr, this, nullptr);
}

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
    action_select_athlete = create_select_athlete_action(this);
    action_select_nation = create_select_nation_action(this);
    action_select_event = create_select_event_action(this);
    action_athlete_details = create_athlete_details_action(this);
    action_race_details = create_race_details_action(this);
    action_export_to_xls = create_export_to_xls_action(this);
    ui.setupUi(this);
    create_toolbar(ui.widget_toolbar,
                   {main_form->action_back, main_form->action_forward, create_separator_action(this),
                    action_select_athlete, action_select_nation, action_select_event,
                    create_separator_action(this), action_athlete_details, action_race_details,
                    create_separator_action(this), action_export_to_xls});
}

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
// lists costs several times the query; the columns are fitted to the first rows in their order, a few
// screens' worth.
constexpr int fitted_rows = 100;

void Form_races::set_up_table()
{
    ui.table_races->horizontalHeader()->setResizeContentsPrecision(fitted_rows);
    races_view = new RacesViewHelper(this, context, &races, ui.table_races, &statistics.ranks);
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

void Form_races::update_ui()
{
    const boost::optional<const Race*> race = get_selected_race();
    const boost::optional<Nation> page_nation = athlete ? athlete->nation : nation;
    boost::optional<Event> target_event = event;
    if (!target_event && race)
        target_event = (*race)->event;

    action_select_athlete->setEnabled(athlete.is_initialized());
    action_select_athlete->setToolTip(select_athlete_tooltip(athlete));
    action_select_nation->setEnabled(page_nation.is_initialized());
    action_select_nation->setToolTip(select_nation_tooltip(page_nation));
    action_select_event->setEnabled(target_event.is_initialized());
    action_select_event->setToolTip(select_event_tooltip(target_event));
    action_athlete_details->setEnabled(athlete.is_initialized());
    action_athlete_details->setToolTip(athlete_details_tooltip(athlete));
    action_race_details->setEnabled(race.is_initialized());
    action_race_details->setToolTip(race_details_tooltip());
    action_export_to_xls->setEnabled(!races.empty());
}

void Form_races::on_action_select_athlete_triggered()
{
    guard_slot(this,
               [&]
               {
                   if (athlete)
                       main_form->open_athlete_races(athlete);
               });
}

void Form_races::on_action_select_nation_triggered()
{
    guard_slot(this,
               [&]
               {
                   if (athlete)
                       main_form->open_nation_races(athlete->nation);
                   else if (nation)
                       main_form->open_nation_races(nation);
               });
}

void Form_races::on_action_select_event_triggered()
{
    guard_slot(this,
               [&]
               {
                   if (event)
                   {
                       main_form->open_event_races(event);
                       return;
                   }
                   if (const boost::optional<const Race*> race = get_selected_race())
                       main_form->open_event_races((*race)->event);
               });
}

void Form_races::on_action_athlete_details_triggered()
{
    guard_slot(this,
               [&]
               {
                   if (athlete)
                       main_form->show_athlete_details(*athlete);
               });
}

void Form_races::on_action_race_details_triggered()
{
    guard_slot(this,
               [&]
               {
                   if (const boost::optional<const Race*> race = get_selected_race())
                       main_form->open_race_details(**race);
               });
}

void Form_races::on_action_export_to_xls_triggered()
{
    guard_slot(this, [&] { export_to_excel(ui.table_races, this); });
}

void Form_races::row_activated()
{
    on_action_race_details_triggered();
}
