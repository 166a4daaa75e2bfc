/*
 * Drives the race analysis page against a test database. The fixture adds individual races whose
 * athletes run given loop counts, builds the page from race details as the main window does, and
 * reads the shown loops back from the table's header data. The tests check the loop action group
 * and the toolbar layout, and how choosing a loop filters the columns and scrolls back to the
 * left. They also check which actions a selection enables, that the details page's records stay
 * unchanged, that the chart dialog leaves the page as it was, and how the main window pushes the
 * page or reports an error.
 */
#include "Details_fixture.h"

#include "View/Race_tables/RaceAnalysisViewHelper.h"
#include "View/Race_tables/Race_table_roles.h"
#include "view/form/form_main/Form_main.h"
#include "view/form/form_race_analysis/Form_race_analysis.h"
#include "view/form/form_race_analysis_chart/Form_race_analysis_chart.h"
#include "view/form/form_race_details/Form_race_details.h"

#include <Brenvik/Testing/Next_modal_dialog.h>

#include <BrenvikLib/Ids.h>
#include <BrenvikLib/Race_details.h>

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QToolBar>

#include <iterator>
#include <memory>
#include <vector>

namespace
{
class Race_analysis_page : public Details_fixture
{
protected:
    // An individual race of two men ("First", "Second"), each with that many loops.
    int add_race_of_loops(int loops) { return add_race_of_loops({loops, loops}); }

    // An individual race of men in ascending id ("First", "Second", ...), with their loop counts.
    int add_race_of_loops(const std::vector<int>& loop_counts)
    {
        // Only the first three loop counts get an athlete: the loop stops at whichever of
        // loop_counts or names ends first, so a fourth count is ignored.
        static const char* const names[] = {"First", "Second", "Third"};
        Brenvik::Testing::Race_row row;
        row.event_id = event_id;
        row.competition_id = BrenvikLib::Competition_id::individual;
        const int race_id = program.database.add_race(row);
        // Ranks run 1, 2, 3 in list order, and each finish time is 3000 seconds plus the rank
        // before it advances (3001, 3002, ...), so the finish order matches the ranks.
        int rank = 1;
        for (std::size_t i = 0; i < loop_counts.size() && i < std::size(names); ++i)
        {
            const char* name = names[i];
            const int loops = loop_counts[i];
            Entry_row entry;
            entry.race_id = race_id;
            entry.athlete_id =
                program.database.add_athlete("Given", name, program.database.default_nation_id());
            entry.rank = rank;
            entry.finish_time = boost::posix_time::seconds(3000 + rank++);
            const int entry_id = program.database.add_entry(entry);
            for (int number = 1; number <= loops; ++number)
            {
                Brenvik::Testing::Loop_row loop;
                loop.number = number;
                // rank has already been advanced here, so the first athlete's loop 1 takes 300 + 2
                // + 1 = 303 seconds; times therefore differ per athlete and per loop.
                loop.loop_time = boost::posix_time::seconds(300 + rank + number);
                loop.misses = 0;
                program.database.add_loop(entry_id, loop);
            }
        }
        return race_id;
    }

    // The page as the main window makes it, from the details that the race details page holds.
    std::unique_ptr<Form_race_analysis> open(int race_id)
    {
        Race_details details;
        // The details are read from the database into a local, then handed to the page constructor
        // together with a null parent, the fixture's host and the race.
        get_race_details_impl(program.database.database(), race_id, &details);
        return std::make_unique<Form_race_analysis>(nullptr, &host, program.context(), race(race_id),
                                                    details);
    }

    // The loops whose columns the table shows, each once, in column order (0: the totals).
    static std::vector<int> shown_loops(const Form_race_analysis& page)
    {
        const QAbstractItemModel& model = *page.ui.table_race_analysis->model();
        std::vector<int> loops;
        for (int column = 0; column < model.columnCount(); ++column)
        {
            // Each column's header carries its loop number under loop_number_role. Columns without
            // one are skipped, and neighbouring columns of the same loop collapse into one entry,
            // so a loop with several columns appears once.
            const QVariant loop = model.headerData(column, Qt::Horizontal, loop_number_role);
            if (!loop.isNull() && (loops.empty() || loops.back() != loop.toInt()))
                loops.push_back(loop.toInt());
        }
        return loops;
    }

