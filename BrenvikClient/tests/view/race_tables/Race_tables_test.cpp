/*
 * Tests RacesViewHelper, the list of races, and RaceDetailsViewHelper, the results table of one
 * race, on views over proxy models. Race_list seeds three events and reads the races once.
 * Individual_results builds a race from Athlete_entry rows and Relay_results builds a relay; each
 * reads the race details before making the helper on the view, and only then makes Model_testers.
 * The checks cover column headers, default and user sorting, selection through the helper's impl
 * and its signals, and the row highlight of the item delegate.
 */
#include "Program_context.h"
#include "Race_fixture.h"

#include "View/Base/ItemDelegate.h"
#include "View/Cells/Cell_items.h"
#include "View/Race_tables/RaceDetailsViewHelper.h"
#include "View/Race_tables/Race_table_roles.h"
#include "View/Race_tables/RacesViewHelper.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPalette>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace BrenvikLib;
using namespace Race_fixture;

namespace
{
class Race_list : public ::testing::Test
{
protected:
    Race_list()
    {
        // Three events are inserted out of date order, each with one race; the day 20 event holds
        // an individual race and the others hold sprints.
        for (const int day : {10, 20, 15})
        {
            Brenvik::Testing::Event_row event;
            event.date = boost::gregorian::date(2014, 1, day);
            event.name = "Event " + std::to_string(day);
            Brenvik::Testing::Race_row race;
            race.event_id = db.add_event(event);
            race.competition_id = day == 20 ? Competition_id::individual : Competition_id::sprint;
            db.add_race(race);
        }
        Races_statistics statistics;
        // races is filled once here, and the helpers receive a pointer to it.
        get_custom_races_impl(db.database(), Race_filter(), &races, &statistics);
    }

    Fixture_database db;
    Program_context tables;
    std::vector<Race> races;
    QTableView view;
};
} // namespace

TEST_F(Race_list, seven_columns_newest_race_on_top)
{
    RacesViewHelper helper(nullptr, tables.context(), &races, &view, nullptr);
    Model_testers testers(view);
    EXPECT_EQ(header_texts(*view.model()),
              (QStringList{"Date", "Class", "Event", "Place", "Gender", "Distance", "Competition"}));
    ASSERT_EQ(view.model()->rowCount(), 3);
    // The default order puts the newest event first.
    EXPECT_EQ(column_texts(*view.model(), 2), (QStringList{"Event 20", "Event 15", "Event 10"}));
    EXPECT_TRUE(view.verticalHeader()->isHidden());
    EXPECT_NE(dynamic_cast<ItemDelegate*>(view.itemDelegate()), nullptr);
    // A sort on the event name replaces the default date order.
    view.sortByColumn(2, Qt::AscendingOrder);
    EXPECT_EQ(column_texts(*view.model(), 2), (QStringList{"Event 10", "Event 15", "Event 20"}));
    view.sortByColumn(6, Qt::AscendingOrder); // Individual before Sprint
    EXPECT_EQ(view.model()->index(0, 2).data().toString(), "Event 20");
}

TEST_F(Race_list, an_athletes_list_has_the_rank_as_eighth_column)
{
    // Two ranks for three races; rows without a rank show an empty cell, which sorts after the
    // ranked one.
    const boost::optional<std::vector<boost::optional<int>>> ranks =
        std::vector<boost::optional<int>>{3, boost::none};
    RacesViewHelper helper(nullptr, tables.context(), &races, &view, &ranks);
    Model_testers testers(view);
    ASSERT_EQ(view.model()->columnCount(), 8);
    EXPECT_EQ(view.model()->headerData(7, Qt::Horizontal).toString(), "Rank");
    view.sortByColumn(7, Qt::AscendingOrder);
    EXPECT_EQ(column_texts(*view.model(), 7), (QStringList{"3", "", ""}));
}

