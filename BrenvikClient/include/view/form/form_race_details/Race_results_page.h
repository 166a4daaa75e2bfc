#pragma once

#include <BrenvikLib/Race_details.h>
#include <BrenvikLib/Record_types.h>

#include <boost/optional.hpp>

#include <QDialog>

#include <vector>

class Page_host;
class Page_navigation;
class QAction;
class QLabel;
class QTableView;
struct Service_provider;

// The part of a page that shows the results of one race (the race details and the race analysis
// pages): the race and its details, the navigation actions that lead from the selected rows to
// other pages, and the race header. The selection is read afresh from the page's table each time.
// main_form and context are not owned and must outlive the page.
class Race_results_page : public QDialog
{
    Q_OBJECT

public:
    ~Race_results_page() override;

    // The Person of the one selected athlete row; empty for none or several (team rows do not
    // count).
    void get_selected_athlete(boost::optional<Person>& athlete) const;
    // The nation shared by every selected row (an athlete row's race nation, a team row's team
    // nation); empty without a selected row or when two of them differ.
    void get_selected_nation(boost::optional<Nation>& nation) const;
    // The race's event, always.
    void get_selected_event(boost::optional<Event>& event) const;
    // Appends the Person of every selected athlete row, or nothing when their genders differ.
    void get_athletes_to_compare(std::vector<Person>& athletes) const;

public slots:
    // Escape never hides or closes a page.
    void reject() override;
    // Hands the targets of the selected rows to the navigation: the one selected athlete, the
    // nation they share, the race's event, the athletes to compare; exportable when the race has
    // result rows.
    void update_ui();

    void on_action_select_athlete_triggered();
    void on_action_select_nation_triggered();
    void on_action_select_event_triggered();
    void on_action_select_athlete_compare_triggered();
    void on_action_athlete_details_triggered();
    void on_action_export_to_xls_triggered();

protected:
    // Makes the navigation with its actions, children of the page, before the page's layout is set
    // up; keeps copies of the race and of the details given (none: the page fills them itself).
    Race_results_page(QWidget* parent, Page_host* main_form, Service_provider* context, const Race& race,
                      const Race_details& details = Race_details());

    // Appends the records of the selected rows of the page's table (pointers into details): every
    // selected athlete row (in a team race the member rows) and every selected team row.
    virtual void get_selected_rows(std::vector<const Athlete_result*>* athletes,
                                   std::vector<const Team_result*>* teams) const = 0;
    // The table that Export sends to the spreadsheet.
    virtual QTableView* results_view() const = 0;

    // get_selected_rows through the page's table manager; nothing before the manager exists.
    template <typename Manager>
    static void selected_rows_of(const Manager* manager, std::vector<const Athlete_result*>* athletes,
                                 std::vector<const Team_result*>* teams)
    {
        if (!manager)
            return;
        if (athletes)
            manager->impl->get_selected_athletes(athletes);
        if (teams)
            manager->impl->get_selected_teams(teams);
    }

    // Fills the header labels of the page's layout from the race.
    template <typename Ui> void fill_race_header(Ui& ui)
    {
        fill_race_header(ui.label_date, ui.label_event, ui.label_distance, ui.label_age_class,
                         ui.widget_place, ui.label_place_flag, ui.label_place_name, ui.label_competition);
    }
    void fill_race_header(QLabel* date, QLabel* event, QLabel* distance, QLabel* age_class, QWidget* place,
                          QLabel* place_flag, QLabel* place_name, QLabel* competition);

public:
    QAction* action_select_athlete;
    QAction* action_select_nation;
    QAction* action_select_event;
    QAction* action_select_athlete_compare;
    QAction* action_athlete_details;
    QAction* action_export_to_xls;
    Page_navigation* navigation; // the actions above; a child of the page
    Page_host* main_form;
    Service_provider* context;
    Race race;
    Race_details details;
};
