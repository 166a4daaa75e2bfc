#pragma once

#include "view/form/form_race_details/Race_results_page.h"

#include "Form_race_details/ui_Form_race_details.h"

class RaceDetailsViewHelper;

// The page of one race's result list: the race header, the toolbar and the results table (team
// rows with their members in a team race, else one row per athlete). The details are read once,
// by the constructor; Kovra::SQLite::Error leaves it and no page is made. main_form and context
// are not owned and must outlive the page.
class Form_race_details : public Race_results_page
{
    Q_OBJECT

public:
    Form_race_details(QWidget* parent, Page_host* main_form, Service_provider* context, const Race& race);
    ~Form_race_details() override;

public slots:
    // The race analysis page of this race, through the main window.
    void on_action_race_analysis_triggered();

protected:
    void get_selected_rows(std::vector<const Athlete_result*>* athletes,
                           std::vector<const Team_result*>* teams) const override;
    QTableView* results_view() const override;

public:
    QAction* action_race_analysis;
    Ui::Form_race_details ui;
    RaceDetailsViewHelper* table_manager = nullptr; // a child of the page
};
