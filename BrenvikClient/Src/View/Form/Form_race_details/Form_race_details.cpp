/*
 * Shows the full results of one race. The constructor loads the race details from the database
 * before the table helper is given a pointer to them, then builds a toolbar from the host's
 * actions, the shared navigation actions and a race analysis action. RaceDetailsViewHelper runs
 * the table: its selection changes call update_ui, which refreshes the navigation targets, and
 * activating a row opens athlete details. Get_selected_rows lets the shared page logic read the
 * selection through the helper.
 */
#include "view/form/form_race_details/Form_race_details.h"

#include "Application/Data_source.h"
#include "Application/Service_provider.h"
#include "View/Base/Toolbar_actions.h"
#include "View/Form/Page_navigation.h"
#include "View/Form/Slot_guard.h"
#include "View/Race_tables/RaceDetailsViewHelper.h"
#include "view/form/Page_host.h"

#include <QAction>

Form_race_details::Form_race_details(QWidget* parent, Page_host* main_form, Service_provider* context,
                                     const Race& race)
    : Race_results_page(parent, main_form, context, race)
{
    // Details must be filled before RaceDetailsViewHelper is built, because the helper keeps a
    // pointer to them.
    get_race_details_impl(context->data_source->database, race.id, &details);
    action_race_analysis = create_race_analysis_action(this);
    ui.setupUi(this);
    create_toolbar(ui.widget_toolbar, navigation->host_actions()
                                          << create_separator_action(this) << action_select_athlete
                                          << action_select_nation << action_select_event
                                          << action_select_athlete_compare << create_separator_action(this)
                                          << action_athlete_details << action_race_analysis
                                          << create_separator_action(this) << action_export_to_xls);
    fill_race_header(ui);
    table_manager = new RaceDetailsViewHelper(this, context, this->race, &details, ui.table_race_details);
    connect(table_manager, &RaceDetailsViewHelper::selection_changed, this, &Form_race_details::update_ui);
    connect(table_manager, &RaceDetailsViewHelper::activated, this,
            &Form_race_details::on_action_athlete_details_triggered);
    // Sets the toolbar's targets for the empty initial selection.
    update_ui();
}

Form_race_details::~Form_race_details() = default;

void Form_race_details::on_action_race_analysis_triggered()
{
    // Hands the race and its loaded details to the host, which opens the analysis chart.
    guard_slot(this, [&] { main_form->open_race_analysis(race, details); });
}

void Form_race_details::get_selected_rows(std::vector<const Athlete_result*>* athletes,
                                          std::vector<const Team_result*>* teams) const
{
    // Either vector pointer may be null; get_selected_athlete passes nullptr for teams.
    selected_rows_of(table_manager, athletes, teams);
}

QTableView* Form_race_details::results_view() const
{
    return ui.table_race_details;
}
