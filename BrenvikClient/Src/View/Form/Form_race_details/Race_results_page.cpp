#include "view/form/form_race_details/Race_results_page.h"

#include "Application/Application.h"
#include "Application/Resources.h"
#include "Application/Service_provider.h"
#include "View/Base/Table_export.h"
#include "View/Base/Toolbar_actions.h"
#include "View/Base/Value_formatters.h"
#include "View/Form/Slot_guard.h"
#include "View/Tooltips/Action_tooltips.h"
#include "View/Tooltips/Race_tooltips.h"
#include "View/Tooltips/Row_tooltips.h"
#include "View/Tooltips/Tooltip_layout.h"
#include "view/form/Page_host.h"

#include <QAction>
#include <QLabel>
#include <QTableView>

Race_results_page::Race_results_page(QWidget* parent, Page_host* main_form, Service_provider* context,
                                     const Race& race, const Race_details& details)
    : QDialog(parent), action_select_athlete(create_select_athlete_action(this)),
      action_select_nation(create_select_nation_action(this)),
      action_select_event(create_select_event_action(this)),
      action_select_athlete_compare(create_select_athlete_compare_action(this)),
      action_athlete_details(create_athlete_details_action(this)),
      action_export_to_xls(create_export_to_xls_action(this)), main_form(main_form), context(context),
      race(race), details(details)
{
}

Race_results_page::~Race_results_page() = default;

void Race_results_page::get_selected_athlete(boost::optional<Person>& athlete) const
{
    std::vector<const Athlete_result*> athletes;
    get_selected_rows(&athletes, nullptr);
    athlete = boost::none;
    if (athletes.size() == 1)
        athlete = athletes.front()->person;
}

void Race_results_page::get_selected_nation(boost::optional<Nation>& nation) const
{
    std::vector<const Athlete_result*> athletes;
    std::vector<const Team_result*> teams;
    get_selected_rows(&athletes, &teams);
    std::vector<const Nation*> nations;
    for (const Athlete_result* athlete : athletes)
        nations.push_back(&athlete->race_nation);
    for (const Team_result* team : teams)
        nations.push_back(&team->team.nation);
    nation = boost::none;
    for (const Nation* candidate : nations)
        if (candidate->id != nations.front()->id)
            return;
    if (!nations.empty())
        nation = *nations.front();
}

void Race_results_page::get_selected_event(boost::optional<Event>& event) const
{
    event = race.event;
}

void Race_results_page::get_athletes_to_compare(std::vector<Person>& athletes) const
{
    std::vector<const Athlete_result*> selected;
    get_selected_rows(&selected, nullptr);
    for (const Athlete_result* athlete : selected)
    {
        if (!athletes.empty() && athletes.back().gender.id != athlete->person.gender.id)
        {
            athletes.clear();
            return;
        }
        athletes.push_back(athlete->person);
    }
}

void Race_results_page::reject() {}

void Race_results_page::update_ui()
{
    guard_slot(this,
               [&]
               {
                   boost::optional<Person> athlete;
                   boost::optional<Nation> nation;
                   boost::optional<Event> event;
                   std::vector<Person> athletes;
                   get_selected_athlete(athlete);
                   get_selected_nation(nation);
                   get_selected_event(event);
                   get_athletes_to_compare(athletes);

                   action_select_athlete->setEnabled(athlete.has_value());
                   action_select_athlete->setToolTip(select_athlete_tooltip(athlete));
                   action_select_nation->setEnabled(nation.has_value());
                   action_select_nation->setToolTip(select_nation_tooltip(nation));
                   action_select_event->setEnabled(event.has_value());
                   action_select_event->setToolTip(select_event_tooltip(event));
                   action_athlete_details->setEnabled(athlete.has_value());
                   action_athlete_details->setToolTip(athlete_details_tooltip(athlete));
                   action_select_athlete_compare->setEnabled(!athletes.empty());
                   action_select_athlete_compare->setToolTip(select_athlete_compare_tooltip(athletes));
                   action_export_to_xls->setEnabled(!details.athletes.empty() || !details.teams.empty());
               });
}

void Race_results_page::on_action_select_athlete_triggered()
{
    guard_slot(this,
               [&]
               {
                   boost::optional<Person> athlete;
                   get_selected_athlete(athlete);
                   if (athlete)
                       main_form->open_athlete_races(athlete);
               });
}

void Race_results_page::on_action_select_nation_triggered()
{
    guard_slot(this,
               [&]
               {
                   boost::optional<Nation> nation;
                   get_selected_nation(nation);
                   if (nation)
                       main_form->open_nation_races(nation);
               });
}

void Race_results_page::on_action_select_event_triggered()
{
    guard_slot(this,
               [&]
               {
                   boost::optional<Event> event;
                   get_selected_event(event);
                   main_form->open_event_races(event);
               });
}

void Race_results_page::on_action_select_athlete_compare_triggered()
{
    guard_slot(this,
               [&]
               {
                   std::vector<Person> athletes;
                   get_athletes_to_compare(athletes);
                   if (!athletes.empty())
                       main_form->open_compare_athletes(athletes);
               });
}

void Race_results_page::on_action_athlete_details_triggered()
{
    guard_slot(this,
               [&]
               {
                   boost::optional<Person> athlete;
                   get_selected_athlete(athlete);
                   if (athlete)
                       main_form->show_athlete_details(*athlete);
               });
}

void Race_results_page::on_action_export_to_xls_triggered()
{
    guard_slot(this, [&] { export_to_excel(results_view(), this); });
}

void Race_results_page::fill_race_header(QLabel* date, QLabel* event, QLabel* distance, QLabel* age_class,
                                         QWidget* place, QLabel* place_flag, QLabel* place_name,
                                         QLabel* competition)
{
    boost::optional<boost::gregorian::date> day;
    if (!race.date_time.is_special())
        day = race.date_time.date();
    date->setText(format_date(day));
    date->setToolTip(day ? weekday_name(to_qdate(*day)) : QString());
    event->setText(translate_name("Event_name", race.event.name));
    distance->setText(translate_name("Distance_name", race.distance.name));
    age_class->setText(translate_name("Age_class_name", race.age_class.name));
    place->setToolTip(nation_name(race.event.place.nation));
    place_flag->setPixmap(context->resources->flag_icon(race.event.place.nation.code)
                              .pixmap(32, 32, QIcon::Normal, QIcon::Off));
    place_name->setText(Application::instance()->translate("Place_name", race.event.place.name.c_str()));
    competition->setText(translate_name("Competition_name", race.competition.name));
}
