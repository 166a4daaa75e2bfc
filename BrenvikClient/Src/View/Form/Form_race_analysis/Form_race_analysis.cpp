/*
 * A race-analysis page. It loads the race's analysis into this->details, builds a toolbar of
 * navigation, selection, loop, chart and export actions, and hands the table to a
 * RaceAnalysisViewHelper. The loop actions form one exclusive group, and the data of the checked
 * action is the filter given to the helper's impl. Picking another loop scrolls the table back to
 * its left edge first. The chart action opens a modal chart dialog on the same race and details.
 */
#include "view/form/form_race_analysis/Form_race_analysis.h"

#include "Application/Data_source.h"
#include "Application/Service_provider.h"
#include "View/Base/Toolbar_actions.h"
#include "View/Form/Page_navigation.h"
#include "View/Form/Slot_guard.h"
#include "View/Race_tables/RaceAnalysisViewHelper.h"
#include "view/form/Page_host.h"
#include "view/form/form_race_analysis_chart/Form_race_analysis_chart.h"

#include <BrenvikLib/Race_analysis.h>

#include <QAction>
#include <QActionGroup>
#include <QScrollBar>

namespace
{
// Reads the action's data as the loop filter. No action gives 0, the same as the data of the total
// action.
int loop_filter(const QAction* action)
{
    return action ? action->data().toInt() : 0;
}
} // namespace

Form_race_analysis::Form_race_analysis(QWidget* parent, Page_host* main_form, Service_provider* context,
                                       const Race& race, const Race_details& details)
    : Race_results_page(parent, main_form, context, race, details)
{
    // Must run before the loop actions are made, because their number comes from
    // details.shooting_position_ids.
    get_race_analysis_impl(context->data_source->database, race.id, &this->details);
    action_chart = create_chart_action(this);
    ui.setupUi(this);

    QList<QAction*> toolbar = navigation->host_actions();
    toolbar << create_separator_action(this) << action_select_athlete << action_select_nation
            << action_select_event << action_select_athlete_compare << create_separator_action(this)
            << action_athlete_details << create_separator_action(this);
    loop_group = new QActionGroup(this);
    loop_group->setExclusive(true);
    const int loops = static_cast<int>(this->details.shooting_position_ids.size());
    // One action per shooting position, numbered from 1, then 0 (checked) and -1. For example,
    // four positions give the actions 1, 2, 3, 4, 0, -1.
    for (int loop = 1; loop <= loops; ++loop)
        toolbar << add_loop_action(loop);
    QAction* total = add_loop_action(0);
    total->setChecked(true);
    toolbar << total << add_loop_action(-1);
    toolbar << create_separator_action(this) << action_chart << create_separator_action(this)
            << action_export_to_xls;
    create_toolbar(ui.widget_toolbar, toolbar);

    fill_race_header(ui);
    table_manager =
        new RaceAnalysisViewHelper(this, context, this->race, &this->details, ui.table_race_analysis);
    // The filter starts at 0, because the total action was checked above.
    table_manager->impl->set_loop_filter(loop_filter(loop_group->checkedAction()));
    connect(table_manager, &RaceAnalysisViewHelper::selection_changed, this, &Form_race_analysis::update_ui);
    connect(table_manager, &RaceAnalysisViewHelper::activated, this,
            &Form_race_analysis::on_action_athlete_details_triggered);
    connect(loop_group, &QActionGroup::triggered, this,
            &Form_race_analysis::on_action_group_select_loop_triggered);
    update_ui();
}

Form_race_analysis::~Form_race_analysis() = default;

void Form_race_analysis::on_action_chart_triggered()
{
    guard_slot(this,
               [&]
               {
                   // The dialog runs modally on this page's race and details, and the slot returns
                   // only after it closes.
                   Form_race_analysis_chart chart(this, main_form, context, race, details);
                   chart.exec();
               });
}

void Form_race_analysis::on_action_group_select_loop_triggered(QAction* action)
{
    guard_slot(this,
               [&]
               {
                   // The scroll bar goes back to its minimum before the filter changes the
                   // columns.
                   QScrollBar* bar = ui.table_race_analysis->horizontalScrollBar();
                   bar->setValue(bar->minimum());
                   table_manager->impl->set_loop_filter(loop_filter(action));
               });
}

void Form_race_analysis::get_selected_rows(std::vector<const Athlete_result*>* athletes,
                                           std::vector<const Team_result*>* teams) const
{
    selected_rows_of(table_manager, athletes, teams);
}

QTableView* Form_race_analysis::results_view() const
{
    return ui.table_race_analysis;
}

// Each loop action is checkable, carries its loop number as data and joins the exclusive group, so
// exactly one loop is checked at a time.
QAction* Form_race_analysis::add_loop_action(int loop)
{
    QAction* action = create_loop_action(loop, this);
    action->setCheckable(true);
    action->setData(loop);
    loop_group->addAction(action);
    return action;
}
