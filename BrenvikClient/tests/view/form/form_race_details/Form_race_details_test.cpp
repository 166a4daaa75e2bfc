/*
 * Tests the race details page. A parameterised suite selects rows by their text, then checks the
 * nation and athletes to compare that the page derives, which toolbar actions are enabled, and
 * which host calls the slots make. Other tests cover a race without results, activation of a row,
 * the header and toolbar with Escape, and the main window's handling of a page that fails to
 * build. Every page is built with the fixture's recording host and program context.
 */
#include "Details_fixture.h"

#include "view/form/form_main/Form_main.h"
#include "view/form/form_race_details/Form_race_details.h"

#include <QAction>
#include <QLabel>
#include <QStackedWidget>
#include <QTest>
#include <QToolBar>

#include <memory>

namespace
{
struct Selection_case
{
    const char* name;
    // A pointer to a race id member of the fixture, resolved with this->*c.race once the fixture
    // exists.
    int Details_fixture::*race;
    std::vector<const char*> rows; // texts shown by the rows to select
    bool athlete;                  // Select Athlete and Athlete Details
    const char* nation;            // the selected nation's code; null: none
    int compared;                  // athletes to compare
};

class Race_details_selection : public Details_fixture, public ::testing::WithParamInterface<Selection_case>
{
};

// Two athletes of one nation give that nation but no single athlete. Two nations give no nation. A
// team row alone gives its nation but nobody to compare. A member of another nation's team clears
// the nation. A mixed relay with both genders selected gives a nation but nobody to compare.
const Selection_case selection_cases[] = {
    {"nothing", &Details_fixture::sprint_id, {}, false, nullptr, 0},
    {"one_athlete", &Details_fixture::sprint_id, {"Alpha"}, true, "NOR", 1},
    {"two_of_one_nation_and_gender", &Details_fixture::sprint_id, {"Alpha", "Bravo"}, false, "NOR", 2},
    {"two_nations", &Details_fixture::sprint_id, {"Alpha", "Charlie"}, false, nullptr, 2},
    {"a_team_row_alone", &Details_fixture::relay_id, {"Team Sweden"}, false, "SWE", 0},
    {"a_team_row_and_a_member", &Details_fixture::relay_id, {"Team Norway", "Nordmann"}, true, "NOR", 1},
    {"a_member_of_another_nations_team",
     &Details_fixture::relay_id,
     {"Team Norway", "Svensson"},
     true,
     nullptr,
     1},
    {"members_of_both_genders", &Details_fixture::mixed_relay_id, {"Woman", "Man"}, false, "NOR", 0},
};
} // namespace

TEST_P(Race_details_selection, enables_the_actions_of_the_selected_targets_and_opens_them)
{
    const Selection_case& c = GetParam();
    // Built without a parent widget, so the page is destroyed when the test returns.
    Form_race_details page(nullptr, &host, program.context(), race(this->*c.race));
    for (const char* text : c.rows)
        select_row_showing(*page.ui.table_race_details, text);

    boost::optional<Nation> nation;
    page.get_selected_nation(nation);
    EXPECT_EQ(nation ? nation->code.toStdString() : std::string(), c.nation ? c.nation : "");
    std::vector<Person> compared;
    page.get_athletes_to_compare(compared);
    EXPECT_EQ(static_cast<int>(compared.size()), c.compared);

    EXPECT_EQ(page.action_select_athlete->isEnabled(), c.athlete);
    EXPECT_EQ(page.action_athlete_details->isEnabled(), c.athlete);
    EXPECT_EQ(page.action_select_nation->isEnabled(), c.nation != nullptr);
    EXPECT_EQ(page.action_select_athlete_compare->isEnabled(), c.compared > 0);
    EXPECT_TRUE(page.action_select_event->isEnabled());
    EXPECT_TRUE(page.action_race_analysis->isEnabled());
    EXPECT_TRUE(page.action_export_to_xls->isEnabled());
    if (c.nation)
    {
        EXPECT_TRUE(page.action_select_nation->toolTip().contains(c.nation));
    }

    // The slots open exactly the targets that exist, whether their actions are enabled or not.
    page.on_action_select_athlete_triggered();
    page.on_action_select_nation_triggered();
    page.on_action_select_athlete_compare_triggered();
    page.on_action_athlete_details_triggered();
    std::vector<std::string> expected;
    if (c.athlete)
        expected.push_back("open_athlete_races");
    if (c.nation)
        expected.push_back("open_nation_races");
    if (c.compared > 0)
        expected.push_back("open_compare_athletes");
    if (c.athlete)
        expected.push_back("show_athlete_details");
    EXPECT_EQ(host.calls, expected);
}