    static QAction* loop_action(const Form_race_analysis& page, const QString& key)
    {
        // Loop actions are found by object name: "action_select_loop_" followed by a two-digit
        // loop number, "total" or "all".
        return page.findChild<QAction*>("action_select_loop_" + key);
    }

    static QStringList object_names(const QList<QAction*>& actions)
    {
        QStringList names;
        for (const QAction* action : actions)
            names << (action->isSeparator() ? QString("|") : action->objectName());
        return names;
    }
};

struct Loop_action_case
{
    const char* name;
    const char* text;
    int data;
};
} // namespace

TEST_F(Race_analysis_page, five_loops_give_seven_loop_actions_with_total_checked_and_the_totals_shown)
{
    const auto page = open(add_race_of_loops(5));
    // With five loops the group holds one action per loop, whose data is the loop number, then
    // Total with data 0 and All with data -1, in that order.
    const Loop_action_case expected[] = {
        {"action_select_loop_01", "Loop 1", 1}, {"action_select_loop_02", "Loop 2", 2},
        {"action_select_loop_03", "Loop 3", 3}, {"action_select_loop_04", "Loop 4", 4},
        {"action_select_loop_05", "Loop 5", 5}, {"action_select_loop_total", "Total", 0},
        {"action_select_loop_all", "All", -1}};
    const QList<QAction*> actions = page->loop_group->actions();
    ASSERT_EQ(actions.size(), 7);
    for (int i = 0; i < 7; ++i)
    {
        EXPECT_EQ(actions[i]->objectName(), expected[i].name);
        EXPECT_EQ(actions[i]->text(), expected[i].text);
        EXPECT_EQ(actions[i]->data(), QVariant(expected[i].data));
        EXPECT_TRUE(actions[i]->isCheckable());
    }
    EXPECT_TRUE(page->loop_group->isExclusive());
    // Total, the sixth action, starts checked, so only the totals column (loop 0) is shown.
    EXPECT_EQ(page->loop_group->checkedAction(), actions[5]);
    EXPECT_EQ(shown_loops(*page), std::vector<int>{0});

    // The two leading blanks come from two toolbar actions with empty object names that precede
    // the first separator; separators split the actions into groups.
    EXPECT_EQ(object_names(page->findChild<QToolBar*>()->actions()).join(' '),
              "  | action_select_athlete action_select_nation action_select_event "
              "action_select_athlete_compare | action_athlete_details | action_select_loop_01 "
              "action_select_loop_02 action_select_loop_03 action_select_loop_04 action_select_loop_05 "
              "action_select_loop_total action_select_loop_all | action_chart | action_export_to_xls");
}

TEST_F(Race_analysis_page, a_first_athlete_who_stopped_after_loop_1_leaves_an_action_and_columns_per_loop)
{
    // The first athlete stops after loop 1 while the others run three loops. The actions still
    // cover loops 1 to 3, so the first athlete's count does not limit them.
    const auto page = open(add_race_of_loops({1, 3, 3}));
    EXPECT_EQ(object_names(page->loop_group->actions()),
              QStringList({"action_select_loop_01", "action_select_loop_02", "action_select_loop_03",
                           "action_select_loop_total", "action_select_loop_all"}));
    loop_action(*page, "all")->trigger();
    // With All checked, each loop's columns appear in loop order, followed by the totals (0).
    EXPECT_EQ(shown_loops(*page), (std::vector<int>{1, 2, 3, 0}));
}

TEST_F(Race_analysis_page, details_without_loops_give_only_total_and_all)
{
    // The details of the fixture's empty race give no loops, so only Total and All exist, and
    // Total is still checked.
    const auto page = open(empty_id);
    EXPECT_EQ(object_names(page->loop_group->actions()),
              QStringList({"action_select_loop_total", "action_select_loop_all"}));
    EXPECT_TRUE(loop_action(*page, "total")->isChecked());
}

