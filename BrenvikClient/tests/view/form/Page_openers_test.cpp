/*
 * Opens each real page over a test database with a host whose every opener throws. Each test
 * selects a row or cell so that the page's navigation actions are enabled, triggers them, and
 * checks that no exception leaves an action and that each error was shown over that page, in
 * trigger order. The fixture builds the database and its results, loads races and race details
 * from it, selects rows by shown text and records the errors shown.
 */
#include "Program_context.h"
#include "Recording_host.h"
#include "Results_fixture.h"

#include "Slot_errors.h"
#include "View/Cells/Cell_items.h"
#include "view/form/form_compare_athletes/Form_compare_athletes.h"
#include "view/form/form_overview/Form_overview.h"
#include "view/form/form_race_analysis/Form_race_analysis.h"
#include "view/form/form_race_details/Form_race_details.h"
#include "view/form/form_races/Form_races.h"

#include <Brenvik/Testing/Message_capture.h>

#include <BrenvikLib/Ids.h>
#include <BrenvikLib/Race_details.h>
#include <BrenvikLib/Race_queries.h>

#include <QAction>
#include <QItemSelectionModel>
#include <QStandardItemModel>
#include <QStringList>
#include <QTableView>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

// A main window whose every opener fails.
class Failing_host : public Recording_host
{
public:
    // Each override ignores its target and only throws.
    void open_athlete_races(const boost::optional<Person>&) override { fail("open_athlete_races"); }
    void open_nation_races(const boost::optional<Nation>&) override { fail("open_nation_races"); }
    void open_event_races(const boost::optional<Event>&) override { fail("open_event_races"); }
    void open_compare_athletes(const std::vector<Person>&) override { fail("open_compare_athletes"); }
    void show_athlete_details(const Person&) override { fail("show_athlete_details"); }
    void open_race_details(const Race&) override { fail("open_race_details"); }
    void open_race_analysis(const Race&, const Race_details&) override { fail("open_race_analysis"); }

private:
    // The message is the opener's name plus " failed", which expect_shown_over rebuilds for its
    // comparison.
    [[noreturn]] static void fail(const std::string& opener) { throw std::runtime_error(opener + " failed"); }
};

class Page_openers : public ::testing::Test
{
protected:
    // Anna is Norwegian and Lena German, both women, with the ids the results fixture gives them.
    Person anna() const { return athlete(results.anna, "Anna", "Berg"); }
    Person lena() const { return athlete(results.lena, "Lena", "Vogt"); }

    Race race(int id)
    {
        std::vector<Race> races;
        Races_statistics statistics;
        // Loads every race under a default filter and returns the one with the id; a missing id
        // throws logic_error, which fails the test.
        get_custom_races_impl(program.database.database(), Race_filter(), &races, &statistics);
        for (const Race& race : races)
            if (race.id == id)
                return race;
        throw std::logic_error("no such race");
    }

    Race_details details(int race_id)
    {
        Race_details details;
        // Details are read straight from the database for the given race.
        get_race_details_impl(program.database.database(), race_id, &details);
        return details;
    }

    // Selects the first row of the view that shows the text and makes its cell in column current.
    static void select_row_showing(QTableView& view, const QString& text, int column = 0)
    {
        // The text may sit in any column; the cell made current is in column of that row, and
        // ClearAndSelect with Rows selects that whole row alone.
        const QAbstractItemModel& model = *view.model();
        for (int row = 0; row < model.rowCount(); ++row)
            for (int shown_column = 0; shown_column < model.columnCount(); ++shown_column)
                if (model.index(row, shown_column).data().toString() == text)
                {
                    view.selectionModel()->setCurrentIndex(model.index(row, column),
                                                           QItemSelectionModel::ClearAndSelect |
                                                               QItemSelectionModel::Rows);
                    return;
                }
        // FAIL() returns only from this helper, so the test goes on and fails later at its own
        // checks.
        FAIL() << "no row shows " << text.toStdString();
    }

    // The first race column of a table whose source model marks its races in column_race_role.
    static int first_race_column(const QAbstractItemModel& model)
    {
        // Returns the first column whose header carries a Race pointer under column_race_role, or
        // -1 when none does.
        for (int column = 0; column < model.columnCount(); ++column)
            if (qvariant_cast<const Race*>(model.headerData(column, Qt::Horizontal, column_race_role)))
                return column;
        return -1;
    }

    // Triggers the page's actions of these names; what reaches the presenter is recorded.
    void trigger(QWidget& page, std::initializer_list<const char*> actions)
    {
        for (const char* name : actions)
        {
            // findChild searches all of the page's descendants by object name.
            QAction* action = page.findChild<QAction*>(name);
            // ASSERT returns only from trigger, which skips the remaining actions.
            ASSERT_NE(action, nullptr) << name;
            EXPECT_TRUE(action->isEnabled()) << name;
            // The page must catch the host's exception itself; trigger() must not throw.
            EXPECT_NO_THROW(action->trigger()) << name;
        }
    }