// Each case's name becomes its test name.
INSTANTIATE_TEST_SUITE_P(Cases, Race_details_selection, ::testing::ValuesIn(selection_cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Details_fixture, a_race_without_results_shows_an_empty_table_and_disables_export)
{
    Form_race_details page(nullptr, &host, program.context(), race(empty_id));
    EXPECT_EQ(page.ui.table_race_details->model()->rowCount(), 0);
    EXPECT_FALSE(page.action_export_to_xls->isEnabled());
    EXPECT_TRUE(page.action_select_event->isEnabled());
    EXPECT_TRUE(page.action_race_analysis->isEnabled());
    page.on_action_select_event_triggered();
    page.on_action_race_analysis_triggered();
    EXPECT_EQ(host.calls, (std::vector<std::string>{"open_event_races", "open_race_analysis"}));
}

TEST_F(Details_fixture, activation_opens_the_card_of_the_one_selected_athlete_only)
{
    Form_race_details page(nullptr, &host, program.context(), race(sprint_id));
    QTableView& view = *page.ui.table_race_details;
    select_row_showing(view, "Alpha");
    // The signal is emitted directly. A second activation with two rows selected adds no call, so
    // the count stays 1.
    emit view.activated(view.currentIndex());
    EXPECT_EQ(host.calls, std::vector<std::string>{"show_athlete_details"});
    select_row_showing(view, "Bravo");
    emit view.activated(view.currentIndex());
    EXPECT_EQ(host.calls.size(), 1u);
}

TEST_F(Details_fixture, header_toolbar_and_escape)
{
    Form_race_details page(nullptr, &host, program.context(), race(sprint_id));
    EXPECT_EQ(page.ui.label_event->text(), "Oslo World Cup");
    EXPECT_EQ(page.ui.label_place_name->text(), "Holmenkollen");
    EXPECT_EQ(page.ui.label_competition->text(), "Sprint");
    EXPECT_FALSE(page.ui.label_date->text().isEmpty());
    EXPECT_EQ(page.ui.label_date->toolTip(), "Friday"); // 10 January 2014
    EXPECT_EQ(page.ui.widget_place->toolTip(), "Norway");

    const QList<QAction*> actions = page.findChild<QToolBar*>()->actions();
    QStringList names;
    for (const QAction* action : actions)
        names << (action->isSeparator() ? QString("|") : action->objectName());
    // The first two actions have empty object names, so the joined text starts with two spaces
    // before the first "|".
    EXPECT_EQ(names.join(' '),
              "  | action_select_athlete action_select_nation action_select_event "
              "action_select_athlete_compare | action_athlete_details action_race_analysis | "
              "action_export_to_xls");
    EXPECT_EQ(actions[0], host.action_back);
    EXPECT_EQ(actions[1], host.action_forward);

    page.show();
    // Escape must not close or hide the page.
    QTest::keyClick(&page, Qt::Key_Escape);
    EXPECT_TRUE(page.isVisible());
}

TEST_F(Details_fixture, the_main_window_shows_the_page_or_the_error_and_pushes_nothing)
{
    Form_main window(program.context());
    window.open_race_details(race(relay_id));
    ASSERT_EQ(window.page_count(), 1);
    EXPECT_NE(qobject_cast<Form_race_details*>(window.current_page()), nullptr);

    // The race is read before its table is dropped, because reading it afterwards could fail.
    const Race relay = race(relay_id);
    program.database.execute("DROP TABLE Race_loop");
    // Building the page now fails: the window keeps its single page and records one error.
    window.open_race_details(relay);
    EXPECT_EQ(window.page_count(), 1);
    EXPECT_EQ(errors.size(), 1);
}
