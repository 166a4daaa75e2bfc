#pragma once

#include "view/form/form_race_details/Race_results_page.h"

#include "Form_race_analysis/ui_Form_race_analysis.h"

class QActionGroup;
class RaceAnalysisViewHelper;

// The page of one race analysed loop by loop: the race header, the toolbar with the choice of the
// loop whose columns the table shows (Loop 1 .. Loop n, Total, All) and the analysis table. The
// page completes its own copy of the details given, so the race details page's records stay as
// they were; Kovra::SQLite::Error leaves the constructor and no page is made. main_form and
// context are not owned and must outlive the page.
class Form_race_analysis : public Race_results_page
{
    Q_OBJECT

public:
    // details: the details of race as get_race_details_impl filled them (the race details page's).
    Form_race_analysis(QWidget* parent, Page_host* main_form, Service_provider* context, const Race& race,
                       const Race_details& details);
    ~Form_race_analysis() override;

public slots:
    void on_action_chart_triggered();

public:
    // Connected explicitly to loop_group (a plain member, so that the layout's wiring by name
    // does not look for an object named after it): scrolls the table to its left end and shows
    // the columns of the action's loop (its data; 0 when the data is not a number).
    void on_action_group_select_loop_triggered(QAction* action);

protected:
    void get_selected_rows(std::vector<const Athlete_result*>* athletes,
                           std::vector<const Team_result*>* teams) const override;
    QTableView* results_view() const override;

public:
    QAction* action_chart;
    QActionGroup* loop_group; // exclusive; Total is checked at first
    Ui::Form_race_analysis ui;
    RaceAnalysisViewHelper* table_manager = nullptr; // a child of the page

private:
    // Makes the checkable loop action of loop (-1 All, 0 Total, n Loop n) in loop_group.
    QAction* add_loop_action(int loop);
};