    void expect_shown_over(const QWidget& page, const QStringList& openers)
    {
        QStringList texts;
        for (const QString& opener : openers)
            texts << opener + " failed";
        EXPECT_EQ(errors.shown, texts);
        // shown_over holds non-const pointers, so the page is cast for the comparison; one entry
        // is expected per opener.
        EXPECT_EQ(errors.shown_over, std::vector<QWidget*>(openers.size(), const_cast<QWidget*>(&page)));
    }

    Brenvik::Testing::Message_capture messages;
    Program_context program;
    // Declared after program, so it is built only once program.database exists.
    Results_fixture results{program.database};
    Failing_host host;
    Slot_errors errors;

private:
    Person athlete(int id, const char* given, const char* family) const
    {
        Person person;
        person.id = id;
        person.given_name = given;
        person.family_name = family;
        person.gender.id = BrenvikLib::Gender_id::women;
        // Any id other than Anna's gets Germany.
        person.nation.id = id == results.anna ? results.norway : results.germany;
        person.nation.code = id == results.anna ? "NOR" : "GER";
        return person;
    }
};

// The object names the pages give their actions; the race analysis action's name is written where
// it is used.
const char* const select_athlete = "action_select_athlete";
const char* const select_nation = "action_select_nation";
const char* const select_event = "action_select_event";
const char* const select_athlete_compare = "action_select_athlete_compare";
const char* const athlete_details = "action_athlete_details";
const char* const race_details = "action_race_details";

// From every page, each opener that the page reaches fails: the error is shown over the page and
// goes no further.

TEST_F(Page_openers, a_failing_opener_of_the_race_list_is_shown_over_it)
{
    // Row 0 of Anna's races is selected; the race list has no comparison action to trigger.
    Form_races page(nullptr, &host, program.context(), anna(), Race_filter());
    page.ui.table_races->selectRow(0);

    trigger(page, {select_athlete, select_nation, select_event, athlete_details, race_details});
    expect_shown_over(page, {"open_athlete_races", "open_nation_races", "open_event_races",
                             "show_athlete_details", "open_race_details"});
}

TEST_F(Page_openers, a_failing_opener_of_the_race_details_is_shown_over_them)
{
    Form_race_details page(nullptr, &host, program.context(), race(results.sprint));
    select_row_showing(*page.ui.table_race_details, "Berg");

    // On the race details page the last action opens the race analysis, not race details.
    trigger(page, {select_athlete, select_nation, select_event, select_athlete_compare, athlete_details,
                   "action_race_analysis"});
    expect_shown_over(page, {"open_athlete_races", "open_nation_races", "open_event_races",
                             "open_compare_athletes", "show_athlete_details", "open_race_analysis"});
}

TEST_F(Page_openers, a_failing_opener_of_the_race_analysis_is_shown_over_it)
{
    // The analysis page needs both the race and its details.
    Form_race_analysis page(nullptr, &host, program.context(), race(results.sprint), details(results.sprint));
    select_row_showing(*page.ui.table_race_analysis, "Berg");

    trigger(page, {select_athlete, select_nation, select_event, select_athlete_compare, athlete_details});
    expect_shown_over(page, {"open_athlete_races", "open_nation_races", "open_event_races",
                             "open_compare_athletes", "show_athlete_details"});
}

TEST_F(Page_openers, a_failing_opener_of_the_season_overview_is_shown_over_it)
{
    Season_statistics_filter world_cup;
    world_cup.season = 2014;
    world_cup.level_id = BrenvikLib::Level_id::world_cup;
    world_cup.age_class_id = BrenvikLib::Age_class_id::senior;
    // The page is shown before action_women switches it to the women's view.
    Form_overview page(nullptr, &host, program.context(), world_cup);
    page.show();
    page.ui.action_women->trigger();
    QTableView& view = *page.current_page().view;
    // The current cell is put in the first race column of Berg's row, which gives race details a
    // race to open.
    select_row_showing(view, "Berg", first_race_column(*page.current_page().model));

    trigger(page, {select_athlete, select_nation, select_event, select_athlete_compare, athlete_details,
                   race_details});
    expect_shown_over(page, {"open_athlete_races", "open_nation_races", "open_event_races",
                             "open_compare_athletes", "show_athlete_details", "open_race_details"});
}

TEST_F(Page_openers, a_failing_opener_of_the_comparison_is_shown_over_it)
{
    Form_compare_athletes page(nullptr, &host, program.context(), {anna(), lena()}, Race_filter(),
                               boost::none, -1);
    // The first row's cell in column 4 is made current; the test expects race details to be
    // enabled there.
    page.ui.table_compare->setCurrentIndex(page.ui.table_compare->model()->index(0, 4));

    // The comparison page's own comparison action is not triggered.
    trigger(page, {select_athlete, select_nation, select_event, athlete_details, race_details});
    expect_shown_over(page, {"open_athlete_races", "open_nation_races", "open_event_races",
                             "show_athlete_details", "open_race_details"});
}

} // namespace