TEST_F(Race_list, selected_race_and_signals)
{
    RacesViewHelper helper(nullptr, tables.context(), &races, &view, nullptr);
    EXPECT_FALSE(helper.get_selected_race());
    QSignalSpy changed(&helper, &RacesViewHelper::selection_changed);
    QSignalSpy activated(&helper, &RacesViewHelper::activated);
    // In the newest-first order, proxy row 1 is Event 15.
    select_rows(view, {1});
    EXPECT_EQ(changed.count(), 1);
    ASSERT_TRUE(helper.get_selected_race());
    EXPECT_EQ((*helper.get_selected_race())->event.name, "Event 15");
    // Emitting the view's activated signal directly must be relayed as the helper's activated.
    emit view.activated(view.model()->index(1, 0));
    EXPECT_EQ(activated.count(), 1);
}

namespace
{
class Individual_results : public ::testing::Test
{
protected:
    // Same order as the analysis fixture, without the analysis data: details first, then the
    // helper, then the testers over the proxy the helper installs.
    void build(int competition_id, const std::vector<Athlete_entry>& athletes)
    {
        const int race_id = add_individual_race(db, competition_id, athletes);
        race = find_race(db, race_id);
        get_race_details_impl(db.database(), race_id, &details);
        helper = std::make_unique<RaceDetailsViewHelper>(nullptr, tables.context(), race, &details, &view);
        testers = std::make_unique<Model_testers>(view);
    }

    const QAbstractItemModel& proxy() const { return *view.model(); }

    Fixture_database db;
    Program_context tables;
    Race race;
    Race_details details;
    QTableView view;
    std::unique_ptr<RaceDetailsViewHelper> helper;
    std::unique_ptr<Model_testers> testers;
};

const std::vector<Athlete_entry> sprint_athletes = {
    {"Boe", "Johannes", 3, 2, {1, 0, boost::none}},
    {"Fak", "Jakov", 1, 1, {0, 2, boost::none}},
    {"Dahl", "Anna", 2, Status_rank::dnf, {2}}, // did not finish: one loop only
};
} // namespace

TEST_F(Individual_results, sprint_columns_sorted_by_rank_start_time_gap_hidden)
{
    build(Competition_id::sprint, sprint_athletes);
    // A sprint has no Start Time Gap; the source model still has 11 columns, and the proxy shows
    // 10.
    EXPECT_EQ(header_texts(proxy()), (QStringList{"Rank", "Bib", "Family Name", "Given Name", "Nation", "P",
                                                  "S", "T", "Time", "Time Gap"}));
    auto* proxy_model = qobject_cast<QSortFilterProxyModel*>(view.model());
    EXPECT_EQ(proxy_model->sourceModel()->columnCount(), 11);
    EXPECT_EQ(column_texts(proxy(), 2), (QStringList{"Fak", "Boe", "Dahl"}));
    // Row 2 is Dahl: P is 2 from the only loop, S is empty and T is 2.
    EXPECT_EQ(row_texts(proxy(), 2).mid(5, 3), (QStringList{"2", "", "2"}));
    EXPECT_EQ(proxy().index(0, 4).data(race_nation_code_role).toString(), "NOR");
    // Row 0 (Fak) maps to details.athletes[1], the second entry.
    EXPECT_EQ(proxy().index(0, 0).data(athlete_index_role).toInt(), 1);
}

