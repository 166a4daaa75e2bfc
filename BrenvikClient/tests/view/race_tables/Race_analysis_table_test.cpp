/*
 * Tests the table that RaceAnalysisViewHelper builds for one individual or relay race. Each test
 * seeds a Fixture_database through the Race_fixture builders. build then reads the race, its
 * details and its analysis, and lets the helper install a sort proxy over a QStandardItemModel on
 * the view. Model_testers watch both models for the rest of the test. The small helpers find
 * column groups by loop_number_role and time_kind_role on the headers, map proxy cells to source
 * cells, or send tooltip help events to the viewport. Loop 0 is the total group, shown after the
 * numbered loops, and set_loop_filter(-1) shows every group.
 */
#include "Program_context.h"
#include "Race_fixture.h"

#include "View/Base/ItemDelegate.h"
#include "View/Form/ViewColumnLockHelper.h"
#include "View/Form/ViewIncrementalSearchHelper.h"
#include "View/Race_tables/RaceAnalysisViewHelper.h"
#include "View/Race_tables/Race_table_roles.h"
#include "View/Tooltips/Row_tooltips.h"

#include <Brenvik/Testing/Optional_printer.h>

#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QPalette>
#include <QSignalSpy>
#include <QStandardItemModel>

#include <boost/date_time/posix_time/posix_time_io.hpp>

#include <gtest/gtest.h>

#include <memory>

using namespace BrenvikLib;
using namespace Race_fixture;

namespace
{
// Listed out of rank order, so the proxy's default order (Fak, Boe, Dahl) comes from sorting; the
// third loop of Boe and Fak has no shooting, and Dahl has a single loop.
const std::vector<Athlete_entry> sprint_athletes = {
    {"Boe", "Johannes", 3, 2, {1, 0, boost::none}},
    {"Fak", "Jakov", 1, 1, {0, 2, boost::none}},
    {"Dahl", "Anna", 2, Status_rank::dnf, {2}}, // did not finish: one loop only
};

// Every helper method reads proxy, source or view through the objects that build creates, so each
// test calls build (or the relay constructor) first.
class Analysis_table : public ::testing::Test
{
protected:
    // The details and then the analysis are read into the same Race_details before the helper gets
    // pointers to details and view. The testers come after the helper because view.model() is the
    // proxy the helper installs, and proxy and source are both cast from it.
    void build(int race_id)
    {
        race = find_race(db, race_id);
        get_race_details_impl(db.database(), race_id, &details);
        get_race_analysis_impl(db.database(), race_id, &details);
        helper = std::make_unique<RaceAnalysisViewHelper>(nullptr, tables.context(), race, &details, &view);
        testers = std::make_unique<Model_testers>(view);
        proxy = qobject_cast<QSortFilterProxyModel*>(view.model());
        source = qobject_cast<QStandardItemModel*>(proxy->sourceModel());
    }

    // The loop number of every shown column (-1 for a fixed one).
    std::vector<int> shown_loops() const
    {
        std::vector<int> loops;
        for (int column = 0; column < proxy->columnCount(); ++column)
        {
            // Fixed columns carry no loop number in their header, so a null variant marks them.
            const QVariant loop = proxy->headerData(column, Qt::Horizontal, loop_number_role);
            loops.push_back(loop.isNull() ? -1 : loop.toInt());
        }
        return loops;
    }

    // The source column of the loop's group member of that time kind.
    int source_column(int loop, int kind) const
    {
        // Scans the source headers rather than the proxy's, so it finds a column even while the
        // loop filter hides it; it returns -1 when no header has both the loop and the kind, as
        // for a kind missing from a three-column group.
        for (int column = 0; column < source->columnCount(); ++column)
        {
            const QStandardItem* header = source->horizontalHeaderItem(column);
            if (header->data(loop_number_role) == QVariant(loop) &&
                header->data(time_kind_role) == QVariant(kind))
                return column;
        }
        return -1;
    }

    void hover(int proxy_row, int proxy_column)
    {
        // Sends a tooltip help event to the viewport at the cell's centre, as a hovering mouse
        // would; the tooltip tests size and show the view first so the cell has a place on screen.
        const QPoint position = view.visualRect(proxy->index(proxy_row, proxy_column)).center();
        QHelpEvent event(QEvent::ToolTip, position, view.viewport()->mapToGlobal(position));
        QApplication::sendEvent(view.viewport(), &event);
    }

