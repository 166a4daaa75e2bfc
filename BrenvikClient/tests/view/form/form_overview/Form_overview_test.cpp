/*
 * Tests for Form_overview, a widget that shows season statistics as several tables, each with a
 * source model, a filtering proxy and a view. Each test gets a fresh Program_context whose
 * database add_world_cup_2014 fills, and a Recording_host that logs the names of host calls. Tests
 * open the page with a season filter and drive it through its actions, selection model and scroll
 * bars. They then check the models and proxies in pages, the header roles, the getters and the
 * host calls. Tables are built on the first show and dropped on hide, and a reshow must restore
 * the sort, the filter, the current cell, the selection and the scroll position.
 */
#include "Fixed_translations.h"
#include "Program_context.h"
#include "Recording_host.h"
#include "View/Cells/Cell_items.h"
#include "View/Form/Form_overview/Overview_proxy.h"
#include "view/form/form_overview/Form_overview.h"

#include <BrenvikLib/Ids.h>

#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QMenu>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStringList>
#include <QTableView>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace
{
namespace Ids = BrenvikLib;

// A small World Cup season 2014: men's and women's sprints, a men's relay and a mixed relay, two
// nations with two athletes each, and a status result.
void add_world_cup_2014(Brenvik::Testing::Fixture_database& fixture)
{
    // Tests later expect this nation's code to be NOR: Aasen's current cell selects the nation
    // NOR.
    const int nor = fixture.default_nation_id();
    const int ger = fixture.add_nation("GER", "Germany");
    const int nor_team = fixture.add_team("Norway", nor);
    const int ger_team = fixture.add_team("Germany", ger);
    // Athletes added without a gender argument show up in the men's table, pages[0], in the tests
    // below.
    const int men[] = {fixture.add_athlete("Ole", "Aasen", nor), fixture.add_athlete("Jan", "Berg", ger)};
    const int women[] = {fixture.add_athlete("Kari", "Dahl", nor, Ids::Gender_id::women),
                         fixture.add_athlete("Eva", "Engel", ger, Ids::Gender_id::women)};

    // The two events fall in different calendar years yet both count for season 2014, which the
    // label shows as 2013/2014.
    Brenvik::Testing::Event_row first;
    first.date = boost::gregorian::date(2013, 12, 1);
    Brenvik::Testing::Event_row second;
    second.date = boost::gregorian::date(2014, 1, 10);
    const int events[] = {fixture.add_event(first), fixture.add_event(second)};

    const auto race = [&](int event, int competition, int gender)
    {
        Brenvik::Testing::Race_row row;
        row.event_id = event;
        row.competition_id = competition;
        row.gender_id = gender;
        return fixture.add_race(row);
    };
    // Each entry gets one loop whose time equals the finish time of 1500 + rank seconds, with rank
    // % 3 misses. Rank 1 gives 1501 s and 1 miss, and rank 2 gives 1502 s and 2 misses.
    const auto entry = [&](int race_id, int athlete, int rank, boost::optional<int> team = boost::none)
    {
        Brenvik::Testing::Entry_row row;
        row.race_id = race_id;
        row.athlete_id = athlete;
        row.rank = rank;
        row.team_id = team;
        row.finish_time = boost::posix_time::seconds(1500 + rank);
        Brenvik::Testing::Loop_row loop;
        loop.loop_time = row.finish_time;
        loop.misses = rank % 3;
        fixture.add_loop(fixture.add_entry(row), loop);
    };
    const int men_sprint = race(events[0], Ids::Competition_id::sprint, Ids::Gender_id::men);
    entry(men_sprint, men[0], 1);
    // Berg's result in the men's sprint is a status rank, not a place.
    entry(men_sprint, men[1], Ids::Status_rank::dns);
    const int women_sprint = race(events[0], Ids::Competition_id::sprint, Ids::Gender_id::women);
    entry(women_sprint, women[0], 2);
    entry(women_sprint, women[1], 1);
    const int relay = race(events[1], Ids::Competition_id::relay, Ids::Gender_id::men);
    entry(relay, men[0], 1, nor_team);
    entry(relay, men[1], 2, ger_team);
    // The mixed relay has its own gender, so it is counted as a race of both genders.
    const int mixed = race(events[1], Ids::Competition_id::mixed_relay, Ids::Gender_id::mixed);
    // i = 0 gives Norway's man and woman rank 1, and i = 1 gives Germany's pair rank 2.
    for (int i = 0; i < 2; ++i)
    {
        entry(mixed, men[i], i + 1, i == 0 ? nor_team : ger_team);
        entry(mixed, women[i], i + 1, i == 0 ? nor_team : ger_team);
    }
}

// The default level is the World Cup. One test passes olympic_games instead to get a level whose
// tables have no score type columns.
Season_statistics_filter world_cup_2014(int level_id = Ids::Level_id::world_cup)
{
    Season_statistics_filter filter;
    filter.season = 2014;
    filter.level_id = level_id;
    filter.age_class_id = Ids::Age_class_id::senior;
    return filter;
}

// The source column of the first header with the text, or of the race column of the competition.
int column_of(const QStandardItemModel* model, const QString& text)
{
    for (int column = 0; column < model->columnCount(); ++column)
        if (model->headerData(column, Qt::Horizontal).toString() == text)
            return column;
    return -1;
}

// Race columns carry a Race pointer under column_race_role. Other columns give a null pointer and
// are skipped, and -1 means the competition has no column.
int race_column_of(const QStandardItemModel* model, int competition_id)
{
    for (int column = 0; column < model->columnCount(); ++column)
        if (const Race* race =
                qvariant_cast<const Race*>(model->headerData(column, Qt::Horizontal, column_race_role)))
            if (race->competition.id == competition_id)
                return column;
    return -1;
}

// The constructor fills the database before any test opens a page, so every page reads the full
// season.
class Form_overview_test : public ::testing::Test
{
protected:
    Form_overview_test() { add_world_cup_2014(context.database); }

    // The size is large enough to show the tables, and show() is needed because tables are built
    // only when first shown.
    std::unique_ptr<Form_overview> open(const Season_statistics_filter& filter = world_cup_2014())
    {
        auto page = std::make_unique<Form_overview>(nullptr, &host, context.context(), filter);
        page->resize(900, 500);
        page->show();
        return page;
    }

    // Makes the source cell (row, column) of the shown table current.
    static void set_current(Form_overview& page, int row, int column)
    {
        const Form_overview::Overview_page& shown = page.current_page();
        // The view shows proxy indexes, so the source index is mapped through the proxy before it
        // becomes current. ClearAndSelect drops any earlier selection.
        shown.view->selectionModel()->setCurrentIndex(
            shown.proxy->mapFromSource(shown.model->index(row, column)), QItemSelectionModel::ClearAndSelect);
    }

    // This scans shown.athletes by source row and returns -1 when no athlete has that family name.
    static int row_of(const Form_overview::Overview_page& shown, const std::string& family_name)
    {
        for (int row = 0; row < static_cast<int>(shown.athletes->size()); ++row)
            if ((*shown.athletes)[row].person.family_name == family_name)
                return row;
        return -1;
    }

    Program_context context;
    Recording_host host;
};

// Before show every model is null, and show builds only the men's table. Switching to women builds
// pages[2], and switching back reuses the same men's model with its sort. Hiding drops every model
// and proxy.
TEST_F(Form_overview_test, builds_tables_when_first_shown_and_keeps_them_while_visible)
{
    auto page = std::make_unique<Form_overview>(nullptr, &host, context.context(), world_cup_2014());
    for (const auto& table : page->pages)
        EXPECT_EQ(table.model, nullptr);
    page->show();
    EXPECT_NE(page->pages[0].model, nullptr);
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(page->pages[i].model, nullptr);
    EXPECT_EQ(page->ui.stack_overview->currentWidget(), page->ui.page_mathletes);

    QStandardItemModel* men = page->pages[0].model;
    page->pages[0].view->sortByColumn(1, Qt::DescendingOrder);
    page->ui.action_women->trigger();
    EXPECT_EQ(page->ui.stack_overview->currentWidget(), page->ui.page_wathletes);
    EXPECT_NE(page->pages[2].model, nullptr);
    page->ui.action_men->trigger();
    EXPECT_EQ(page->pages[0].model, men);
    EXPECT_EQ(page->pages[0].view->horizontalHeader()->sortIndicatorSection(), 1);

    page->hide();
    for (const auto& table : page->pages)
    {
        EXPECT_EQ(table.model, nullptr);
        EXPECT_EQ(table.proxy, nullptr);
    }
}

// The sort the user left: another column, or the table's own (a rebuild that sorts the same way).
struct Sort_case
{
    const char* name;
    int column;
    Qt::SortOrder order;
};

// Runs the hide-and-show test once for each Sort_case.
class Form_overview_sorted : public Form_overview_test, public ::testing::WithParamInterface<Sort_case>
{
};

// The row numbers of column 0 from the top of the view.
QStringList shown_numbers(const Form_overview::Overview_page& shown)
{
    QStringList numbers;
    for (int row = 0; row < shown.proxy->rowCount(); ++row)
        numbers << shown.proxy->index(row, 0).data().toString();
    return numbers;
}

// Ascending gives 1..count and descending gives count..1, so count 3 descending gives "3", "2",
// "1".
QStringList numbers_for(int count, Qt::SortOrder order)
{
    QStringList numbers;
    for (int row = 0; row < count; ++row)
        numbers << QString::number(order == Qt::AscendingOrder ? row + 1 : count - row);
    return numbers;
}

TEST_P(Form_overview_sorted, hiding_and_showing_gives_back_what_the_user_saw)
{
    const Sort_case& c = GetParam();
    auto page = open();
    page->resize(300, 120); // scroll bars in both directions
    // Processing events lets the resize take effect before the scroll bar ranges are read.
    QApplication::processEvents();
    Form_overview::Overview_page& shown = page->pages[0];
    shown.view->sortByColumn(c.column, c.order);
    // The team filter is set so the reshow must restore the proxy's competition_ids as well as the
    // sort.
    page->ui.action_show_competition_team->trigger();
    const int relay_column = race_column_of(shown.model, Ids::Competition_id::relay);
    set_current(*page, 1, relay_column);
    // Adding row 0 with Select | Rows leaves two selected rows, so get_selected_athletes has more
    // than one athlete to compare after the reshow.
    shown.view->selectionModel()->select(shown.proxy->mapFromSource(shown.model->index(0, 0)),
                                         QItemSelectionModel::Select | QItemSelectionModel::Rows);
    shown.view->horizontalScrollBar()->setValue(shown.view->horizontalScrollBar()->maximum());
    shown.view->verticalScrollBar()->setValue(1);
    const int horizontal = shown.view->horizontalScrollBar()->value();
    const int vertical = shown.view->verticalScrollBar()->value();
    const int locked_at = shown.view->horizontalHeader()->visualIndex(1); // the column lock moves it
    const auto current = page->get_selected_race();
    const auto athletes = page->get_selected_athletes();
    ASSERT_TRUE(current);

    page->hide();
    page->show();

    // shown refers into pages, so after the reshow it sees the rebuilt model and proxy.
    ASSERT_NE(shown.model, nullptr);
    EXPECT_EQ(shown.view->horizontalHeader()->sortIndicatorSection(), c.column);
    EXPECT_EQ(shown.view->horizontalHeader()->sortIndicatorOrder(), c.order);
    // Column 0 numbers the rows in the order of the restored sort, top to bottom.
    EXPECT_EQ(shown_numbers(shown), numbers_for(shown.proxy->rowCount(), c.order));
    EXPECT_EQ(shown.proxy->competition_ids, team_competition_ids);
    const QModelIndex source = shown.proxy->mapToSource(shown.view->selectionModel()->currentIndex());
    EXPECT_EQ(source.row(), 1);
    EXPECT_EQ(source.column(), relay_column);
    EXPECT_EQ(page->get_selected_race()->id, current->id);
    ASSERT_EQ(page->get_selected_athletes().size(), athletes.size());
    EXPECT_EQ(shown.view->horizontalScrollBar()->value(), horizontal);
    EXPECT_EQ(shown.view->verticalScrollBar()->value(), vertical);
    EXPECT_EQ(shown.view->horizontalHeader()->visualIndex(1), locked_at);
}

// Column 4 is the Tot points column, the table's default sort, so the second case checks a rebuild
// that sorts the same way.
const Sort_case sort_cases[] = {{"by_family_name_descending", 1, Qt::DescendingOrder},
                                {"by_its_own_points_column", 4, Qt::AscendingOrder}};
// The name lambda gives each instantiated test its case's readable name.
INSTANTIATE_TEST_SUITE_P(Form_overview_test, Form_overview_sorted, ::testing::ValuesIn(sort_cases),
                         [](const ::testing::TestParamInfo<Sort_case>& info) { return info.param.name; });

TEST_F(Form_overview_test, headers_and_their_roles)
{
    auto page = open();
    const QStandardItemModel* men = page->pages[0].model;
    // Score type columns start at column 4 with Tot, and "T, %" follows them. So s counts them: if
    // "T, %" is at column 6, s = 2.
    const int s = column_of(men, "T, %") - 4; // score types

    struct Header
    {
        int column;
        const char* text;
        int kind;
        int role;
        int value;
    };
    const Header headers[] = {
        {1, "Family Name", 0, 0, 0},
        {2, "Given Name", 0, 0, 0},
        {3, "Nation", 0, 0, 0},
        {4, "Tot", athletes_points_column, score_type_role, Ids::Score_type_id::total_score},
        {4 + s, "T, %", athletes_shooting_percent_column, shooting_position_role, 4},
        {5 + s, "P, %", athletes_shooting_percent_column, shooting_position_role, 1},
        {6 + s, "S, %", athletes_shooting_percent_column, shooting_position_role, 2},
        {7 + s, "R", athletes_rank_counter_column, rank_to_role, -1},
        {11 + s, "R10", athletes_rank_counter_column, rank_to_role, 10},
        {12 + s, "PA", athletes_rank_counter_column, rank_to_role, -2},
        {13 + s, nullptr, athletes_race_column, race_column_index_role, 0},
        {15 + s, nullptr, athletes_race_column, race_column_index_role, 2},
    };
    // With s columns of score types, the men's table has 3 name columns, the score and shooting
    // columns, the rank counters and 3 race columns, 16 + s in all.
    ASSERT_GT(s, 0);
    EXPECT_EQ(men->columnCount(), 16 + s);
    for (const Header& header : headers)
    {
        SCOPED_TRACE(header.column);
        // The points header text is not compared, only its column kind and its score type role.
        if (header.text && header.kind != athletes_points_column)
        {
            EXPECT_EQ(men->headerData(header.column, Qt::Horizontal).toString(), header.text);
        }
        EXPECT_EQ(men->headerData(header.column, Qt::Horizontal, column_kind_role).toInt(), header.kind);
        if (header.role)
        {
            EXPECT_EQ(men->headerData(header.column, Qt::Horizontal, header.role).toInt(), header.value);
        }
    }
    // PA counts from rank -1 and R10 from rank 1. The rank_to_role values in the table above give
    // their upper ends.
    EXPECT_EQ(men->headerData(12 + s, Qt::Horizontal, rank_from_role).toInt(), -1);
    EXPECT_EQ(men->headerData(11 + s, Qt::Horizontal, rank_from_role).toInt(), 1);

    page->ui.action_nations->trigger();
    const QStandardItemModel* nations = page->pages[1].model;
    EXPECT_EQ(nations->headerData(1, Qt::Horizontal).toString(), "Nation");
    const int r = column_of(nations, "R");
    EXPECT_EQ(nations->headerData(r, Qt::Horizontal, column_kind_role).toInt(), nations_rank_counter_column);
    // In the nations table, the column right after the first R is already a race column.
    EXPECT_EQ(nations->headerData(r + 1, Qt::Horizontal, column_kind_role).toInt(), nations_race_column);

    // The mixed relay is a race of both genders.
    page->ui.action_women->trigger();
    // Returning to athletes while women are chosen must keep the women's table, pages[2], current.
    // The men's table, pages[0], stays built from before.
    page->ui.action_athletes->trigger();
    EXPECT_GE(race_column_of(page->pages[0].model, Ids::Competition_id::mixed_relay), 0);
    EXPECT_GE(race_column_of(page->pages[2].model, Ids::Competition_id::mixed_relay), 0);
    // The women's table has no column for the men-only relay.
    EXPECT_EQ(race_column_of(page->pages[2].model, Ids::Competition_id::relay), -1);
}

// The olympic_games level gives tables without score type columns. The default sort then falls on
// the first statistics column: "T, %" for athletes and "R" for nations.
TEST_F(Form_overview_test, without_score_types_the_first_statistics_column_sorts)
{
    auto page = open(world_cup_2014(Ids::Level_id::olympic_games));
    const QTableView* athletes = page->pages[0].view;
    EXPECT_EQ(page->pages[0].model->headerData(4, Qt::Horizontal).toString(), "T, %");
    EXPECT_EQ(athletes->horizontalHeader()->sortIndicatorSection(), 4);
    page->ui.action_nations->trigger();
    EXPECT_EQ(page->pages[1].model->headerData(2, Qt::Horizontal).toString(), "R");
    EXPECT_EQ(page->pages[1].view->horizontalHeader()->sortIndicatorSection(), 2);
}

TEST_F(Form_overview_test, competition_filter_hides_race_columns_per_table)
{
    auto page = open();
    const Form_overview::Overview_page& men = page->pages[0];
    // These are the men's race columns: the sprint, the relay and the mixed relay.
    const int races = 3;
    const int leading = men.model->columnCount() - races;

    struct Case
    {
        QAction* action;
        int shown_races;
    };
    // Team keeps both relays (2 columns), non-team keeps the sprint (1), and pursuit matches no
    // race (0). Rows never change.
    const Case cases[] = {{page->ui.action_show_competition_team, 2},
                          {page->ui.action_show_competition_non_team, 1},
                          {page->ui.action_show_competition_mixed_relay, 1},
                          {page->ui.action_show_competition_pursuit, 0},
                          {page->ui.action_show_competition_all, 3}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.action->text().toStdString());
        c.action->trigger();
        EXPECT_EQ(men.proxy->columnCount(), leading + c.shown_races);
        EXPECT_EQ(men.proxy->rowCount(), men.model->rowCount());
    }

    // The filter belongs to each table. The women's table, built after the men's filter changed,
    // still shows all competitions, and the men's table keeps its team filter.
    page->ui.action_show_competition_team->trigger();
    page->ui.action_women->trigger();
    EXPECT_EQ(page->pages[2].proxy->competition_ids, all_competition_ids);
    page->ui.action_men->trigger();
    EXPECT_EQ(men.proxy->competition_ids, team_competition_ids);
}