TEST_F(Race_analysis_page, loops_above_twelve_have_no_icon)
{
    const auto page = open(add_race_of_loops(13));
    // Thirteen loops give thirteen loop actions plus Total and All.
    EXPECT_EQ(page->loop_group->actions().size(), 15);
    for (const char* key : {"01", "12", "total", "all"})
        EXPECT_FALSE(loop_action(*page, key)->icon().isNull()) << key;
    // Loops 1 to 12, Total and All carry an icon; loop 13 gets none.
    EXPECT_TRUE(loop_action(*page, "13")->icon().isNull());
}

TEST_F(Race_analysis_page, choosing_a_loop_scrolls_to_the_left_end_and_shows_its_columns_even_when_chosen)
{
    const auto page = open(add_race_of_loops(5));
    // The page is shown at a small size so that the all-loops table is wider than the view and the
    // horizontal scroll bar has a range.
    page->resize(400, 300);
    page->show();
    QScrollBar& bar = *page->ui.table_race_analysis->horizontalScrollBar();
    const auto scroll_to_the_right_end = [&]
    {
        QApplication::processEvents();
        // Events are processed first so the scroll bar's range reflects the laid-out table;
        // without a range, scrolling back to the minimum would prove nothing.
        ASSERT_GT(bar.maximum(), bar.minimum());
        bar.setValue(bar.maximum());
    };

    loop_action(*page, "all")->trigger();
    EXPECT_EQ(shown_loops(*page), (std::vector<int>{1, 2, 3, 4, 5, 0}));
    scroll_to_the_right_end();
    loop_action(*page, "02")->trigger();
    EXPECT_EQ(bar.value(), bar.minimum());
    EXPECT_EQ(shown_loops(*page), std::vector<int>{2});

    // Choosing the checked action again applies its loop again.
    page->table_manager->impl->set_loop_filter(-1);
    scroll_to_the_right_end();
    loop_action(*page, "02")->trigger();
    EXPECT_TRUE(loop_action(*page, "02")->isChecked());
    EXPECT_EQ(bar.value(), bar.minimum());
    EXPECT_EQ(shown_loops(*page), std::vector<int>{2});
}

namespace
{
struct Enabled_case
{
    const char* name;
    // A pointer to the fixture member holding the race id; the test reads it through this->*
    // because the fixture object exists only per test.
    int Details_fixture::*race;
    std::vector<const char*> rows; // texts shown by the rows to select
    bool athlete;                  // Select Athlete, Athlete Details and Select Athletes To Compare
    bool nation;
    bool export_enabled;
};

class Race_analysis_actions : public Race_analysis_page, public ::testing::WithParamInterface<Enabled_case>
{
};

// With nothing selected, the athlete and nation actions are off, while export stays on when the
// race has results. A race without results disables export too, and a team row alone enables the
// nation action but not the athlete actions.
const Enabled_case enabled_cases[] = {
    {"nothing_selected", &Details_fixture::sprint_id, {}, false, false, true},
    {"nothing_in_a_race_without_results", &Details_fixture::empty_id, {}, false, false, false},
    {"one_athlete", &Details_fixture::sprint_id, {"Alpha"}, true, true, true},
    {"a_team_row_alone", &Details_fixture::relay_id, {"Team Sweden"}, false, true, true},
};
} // namespace