    QStandardItem* source_item(int proxy_row, int proxy_column) const
    {
        // Tooltips are read from the source items, hence the mapToSource step.
        return source->itemFromIndex(proxy->mapToSource(proxy->index(proxy_row, proxy_column)));
    }

    // Declared before helper and testers, so those two are destroyed first, while the view,
    // details and database they point to still exist.
    Fixture_database db;
    Program_context tables;
    Race race;
    Race_details details;
    QTableView view;
    std::unique_ptr<RaceAnalysisViewHelper> helper;
    std::unique_ptr<Model_testers> testers;
    // Null until build sets them from the view's model.
    QSortFilterProxyModel* proxy = nullptr;
    QStandardItemModel* source = nullptr;
};
} // namespace

TEST_F(Analysis_table, a_sprint_first_shows_the_fixed_columns_and_the_total_group)
{
    build(add_individual_race(db, Competition_id::sprint, sprint_athletes));
    // By default only the five fixed columns and the six columns of the total group (loop 0) are
    // shown.
    EXPECT_EQ(shown_loops(), (std::vector<int>{-1, -1, -1, -1, -1, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(header_texts(*proxy).mid(0, 5),
              (QStringList{"Rank", "Bib", "Family Name", "Given Name", "Nation"}));
    // Column 10 is the last of the total group; its stage kind differs from the same position in a
    // loop group, which the loop filter test checks.
    EXPECT_EQ(proxy->headerData(10, Qt::Horizontal, stage_kind_role).toInt(), 4);
    EXPECT_EQ(proxy->headerData(5, Qt::Horizontal, time_kind_role).toInt(), 1);
    EXPECT_EQ(column_texts(*proxy, 2), (QStringList{"Fak", "Boe", "Dahl"}));
    // Rows are in rank order, so row 0 is Fak; the nation cell carries the nation code in its own
    // role.
    EXPECT_EQ(proxy->index(0, 4).data(race_nation_code_role).toString(), "NOR");
}

TEST_F(Analysis_table, the_loop_filter_shows_all_groups_or_one)
{
    build(add_individual_race(db, Competition_id::sprint, sprint_athletes));
    helper->impl->set_loop_filter(-1);
    std::vector<int> expected(5, -1);
    // Groups follow loop order with the total last: loops 1 and 2 have six columns each, and loop
    // 3, where nobody shot, has three. With the five fixed columns that makes 5 + 6 + 6 + 3 + 6 =
    // 26.
    for (const auto& group :
         {std::make_pair(1, 6), std::make_pair(2, 6), std::make_pair(3, 3), std::make_pair(0, 6)})
        expected.insert(expected.end(), group.second, group.first);
    EXPECT_EQ(shown_loops(), expected);
    // A loop number shows that group alone, in the same six positions the total group used.
    helper->impl->set_loop_filter(2);
    EXPECT_EQ(shown_loops(), (std::vector<int>{-1, -1, -1, -1, -1, 2, 2, 2, 2, 2, 2}));
    EXPECT_EQ(proxy->headerData(10, Qt::Horizontal, stage_kind_role).toInt(), 2);
}

TEST_F(Analysis_table, a_first_athlete_who_stopped_after_loop_1_leaves_every_loop_shown_and_ranked)
{
    // Dahl, with one loop, comes first in the input, yet the columns and loop 3's ranks must still
    // follow the athletes with three loops.
    build(add_individual_race(db, Competition_id::sprint,
                              {{"Dahl", "Anna", 2, Status_rank::dnf, {2}},
                               {"Boe", "Johannes", 3, 2, {1, 0, boost::none}},
                               {"Fak", "Jakov", 1, 1, {0, 2, boost::none}}}));
    helper->impl->set_loop_filter(-1);
    std::vector<int> expected(5, -1);
    for (const auto& group :
         {std::make_pair(1, 6), std::make_pair(2, 6), std::make_pair(3, 3), std::make_pair(0, 6)})
        expected.insert(expected.end(), group.second, group.first);
    EXPECT_EQ(shown_loops(), expected);
    const int third = source_column(3, cumulative_time_kind);
    EXPECT_EQ(column_texts(*proxy, 2), (QStringList{"Fak", "Boe", "Dahl"}));
    // Proxy rows 0 and 1 are Fak and Boe, the two athletes with three loops.
    for (int row = 0; row < 2; ++row)
    {
        // Maps the proxy row to its source row, takes loop 3's source column there and maps back,
        // so the test reads the cell the view shows for that athlete.
        const QModelIndex cell =
            proxy->mapFromSource(source->index(proxy->mapToSource(proxy->index(row, 0)).row(), third));
        EXPECT_FALSE(cell.data().toString().isEmpty()) << row;
        // athlete_index_role indexes details.athletes, which links the row to its result.
        const Athlete_result& athlete =
            details.athletes[proxy->index(row, 0).data(athlete_index_role).toInt()];
        ASSERT_EQ(athlete.loops.size(), 3u);
        EXPECT_TRUE(athlete.loops[2].cumulative_rank) << row;
    }
}

TEST_F(Analysis_table, changing_the_loop_filter_keeps_the_selection)
{
    build(add_individual_race(db, Competition_id::sprint, sprint_athletes));
    // Proxy rows 0 and 2 are Fak and Dahl; after two filter switches the same athletes must still
    // be selected and returned in row order.
    select_rows(view, {0, 2});
    helper->impl->set_loop_filter(-1);
    helper->impl->set_loop_filter(1);
    std::vector<const Athlete_result*> athletes;
    helper->impl->get_selected_athletes(&athletes);
    ASSERT_EQ(athletes.size(), 2u);
    EXPECT_EQ(athletes[0]->person.family_name, "Fak");
    EXPECT_EQ(athletes[1]->person.family_name, "Dahl");
    EXPECT_EQ(view.selectionModel()->selectedRows(0).size(), 2);
}

// Dahl stopped after loop 1: his total Cm Time is empty, not loop 1's, and sorts after the others.
TEST_F(Analysis_table, the_total_cumulative_time_is_the_final_time_and_empty_for_a_row_short_of_loops)
{
    build(add_individual_race(db, Competition_id::sprint, sprint_athletes));
    const int total = source_column(0, cumulative_time_kind);
    const int third = source_column(3, cumulative_time_kind);
    // Walks source rows, so the proxy's order plays no part here.
    for (int row = 0; row < source->rowCount(); ++row)
    {
        const Athlete_result& athlete =
            details.athletes[source->index(row, 0).data(athlete_index_role).toInt()];
        // Three loops make a complete sprint here; Dahl's single loop leaves that row incomplete.
        const bool complete = athlete.loops.size() == 3;
        EXPECT_EQ(source->index(row, total).data().toString().isEmpty(), !complete) << row;
        if (complete)
        {
            // The total must equal loop 3 both in its text and in sort_key_role, so sorting on
            // either column orders the rows alike.
            EXPECT_EQ(source->index(row, total).data(), source->index(row, third).data()) << row;
            EXPECT_EQ(source->index(row, total).data(sort_key_role),
                      source->index(row, third).data(sort_key_role))
                << row;
        }
    }
    // Sorting ascending on the total puts the empty cell after the times, so Dahl ends last.
    view.sortByColumn(proxy->mapFromSource(source->index(0, total)).column(), Qt::AscendingOrder);
    EXPECT_EQ(column_texts(*proxy, 2).last(), "Dahl");
}

TEST_F(Analysis_table, an_athlete_short_of_loops_has_no_time_totals)
{
    build(add_individual_race(db, Competition_id::sprint, sprint_athletes));
    ASSERT_EQ(column_texts(*proxy, 2), (QStringList{"Fak", "Boe", "Dahl"}));
    for (const int kind :
         {cumulative_time_kind, loop_time_kind, course_time_kind, range_time_kind, shooting_time_kind})
    {
        // Any source row maps a column the same way; row 0 only supplies an index.
        const int total = proxy->mapFromSource(source->index(0, source_column(0, kind))).column();
        EXPECT_FALSE(proxy->index(0, total).data().toString().isEmpty()) << kind;
        EXPECT_FALSE(proxy->index(1, total).data().toString().isEmpty()) << kind;
        // Row 2 is Dahl: every kind of total is empty, not filled with one loop's value.
        EXPECT_TRUE(proxy->index(2, total).data().toString().isEmpty()) << kind;
    }
}

TEST_F(Analysis_table, the_total_cumulative_tooltip_gives_the_final_time_and_its_rank)
{
    build(add_individual_race(db, Competition_id::sprint, sprint_athletes));
    // A sized and shown view gives hover a real cell rectangle to aim at.
    view.resize(900, 300);
    view.show();
    QApplication::processEvents();
    ASSERT_EQ(column_texts(*proxy, 2), (QStringList{"Fak", "Boe", "Dahl"}));
    const int total = proxy->mapFromSource(source->index(0, source_column(0, cumulative_time_kind))).column();
    // Index 1 of details.athletes holds Fak, the second entry of sprint_athletes, and index 2
    // holds Dahl.
    const Athlete_result& fak = details.athletes[1];
    // Fak has a total rank, yet the tooltip is expected to carry loop 3's cumulative time and
    // rank.
    ASSERT_TRUE(fak.totals.cumulative_rank);
    hover(0, total);
    EXPECT_EQ(source_item(0, total)->toolTip(),
              athlete_time_tooltip(fak.person, 0, "Cumulative Time", fak.loops[2].cumulative_time,
                                   fak.loops[2].cumulative_rank));
    const Athlete_result& dahl = details.athletes[2];
    // Dahl has a loop 1 rank, so the empty tooltip shows that the total does not fall back to the
    // last loop Dahl ran.
    ASSERT_TRUE(dahl.loops[0].cumulative_rank);
    hover(2, total);
    EXPECT_EQ(source_item(2, total)->toolTip(),
              athlete_time_tooltip(dahl.person, 0, "Cumulative Time", boost::none, boost::none));
}

TEST_F(Analysis_table, a_tooltip_is_made_once_on_demand_never_for_a_fixed_column)
{
    build(add_individual_race(db, Competition_id::sprint, sprint_athletes));
    view.resize(900, 300);
    view.show();
    QApplication::processEvents();
    // The name column already has a tooltip before any hover, and hovering must leave it
    // unchanged.
    const QString name_tooltip = source_item(0, 2)->toolTip();
    hover(0, 2);
    EXPECT_EQ(source_item(0, 2)->toolTip(), name_tooltip);
    const Athlete_result& fak = details.athletes[1];
    ASSERT_EQ(fak.person.family_name, "Fak");
    hover(0, 6); // Lp Time of the total group
    EXPECT_EQ(source_item(0, 6)->toolTip(),
              athlete_time_tooltip(fak.person, 0, "Loop Time", fak.totals.loop_time, fak.totals.loop_rank));
    // An item's existing tooltip is not rebuilt, so a time tooltip is made only on the first hover
    // of its cell.
    source_item(0, 6)->setToolTip("kept");
    hover(0, 6);
    EXPECT_EQ(source_item(0, 6)->toolTip(), "kept");
    // Column 10, the last of the total group, gets the shooting tooltip rather than a time.
    hover(0, 10);
    EXPECT_EQ(source_item(0, 10)->toolTip(), athlete_shooting_tooltip(0, fak.person));
}

TEST_F(Analysis_table, helpers_lock_five_columns_and_search_the_names)
{
    build(add_individual_race(db, Competition_id::sprint, sprint_athletes));
    // The helper owns its column-lock and incremental-search helpers as children, one of each.
    const QList<ViewColumnLockHelper*> locks = helper->findChildren<ViewColumnLockHelper*>();
    ASSERT_EQ(locks.size(), 1);
    // The five fixed columns stay locked while the loop groups scroll one column at a time.
    EXPECT_EQ(locks[0]->locked_count, 5);
    EXPECT_EQ(view.horizontalScrollMode(), QAbstractItemView::ScrollPerItem);
    const QList<ViewIncrementalSearchHelper*> searches = helper->findChildren<ViewIncrementalSearchHelper*>();
    ASSERT_EQ(searches.size(), 1);
    // The search covers the family and given name columns.
    EXPECT_EQ(searches[0]->columns, (std::vector<int>{2, 3}));
    EXPECT_EQ(dynamic_cast<ItemDelegate*>(view.itemDelegate())->highlight_brush.color(),
              QColor(0, 255, 0, 64));
}

TEST_F(Analysis_table, an_empty_race_is_sorted_by_bib)
{
    // With no entries there are no loops, so even with every group shown only the total group
    // follows the fixed columns; the sort indicator falls on Bib, column 1.
    build(add_individual_race(db, Competition_id::sprint, {}));
    EXPECT_EQ(proxy->rowCount(), 0);
    EXPECT_EQ(view.horizontalHeader()->sortIndicatorSection(), 1);
    helper->impl->set_loop_filter(-1);
    EXPECT_EQ(shown_loops(), (std::vector<int>{-1, -1, -1, -1, -1, 0, 0, 0, 0, 0, 0}));
}

TEST_F(Analysis_table, the_view_may_be_destroyed_before_the_helper_as_on_a_page)
{
    build(add_individual_race(db, Competition_id::sprint, sprint_athletes));
    auto page_view = std::make_unique<QTableView>();
    // page_helper is declared before the reset, so it outlives page_view and sees that view's
    // destruction.
    const RaceAnalysisViewHelper page_helper(nullptr, tables.context(), race, &details, page_view.get());
    page_view->show();
    // The viewport's last events pass the helper's filter while the view is half destroyed; the
    // sanitizers of the test build report any use of it.
    page_view.reset();
}

namespace
{
// The same fixture over add_relay: Norway with two legs, ranked 2, and Sweden with three legs,
// ranked 1.
class Relay_analysis : public Analysis_table
{
protected:
    Relay_analysis() { build(add_relay(db)); }
};
} // namespace

TEST_F(Relay_analysis, team_rows_with_their_members_and_seven_fixed_columns)
{
    // Relay tables add Team Name and Team Nation, so seven fixed columns come before the six of
    // the total group, 13 in all.
    EXPECT_EQ(header_texts(*proxy).mid(0, 7), (QStringList{"Rank", "Bib", "Team Name", "Team Nation",
                                                           "Family Name", "Given Name", "Nation"}));
    EXPECT_EQ(proxy->columnCount(), 13);
    // The default rank order puts Sweden's team row first, each team row followed by its members;
    // member rows leave Team Name empty and team rows leave Given Name empty.
    EXPECT_EQ(column_texts(*proxy, 2), (QStringList{"Sweden", "", "", "", "Norway", "", ""}));
    EXPECT_EQ(column_texts(*proxy, 5), (QStringList{"", "Leg1", "Leg2", "Leg3", "", "Leg1", "Leg2"}));
    // A descending rank sort moves Norway first, while the members stay under their team in leg
    // order.
    view.sortByColumn(0, Qt::DescendingOrder);
    EXPECT_EQ(column_texts(*proxy, 5), (QStringList{"", "Leg1", "Leg2", "", "Leg1", "Leg2", "Leg3"}));
    EXPECT_EQ(helper->findChildren<ViewColumnLockHelper*>().at(0)->locked_count, 7);
    // The search covers Team Name, Family Name and Given Name.
    EXPECT_EQ(helper->findChildren<ViewIncrementalSearchHelper*>().at(0)->columns,
              (std::vector<int>{2, 4, 5}));
    // Every cell of source row 0, a team row, has the view palette's alternate base as its
    // background.
    for (int column = 0; column < source->columnCount(); ++column)
        EXPECT_EQ(source->index(0, column).data(Qt::BackgroundRole).value<QBrush>(),
                  view.palette().alternateBase());
}

TEST_F(Relay_analysis, a_second_leg_member_has_values_only_in_its_own_loops)
{
    helper->impl->set_loop_filter(-1);
    // Source row 2 is Norway's second member; add_relay_team numbers that leg's loops from 1 * 3 +
    // 1 = 4.
    const int member_row = 2; // Norway, Leg2 (loops 4 to 6)
    ASSERT_EQ(source->index(member_row, 5).data().toString(), "Leg2");
    // Loops 1 to 3 belong to the first leg, so this member's cumulative cells are empty there.
    for (int loop = 1; loop <= 6; ++loop)
    {
        const QString text =
            source->index(member_row, source_column(loop, cumulative_time_kind)).data().toString();
        EXPECT_EQ(text.isEmpty(), loop < 4) << loop;
    }
    // A wide, shown view gives the hovered loop 1 cell a rectangle on screen among the many loop
    // columns.
    view.resize(2400, 300);
    view.show();
    QApplication::processEvents();
    const QModelIndex cell =
        proxy->mapFromSource(source->index(member_row, source_column(1, loop_time_kind)));
    // teams[0] is Norway, the first team added, and members[1] is its second leg.
    const Team_result& norway = details.teams[0];
    hover(cell.row(), cell.column());
    // Even the empty loop 1 cell gets a tooltip, built for the member and the team, with no time
    // and no rank.
    EXPECT_EQ(source->item(member_row, source_column(1, loop_time_kind))->toolTip(),
              athlete_stage_time_tooltip(norway.members[1].person, norway.team, 1, "Loop Time", boost::none,
                                         boost::none));
}

TEST_F(Relay_analysis, every_loop_of_the_team_with_the_most_legs_is_shown)
{
    helper->impl->set_loop_filter(-1);
    std::vector<int> groups;
    for (int column = 0; column < proxy->columnCount(); ++column)
    {
        const QVariant loop = proxy->headerData(column, Qt::Horizontal, loop_number_role);
        // Each run of equal loop numbers collapses to one entry, so groups lists the loop groups
        // in shown order.
        if (!loop.isNull() && (groups.empty() || groups.back() != loop.toInt()))
            groups.push_back(loop.toInt());
    }
    // Sweden's three legs of three loops give loops 1 to 9, followed by the total group 0;
    // Norway's six loops do not cut the columns.
    EXPECT_EQ(groups, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 0}));
    const int seventh = source_column(7, cumulative_time_kind);
    // Source rows follow team index, not rank: row 0 is Norway's team row and row 3 Sweden's.
    ASSERT_EQ(source->index(0, 2).data().toString(), "Norway"); // the first team: two legs
    EXPECT_TRUE(source->index(0, seventh).data().toString().isEmpty());
    ASSERT_EQ(source->index(3, 2).data().toString(), "Sweden");
    EXPECT_FALSE(source->index(3, seventh).data().toString().isEmpty());
    // teams[1].loops[6] is Sweden's loop 7.
    EXPECT_TRUE(details.teams[1].loops[6].cumulative_rank);
}

// Norway ran two legs of three: its team row has no final time, its members theirs in their legs.
TEST_F(Relay_analysis, a_team_short_of_legs_has_no_total_cumulative_time)
{
    // Norway's members, at source rows 1 and 2, still show totals of their own.
    const int total = source_column(0, cumulative_time_kind);
    ASSERT_EQ(source->index(0, 2).data().toString(), "Norway");
    EXPECT_TRUE(source->index(0, total).data().toString().isEmpty());
    for (const int member_row : {1, 2})
        EXPECT_FALSE(source->index(member_row, total).data().toString().isEmpty()) << member_row;
    ASSERT_EQ(source->index(3, 2).data().toString(), "Sweden");
    // Sweden's total equals its loop 9 cumulative time, and its total rank equals loop 9's rank
    // (loops[8]).
    EXPECT_EQ(source->index(3, total).data(),
              source->index(3, source_column(9, cumulative_time_kind)).data());
    EXPECT_EQ(details.teams[1].totals.cumulative_rank, details.teams[1].loops[8].cumulative_rank);
    view.resize(2400, 300);
    view.show();
    QApplication::processEvents();
    const QModelIndex cell = proxy->mapFromSource(source->index(0, total));
    hover(cell.row(), cell.column());
    // The team tooltip for the empty total carries neither a time nor a rank.
    EXPECT_EQ(source->item(0, total)->toolTip(),
              team_time_tooltip(details.teams[0].team, 0, "Cumulative Time", boost::none, boost::none));
}

TEST_F(Relay_analysis, selected_team_and_member_rows)
{
    // Proxy row 0 is Sweden's team row and row 5 is Norway's first leg (rows 1 to 3 are Sweden's
    // legs, row 4 is Norway's team row); the filter change must keep both selected.
    select_rows(view, {0, 5});
    helper->impl->set_loop_filter(3);
    std::vector<const Team_result*> teams;
    helper->impl->get_selected_teams(&teams);
    std::vector<const Athlete_result*> athletes;
    helper->impl->get_selected_athletes(&athletes);
    ASSERT_EQ(teams.size(), 1u);
    EXPECT_EQ(teams[0]->team.name, "Sweden");
    ASSERT_EQ(athletes.size(), 1u);
    // Member athletes get the team name as family name, as add_relay_team creates them.
    EXPECT_EQ(athletes[0]->person.family_name, "Norway");
    EXPECT_EQ(athletes[0]->person.given_name, "Leg1");
}