TEST_F(Form_overview_test, column_menu_lists_the_filters_with_the_current_one_checked)
{
    auto page = open();
    page->ui.action_show_competition_relay->trigger();
    QStringList entries;
    // The timer fires once the popup runs its own event loop. It records the entries, with
    // separators as "|" and the checked action in brackets, then closes the menu so
    // on_section_number_clicked returns.
    QTimer::singleShot(0,
                       [&]
                       {
                           auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                           if (!menu)
                               return;
                           for (QAction* action : menu->actions())
                               entries << (action->isSeparator() ? QString("|")
                                           : action->isChecked() ? "[" + action->text() + "]"
                                                                 : action->text());
                           menu->close();
                       });
    page->on_section_number_clicked();
    EXPECT_EQ(entries, QStringList({"All", "|", "Non-Team", "Team", "|", "Individual", "Sprint", "Pursuit",
                                    "Mass Start", "[Relay]", "Mixed Relay"}));
}

TEST_F(Form_overview_test, tooltip_is_built_on_the_first_help_event_only)
{
    auto page = open();
    const Form_overview::Overview_page& men = page->pages[0];
    // This sends a tooltip help event for the cell straight to the page's event filter and returns
    // the item's tooltip afterwards.
    const auto hover = [&](int row, int column)
    {
        const QRect rect = men.view->visualRect(men.proxy->mapFromSource(men.model->index(row, column)));
        QHelpEvent event(QEvent::ToolTip, rect.center(), men.view->viewport()->mapToGlobal(rect.center()));
        page->eventFilter(men.view->viewport(), &event);
        return men.model->item(row, column)->toolTip();
    };
    const int percent = column_of(men.model, "T, %");
    EXPECT_FALSE(hover(0, percent).isEmpty());
    // A tooltip that is already set must survive later help events unchanged.
    men.model->item(0, percent)->setToolTip("kept");
    EXPECT_EQ(hover(0, percent), "kept");
    EXPECT_TRUE(hover(0, 2).isEmpty()); // a name has none
    const int sprint = race_column_of(men.model, Ids::Competition_id::sprint);
    EXPECT_FALSE(hover(row_of(men, "Aasen"), sprint).isEmpty());
}

