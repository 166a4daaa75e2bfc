#pragma once

#include "Form_races/ui_Form_races.h"
#include "Form_races/ui_Form_widget_athlete_races_board.h"
#include "Form_races/ui_Form_widget_athlete_races_header.h"
#include "Form_races/ui_Form_widget_custom_races_board.h"
#include "Form_races/ui_Form_widget_custom_races_header.h"
#include "Form_races/ui_Form_widget_event_races_board.h"
#include "Form_races/ui_Form_widget_event_races_header.h"
#include "Form_races/ui_Form_widget_nation_races_board.h"
#include "Form_races/ui_Form_widget_nation_races_header.h"
#include "View/Form/Form_races/Race_list_board.h"

#include <BrenvikLib/Record_types.h>
#include <BrenvikLib/Statistics_records.h>

#include <boost/optional.hpp>

#include <QDialog>

#include <vector>

class Page_host;
class Page_navigation;
class QAction;
class RacesViewHelper;
struct Service_provider;

// The page of a race list: the races of an athlete, a nation, an event or of a filter alone, with
// a header naming whose races they are, the table and a board of rank counts (and, for an
// athlete, shooting percentages). Each constructor runs its query once and builds the whole page;
// a database error leaves the constructor and no page exists. Navigation goes through the host's
// openers. Neither pointer is owned; both must outlive the page. The table's items point into
// `races`, which is never changed after the table is built.
class Form_races : public QDialog
{
    Q_OBJECT

public:
    Form_races(QWidget* parent, Page_host* main_form, Service_provider* context, const Person& athlete,
               const Race_filter& filter);
    Form_races(QWidget* parent, Page_host* main_form, Service_provider* context, const Nation& nation,
               const Race_filter& filter);
    Form_races(QWidget* parent, Page_host* main_form, Service_provider* context, const Event& event,
               const Race_filter& filter);
    Form_races(QWidget* parent, Page_host* main_form, Service_provider* context, const Race_filter& filter);
    ~Form_races() override;

    // The race of the selected row; empty when none is selected.
    boost::optional<const Race*> get_selected_race() const;
    // The kind, read from which of athlete, nation and event is set.
    Race_list_kind kind() const;

private slots:
    // Escape never closes a page.
    void reject() override;
    // Hands the page's targets to the navigation: the page's athlete, the nation of the page or of
    // its athlete, the page's event or else the selected race's, the selected race.
    void update_ui();
    void on_action_select_athlete_triggered();
    void on_action_select_nation_triggered();
    void on_action_select_event_triggered();
    void on_action_athlete_details_triggered();
    void on_action_race_details_triggered();
    void on_action_export_to_xls_triggered();
    // A row activated (double-click or Enter): the selected race's details.
    void row_activated();

public:
    QAction* action_select_athlete = nullptr;
    QAction* action_select_nation = nullptr;
    QAction* action_select_event = nullptr;
    QAction* action_athlete_details = nullptr;
    QAction* action_race_details = nullptr;
    QAction* action_export_to_xls = nullptr;
    Ui::Form_races ui;
    Ui::Form_widget_athlete_races_header ui_athlete_header;
    Ui::Form_widget_nation_races_header ui_nation_header;
    Ui::Form_widget_event_races_header ui_event_header;
    Ui::Form_widget_custom_races_header ui_custom_header;
    Ui::Form_widget_athlete_races_board ui_athlete_board;
    Ui::Form_widget_nation_races_board ui_nation_board;
    Ui::Form_widget_event_races_board ui_event_board;
    Ui::Form_widget_custom_races_board ui_custom_board;
    Page_host* main_form;
    Service_provider* context;
    Race_filter filter;
    boost::optional<Person> athlete;
    boost::optional<Nation> nation;
    boost::optional<Event> event;
    std::vector<Race> races;
    Races_statistics statistics;
    RacesViewHelper* races_view = nullptr;
    Page_navigation* navigation = nullptr; // the actions above; a child of the page

private:
    // Everything after the members are set: actions, layout, query, header, board and table.
    void build();
    void set_up_actions();
    void run_query();
    void set_up_header();
    void set_up_board(const std::vector<Competition>& competitions);
    void set_up_table();
};
