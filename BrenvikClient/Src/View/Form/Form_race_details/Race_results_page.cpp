/*
 * Shared base of the race results pages. It creates a Page_navigation with six actions and an
 * export callback, and keeps those actions in members for the toolbar. Derived pages supply the
 * selection through get_selected_rows and the exported table through results_view. Update_ui turns
 * the current selection into Navigation_targets: one athlete, a nation shared by every selected
 * row, the race's event, and an athlete list that is kept only when all share one gender.
 */
#include "view/form/form_race_details/Race_results_page.h"

#include "Application/Resources.h"
#include "Application/Service_provider.h"
#include "Application/Translations.h"
#include "View/Base/Table_export.h"
#include "View/Base/Value_formatters.h"
#include "View/Form/Page_navigation.h"
#include "View/Tooltips/Race_tooltips.h"
#include "View/Tooltips/Row_tooltips.h"
#include "View/Tooltips/Tooltip_layout.h"

#include <QAction>
#include <QLabel>
#include <QTableView>

Race_results_page::Race_results_page(QWidget* parent, Page_host* main_form, Service_provider* context,
                                     const Race& race, const Race_details& details)
    : QDialog(parent), main_form(main_form), context(context), race(race), details(details)
{
    using Action = Navigation_action;
    navigation =
        new Page_navigation(this, main_form,
                            {Action::select_athlete, Action::select_nation, Action::select_event,
                             Action::select_athlete_compare, Action::athlete_details, Action::export_to_xls},
                            [this] { export_to_excel(results_view(), this); });
    action_select_athlete = navigation->action(Action::select_athlete);
    action_select_nation = navigation->action(Action::select_nation);
    action_select_event = navigation->action(Action::select_event);
    action_select_athlete_compare = navigation->action(Action::select_athlete_compare);
    action_athlete_details = navigation->action(Action::athlete_details);
    action_export_to_xls = navigation->action(Action::export_to_xls);
}

Race_results_page::~Race_results_page() = default;

// Only a selection of exactly one athlete row gives a target; zero or several give none, and team
// rows are ignored.
void Race_results_page::get_selected_athlete(boost::optional<Person>& athlete) const
{
    std::vector<const Athlete_result*> athletes;
    get_selected_rows(&athletes, nullptr);
    athlete = boost::none;
    if (athletes.size() == 1)
        athlete = athletes.front()->person;
}

// Athlete race nations and team nations are pooled, and a nation is set only when every one shares
// the first one's id. Example: NOR, NOR, SWE gives none, and an empty selection also gives none.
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

// Appends to the caller's vector, which update_ui passes empty. Each athlete is compared with the
// last one added, so any change of gender clears the whole list. Example: W, W, M ends empty.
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

// An empty reject keeps the Escape key from closing the page.
void Race_results_page::reject() {}

void Race_results_page::update_ui()
{
    Navigation_targets targets;
    get_selected_athlete(targets.athlete);
    get_selected_nation(targets.nation);
    get_selected_event(targets.event);
    get_athletes_to_compare(targets.athletes_to_compare);
    // Export is offered whenever the race has any athlete or team result, whatever the selection.
    targets.exportable = !details.athletes.empty() || !details.teams.empty();
    navigation->set_targets(targets);
}

void Race_results_page::on_action_select_athlete_triggered()
{
    navigation->open_athlete_races();
}

void Race_results_page::on_action_select_nation_triggered()
{
    navigation->open_nation_races();
}

void Race_results_page::on_action_select_event_triggered()
{
    navigation->open_event_races();
}

void Race_results_page::on_action_select_athlete_compare_triggered()
{
    navigation->open_compare_athletes();
}

void Race_results_page::on_action_athlete_details_triggered()
{
    navigation->show_athlete_details();
}

void Race_results_page::on_action_export_to_xls_triggered()
{
    navigation->export_table();
}

void Race_results_page::fill_race_header(QLabel* date, QLabel* event, QLabel* distance, QLabel* age_class,
                                         QWidget* place, QLabel* place_flag, QLabel* place_name,
                                         QLabel* competition)
{
    boost::optional<boost::gregorian::date> day;
    // A special time, such as not-a-date-time, leaves day empty, so the date is formatted from
    // none and the weekday tooltip is cleared.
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
    place_name->setText(context->translations->translate("Place_name", race.event.place.name.c_str()));
    competition->setText(translate_name("Competition_name", race.competition.name));
}