TEST_F(Form_overview_test, getters_and_actions_follow_the_current_cell)
{
    auto page = open();
    const Form_overview::Overview_page& men = page->pages[0];
    const int aasen = row_of(men, "Aasen");
    const int sprint = race_column_of(men.model, Ids::Competition_id::sprint);

    struct Case
    {
        int column;
        bool athlete;
        bool race;
        const char* activated;
    };
    // The family name column allows athlete details, and activating it shows them. The nation and
    // R columns give an athlete but activation makes no host call. Only a race column gives a race
    // and an event, and activating it opens race details.
    const Case cases[] = {{1, true, false, "show_athlete_details"},
                          {3, true, false, nullptr},
                          {column_of(men.model, "R"), true, false, nullptr},
                          {sprint, true, true, "open_race_details"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.column);
        host.calls.clear();
        set_current(*page, aasen, c.column);
        EXPECT_EQ(page->get_selected_athlete().is_initialized(), c.athlete);
        EXPECT_EQ(page->get_selected_nation()->code, "NOR");
        EXPECT_EQ(page->get_selected_race().is_initialized(), c.race);
        EXPECT_EQ(page->get_selected_event().is_initialized(), c.race);
        EXPECT_EQ(page->action_athlete_details->isEnabled(), c.athlete);
        EXPECT_EQ(page->action_race_details->isEnabled(), c.race);
        EXPECT_EQ(page->action_select_event->isEnabled(), c.race);
        EXPECT_TRUE(page->action_export_to_xls->isEnabled());
        page->on_table_activated();
        EXPECT_EQ(host.calls,
                  c.activated ? std::vector<std::string>{c.activated} : std::vector<std::string>{});
    }
    // The last case leaves the sprint cell current.
    EXPECT_EQ(page->get_selected_race()->competition.id, Ids::Competition_id::sprint);

    // In the nations table no cell selects an athlete, so athlete actions stay off and activation
    // calls nothing on the host.
    page->ui.action_nations->trigger();
    set_current(*page, 0, 1);
    EXPECT_FALSE(page->get_selected_athlete());
    EXPECT_TRUE(page->get_selected_athletes().empty());
    EXPECT_TRUE(page->get_selected_nation());
    EXPECT_FALSE(page->action_athlete_details->isEnabled());
    EXPECT_FALSE(page->action_select_athlete_compare->isEnabled());
    EXPECT_TRUE(page->action_select_nation->isEnabled());
    host.calls.clear();
    page->on_table_activated();
    EXPECT_TRUE(host.calls.empty());
}