TEST_F(Individual_results, a_first_athlete_who_stopped_after_loop_1_leaves_every_stage_shown)
{
    build(Competition_id::sprint, {{"Dahl", "Anna", 2, Status_rank::dnf, {2}},
                                   {"Boe", "Johannes", 3, 2, {1, 0, boost::none}},
                                   {"Fak", "Jakov", 1, 1, {0, 2, boost::none}}});
    // The stage list is not cut down to Dahl's single loop, although Dahl is the first entry.
    EXPECT_EQ(details.shooting_position_ids, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(header_texts(proxy()), (QStringList{"Rank", "Bib", "Family Name", "Given Name", "Nation", "P",
                                                  "S", "T", "Time", "Time Gap"}));
    EXPECT_EQ(column_texts(proxy(), 2), (QStringList{"Fak", "Boe", "Dahl"}));
    // The S column reads Fak 2, Boe 0 and an empty cell for Dahl.
    EXPECT_EQ(column_texts(proxy(), 6), (QStringList{"2", "0", ""}));
}

TEST_F(Individual_results, sorts_by_several_columns)
{
    build(Competition_id::sprint, sprint_athletes);
    view.sortByColumn(2, Qt::AscendingOrder);
    EXPECT_EQ(column_texts(proxy(), 2), (QStringList{"Boe", "Dahl", "Fak"}));
    // Bibs are Boe 3, Dahl 2 and Fak 1, so a descending bib sort gives the same order as the
    // family name sort.
    view.sortByColumn(1, Qt::DescendingOrder);
    EXPECT_EQ(column_texts(proxy(), 2), (QStringList{"Boe", "Dahl", "Fak"}));
    // Dahl has no S value, and the empty cell sorts last.
    view.sortByColumn(6, Qt::AscendingOrder);
    EXPECT_EQ(column_texts(proxy(), 2).last(), "Dahl");
    // Time follows the fixture's finish of 1500 + 10 * rank: Fak at 1510 s, Boe at 1520 s, Dahl
    // with none.
    view.sortByColumn(8, Qt::AscendingOrder);
    EXPECT_EQ(column_texts(proxy(), 2), (QStringList{"Fak", "Boe", "Dahl"}));
}

TEST_F(Individual_results, a_pursuit_shows_the_start_time_gap)
{
    // Four loops with shooting give two P and two S columns, and a pursuit adds Start Time Gap.
    build(Competition_id::pursuit, {{"Boe", "Johannes", 1, 1, {0, 0, 0, 0, boost::none}},
                                    {"Fak", "Jakov", 2, 2, {0, 1, 0, 0, boost::none}}});
    EXPECT_EQ(header_texts(proxy()), (QStringList{"Rank", "Bib", "Family Name", "Given Name", "Nation", "P",
                                                  "P", "S", "S", "T", "Time", "Time Gap", "Start Time Gap"}));
}

TEST_F(Individual_results, a_start_list_is_sorted_by_bib)
{
    // Without ranks the default sort is on Bib, so Fak (bib 1) comes before Boe (bib 3).
    build(Competition_id::sprint, {{"Boe", "Johannes", 3, boost::none, {boost::none}},
                                   {"Fak", "Jakov", 1, boost::none, {boost::none}}});
    EXPECT_EQ(view.horizontalHeader()->sortIndicatorSection(), 1);
    EXPECT_EQ(column_texts(proxy(), 2), (QStringList{"Fak", "Boe"}));
}

TEST(Individual_results_empty, an_empty_race_is_sorted_by_bib)
{
    Fixture_database db;
    Program_context tables;
    const Race race = find_race(db, add_individual_race(db, Competition_id::sprint, {}));
    Race_details details;
    get_race_details_impl(db.database(), race.id, &details);
    QTableView view;
    RaceDetailsViewHelper helper(nullptr, tables.context(), race, &details, &view);
    Model_testers testers(view);
    EXPECT_EQ(view.model()->rowCount(), 0);
    EXPECT_EQ(view.horizontalHeader()->sortIndicatorSection(), 1);
}

TEST_F(Individual_results, selected_athletes_are_appended_no_teams)
{
    build(Competition_id::sprint, sprint_athletes);
    QSignalSpy changed(helper.get(), &RaceDetailsViewHelper::selection_changed);
    select_rows(view, {0, 2});
    // Each row added by select_rows emits one selection change.
    EXPECT_EQ(changed.count(), 2);
    // get_selected_athletes appends, so the placeholder stays at index 0 and the selected athletes
    // follow in row order.
    const Athlete_result placeholder;
    std::vector<const Athlete_result*> athletes = {&placeholder};
    helper->impl->get_selected_athletes(&athletes);
    ASSERT_EQ(athletes.size(), 3u);
    EXPECT_EQ(athletes[1]->person.family_name, "Fak");
    EXPECT_EQ(athletes[2]->person.family_name, "Dahl");
    std::vector<const Team_result*> teams;
    helper->impl->get_selected_teams(&teams);
    EXPECT_TRUE(teams.empty());
}

TEST_F(Individual_results, highlights_rows_of_a_nation_with_the_default_nation)
{
    // A second nation for Loginov; Boe's entry leaves nation_id at 0.
    const int russia = db.add_nation("RUS", "Russia");
    build(Competition_id::sprint, {{"Boe", "Johannes", 1, 1, {0, 0, boost::none}},
                                   {"Loginov", "Alexander", 2, 2, {0, 0, boost::none}, russia}});
    auto* delegate = dynamic_cast<ItemDelegate*>(view.itemDelegate());
    ASSERT_NE(delegate, nullptr);
    EXPECT_EQ(delegate->highlight_brush.color(), QColor(0, 255, 0, 64));
    EXPECT_EQ(delegate->selected_highlight_brush.color(), QColor(0, 255, 0, 128));
    // Pressing and releasing Alt fills highlighted_rows; only proxy row 1, Loginov's, is expected
    // in it.
    QTest::keyPress(&view, Qt::Key_Alt);
    QTest::keyRelease(&view, Qt::Key_Alt);
    EXPECT_EQ(delegate->highlighted_rows, (std::set<int>{1}));
}

namespace
{
class Relay_results : public ::testing::Test
{
protected:
    Relay_results()
    {
        const int race_id = add_relay(db);
        race = find_race(db, race_id);
        get_race_details_impl(db.database(), race_id, &details);
        helper = std::make_unique<RaceDetailsViewHelper>(nullptr, tables.context(), race, &details, &view);
        testers = std::make_unique<Model_testers>(view);
    }

    // (team index, member index) of each proxy row.
    std::vector<std::pair<int, int>> row_order() const
    {
        // Team rows report athlete index -1, as the expected orders below show.
        std::vector<std::pair<int, int>> order;
        for (int row = 0; row < view.model()->rowCount(); ++row)
        {
            const QModelIndex index = view.model()->index(row, 0);
            order.emplace_back(index.data(team_index_role).toInt(), index.data(athlete_index_role).toInt());
        }
        return order;
    }

    Fixture_database db;
    Program_context tables;
    Race race;
    Race_details details;
    QTableView view;
    std::unique_ptr<RaceDetailsViewHelper> helper;
    std::unique_ptr<Model_testers> testers;
};

using Order = std::vector<std::pair<int, int>>;
// Pairs are (team index, member index); Norway is team 0 and Sweden team 1, with each team row
// (-1) before its members.
const Order norway_first = {{0, -1}, {0, 0}, {0, 1}, {1, -1}, {1, 0}, {1, 1}, {1, 2}};
const Order sweden_first = {{1, -1}, {1, 0}, {1, 1}, {1, 2}, {0, -1}, {0, 0}, {0, 1}};
} // namespace

TEST_F(Relay_results, columns_and_team_rows_followed_by_their_members)
{
    // Every leg of the team with the most loops, although the first team ran two legs only.
    ASSERT_EQ(details.shooting_position_ids, (std::vector<int>{1, 2, 3, 1, 2, 3, 1, 2, 3}));
    // The headers show P and S for each of three legs, then T, even though Norway ran two legs.
    EXPECT_EQ(header_texts(*view.model()),
              (QStringList{"Rank", "Bib", "Team Name", "Team Nation", "Family Name", "Given Name", "Nation",
                           "P", "S", "P", "S", "P", "S", "T", "Time", "Time Gap"}));
    // The default rank order puts Sweden, rank 1, first.
    EXPECT_EQ(row_order(), sweden_first);
}

TEST_F(Relay_results, members_stay_under_their_team_in_member_order_whatever_the_sort)
{
    // Time descending puts Norway's 4010 s first and Rank descending puts its rank 2 first; the
    // family-name and first-stage sorts fall back on equal team-row keys.
    const std::pair<int, Qt::SortOrder> sorts[] = {{14, Qt::DescendingOrder}, {0, Qt::DescendingOrder},
                                                   {4, Qt::AscendingOrder},   {4, Qt::DescendingOrder},
                                                   {7, Qt::DescendingOrder},  {2, Qt::AscendingOrder}};
    // Equal keys of the team rows (names of athletes, the shooting of the first stage) keep the teams
    // in the order of their indexes, reversed by a descending sort.
    const Order expected[] = {norway_first, norway_first, norway_first,
                              sweden_first, sweden_first, norway_first};
    for (std::size_t i = 0; i < std::size(sorts); ++i)
    {
        view.sortByColumn(sorts[i].first, sorts[i].second);
        EXPECT_EQ(row_order(), expected[i]) << "column " << sorts[i].first;
    }
}

TEST_F(Relay_results, member_rows_show_no_team_values_team_rows_no_names)
{
    const QStringList team = row_texts(*view.model(), 0);
    // Proxy row 0 is Sweden's team row, whose rank and bib are both the team's rank, 1.
    EXPECT_EQ(team.mid(0, 3), (QStringList{"1", "1", "Sweden"}));
    EXPECT_EQ(team.mid(4, 3), (QStringList{"", "", ""}));
    const QStringList second_leg = row_texts(*view.model(), 2);
    EXPECT_EQ(second_leg.mid(0, 4), (QStringList{"", "", "", ""}));
    EXPECT_EQ(second_leg.mid(4, 2), (QStringList{"Sweden", "Leg2"}));
    EXPECT_EQ(second_leg.mid(7, 2), (QStringList{"", ""})); // only the stages of its own leg
    // Columns 9 and 10 are the second leg's stages, loops 4 and 5, where this member shot.
    EXPECT_FALSE(second_leg[9].isEmpty());
    EXPECT_FALSE(second_leg[10].isEmpty());
    EXPECT_EQ(second_leg.mid(11, 2), (QStringList{"", ""}));
    // Time and Time Gap stay empty on member rows.
    EXPECT_EQ(second_leg.mid(14, 2), (QStringList{"", ""}));
    const QStringList third_leg = row_texts(*view.model(), 3); // beyond the first team's loops
    EXPECT_EQ(third_leg.mid(7, 4), (QStringList{"", "", "", ""}));
    EXPECT_FALSE(third_leg[11].isEmpty());
    EXPECT_FALSE(third_leg[12].isEmpty());
    const QStringList two_legs = row_texts(*view.model(), 4); // Norway: no third leg
    EXPECT_EQ(two_legs[2], "Norway");
    EXPECT_EQ(two_legs.mid(11, 2), (QStringList{"", ""}));
    // Norway's team row still shows T, although it has no third-leg stages.
    EXPECT_FALSE(two_legs[13].isEmpty());
    // The team row at source row 0 takes the default palette's alternate base in every column.
    const QBrush alternate = QPalette().alternateBase();
    auto* source = qobject_cast<QSortFilterProxyModel*>(view.model())->sourceModel();
    for (int column = 0; column < source->columnCount(); ++column)
        EXPECT_EQ(source->index(0, column).data(Qt::BackgroundRole).value<QBrush>(), alternate) << column;
}

TEST_F(Relay_results, selected_team_rows_and_member_rows)
{
    select_rows(view, {0, 5, 6}); // Sweden's team row, two members of Norway
    std::vector<const Team_result*> teams;
    helper->impl->get_selected_teams(&teams);
    ASSERT_EQ(teams.size(), 1u);
    EXPECT_EQ(teams[0]->team.name, "Sweden");
    std::vector<const Athlete_result*> athletes;
    helper->impl->get_selected_athletes(&athletes);
    ASSERT_EQ(athletes.size(), 2u);
    // Athletes come back in row order: Norway's Leg1, then Leg2.
    EXPECT_EQ(athletes[0]->person.given_name, "Leg1");
    EXPECT_EQ(athletes[1]->person.given_name, "Leg2");
    EXPECT_EQ(athletes[1]->person.family_name, "Norway");
}

TEST_F(Relay_results, the_implementation_answers_for_its_interface)
{
    // The implementation is a direct QObject child of the helper; the first direct child found
    // must be the same object as the helper's impl.
    auto* implementation = helper->findChild<QObject*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(implementation, nullptr);
    EXPECT_EQ(qobject_cast<RaceDetailsViewHelperImplBase*>(implementation), helper->impl);
}

TEST_F(Relay_results, no_row_highlight_in_team_tables)
{
    auto* delegate = dynamic_cast<ItemDelegate*>(view.itemDelegate());
    ASSERT_NE(delegate, nullptr);
    // Team tables get no highlight brush at all, while individual tables use a translucent green
    // one.
    EXPECT_EQ(delegate->highlight_brush.style(), Qt::NoBrush);
}