TEST_P(Race_analysis_actions, are_enabled_for_the_targets_of_the_selection)
{
    const Enabled_case& c = GetParam();
    const auto page = open(this->*c.race);
    for (const char* text : c.rows)
        select_row_showing(*page->ui.table_race_analysis, text);

    EXPECT_EQ(page->action_select_athlete->isEnabled(), c.athlete);
    EXPECT_EQ(page->action_athlete_details->isEnabled(), c.athlete);
    EXPECT_EQ(page->action_select_athlete_compare->isEnabled(), c.athlete);
    EXPECT_EQ(page->action_select_nation->isEnabled(), c.nation);
    EXPECT_EQ(page->action_export_to_xls->isEnabled(), c.export_enabled);
    // Select Event, the chart and every loop action stay enabled whatever the selection.
    EXPECT_TRUE(page->action_select_event->isEnabled());
    EXPECT_TRUE(page->action_chart->isEnabled());
    for (const QAction* action : page->loop_group->actions())
        EXPECT_TRUE(action->isEnabled()) << action->objectName().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, Race_analysis_actions, ::testing::ValuesIn(enabled_cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Race_analysis_page, the_race_details_pages_records_stay_as_they_were)
{
    // The details page reads the race itself, and the analysis page is then built on that page's
    // race and details.
    const Form_race_details details_page(nullptr, &host, program.context(), race(add_race_of_loops(5)));
    const Form_race_analysis page(nullptr, &host, program.context(), details_page.race, details_page.details);

    ASSERT_EQ(details_page.details.athletes.size(), 2u);
    for (const Athlete_result& athlete : details_page.details.athletes)
    {
        // The details page's records have no loop ranks or cumulative values, while the analysis
        // page's details do. The analysis therefore fills in its own details and leaves those of
        // the details page alone.
        EXPECT_FALSE(athlete.totals.loop_rank);
        for (const Loop_result& loop : athlete.loops)
            EXPECT_FALSE(loop.cumulative_time || loop.cumulative_rank || loop.loop_rank);
    }
    ASSERT_EQ(page.details.athletes.size(), 2u);
    EXPECT_TRUE(page.details.athletes[0].totals.loop_rank);
    // loops[4] is the fifth and last loop of five.
    EXPECT_TRUE(page.details.athletes[0].loops[4].cumulative_rank);
}

TEST_F(Race_analysis_page, the_chart_opens_on_the_race_and_leaves_the_page_as_it_was)
{
    const auto page = open(add_race_of_loops(5));
    select_row_showing(*page->ui.table_race_analysis, "Second");
    loop_action(*page, "03")->trigger();

    int rows = -1;
    {
        // The callback receives the dialog that the chart action opens. It records the table's row
        // count and rejects the dialog so that the trigger returns.
        Brenvik::Testing::Next_modal_dialog answer(
            [&](QWidget* dialog)
            {
                auto chart = qobject_cast<Form_race_analysis_chart*>(dialog);
                ASSERT_NE(chart, nullptr);
                rows = chart->findChild<QTableView*>("table")->model()->rowCount();
                chart->reject();
            });
        page->action_chart->trigger();
    }
    // The chart table has one row per athlete of the race, which makes two.
    EXPECT_EQ(rows, 2);
    EXPECT_TRUE(loop_action(*page, "03")->isChecked());
    EXPECT_EQ(shown_loops(*page), std::vector<int>{3});
    boost::optional<Person> athlete;
    page->get_selected_athlete(athlete);
    ASSERT_TRUE(athlete);
    EXPECT_EQ(athlete->family_name, "Second");
    // The fixture's errors must stay empty, so opening the chart reported nothing.
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(Race_analysis_page, escape_does_nothing)
{
    const auto page = open(sprint_id);
    page->show();
    // Escape is sent to the shown page, and the page must stay visible.
    QTest::keyClick(page.get(), Qt::Key_Escape);
    EXPECT_TRUE(page->isVisible());
}

TEST_F(Race_analysis_page, the_main_window_pushes_the_page_after_the_details_page_or_shows_the_error)
{
    Form_main window(program.context());
    // Opening race details makes the details page current. Its race analysis action pushes the
    // analysis page as a second page, and back returns to the details page.
    window.open_race_details(race(sprint_id));
    const auto details_page = qobject_cast<Form_race_details*>(window.current_page());
    ASSERT_NE(details_page, nullptr);

    details_page->action_race_analysis->trigger();
    ASSERT_EQ(window.page_count(), 2);
    const auto page = qobject_cast<Form_race_analysis*>(window.current_page());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->race.id, sprint_id);
    EXPECT_EQ(page->details.athletes.size(), details_page->details.athletes.size());
    window.action_back->trigger();
    EXPECT_EQ(window.current_page(), details_page);
    EXPECT_TRUE(errors.isEmpty());

    // Renaming the Race table makes reading the race fail. The window must then show one error and
    // keep the details page current instead of pushing a page.
    program.database.execute("ALTER TABLE Race RENAME TO Race_gone");
    details_page->action_race_analysis->trigger();
    EXPECT_EQ(window.page_count(), 2);
    EXPECT_EQ(window.current_page(), details_page);
    EXPECT_EQ(errors.size(), 1);
}