TEST_F(Form_overview_test, compared_athletes_are_of_one_gender)
{
    auto page = open();
    const Form_overview::Overview_page& men = page->pages[0];
    // Selecting all of the men's table gives the two men, Aasen and Berg, so compare is enabled.
    men.view->selectAll();
    EXPECT_EQ(page->get_selected_athletes().size(), 2u);
    EXPECT_TRUE(page->action_select_athlete_compare->isEnabled());
    page->on_action_select_athlete_compare_triggered();
    EXPECT_EQ(host.calls, std::vector<std::string>{"open_compare_athletes"});
}

TEST_F(Form_overview_test, labels_show_the_season_and_the_dictionary_names)
{
    auto page = open();
    // Season 2014 is shown as the winter 2013/2014.
    EXPECT_EQ(page->ui.label_season->text(), "2013/2014");
    EXPECT_FALSE(page->ui.label_level->text().isEmpty());
    EXPECT_FALSE(page->ui.label_age_class->text().isEmpty());

    Season_statistics_filter unknown = world_cup_2014();
    // An age class id not in the dictionary leaves its label empty instead of failing.
    unknown.age_class_id = 99;
    auto other = open(unknown);
    EXPECT_TRUE(other->ui.label_age_class->text().isEmpty());
}

// The level and the age class are database names of Qt's translators, as on every other page.
TEST_F(Form_overview_test, labels_translate_the_level_and_class_like_every_other_page)
{
    // The translations are built before the page opens, so the labels are filled from them.
    const Fixed_translations translations({{"Level_name|World Cup", QStringLiteral("Кубок мира")},
                                           {"Age_class_name|Senior", QStringLiteral("Взрослые")}});
    auto page = open();
    EXPECT_EQ(page->ui.label_level->text().toStdString(), "Кубок мира");
    EXPECT_EQ(page->ui.label_age_class->text().toStdString(), "Взрослые");
}
} // namespace
