#include "Walk_fixture.h"

#include "view/form/form_overview/Form_overview.h"
#include "view/form/form_race_analysis/Form_race_analysis.h"
#include "view/form/form_race_details/Form_race_details.h"
#include "view/form/form_races/Form_races.h"

#include <QAction>
#include <QFileInfo>
#include <QTest>

namespace
{

using Browsing = Walk_fixture;

TEST_F(Browsing, world_cup_races_to_a_relay_a_card_its_analysis_and_chart_then_back_and_forward)
{
    start();
    Form_races* list = walk->open_world_cup_races();
    ASSERT_NE(list, nullptr);
    Form_race_details* relay = walk->open_first_relay(*list);
    ASSERT_NE(relay, nullptr);
    EXPECT_FALSE(walk->show_card_of_member(*relay).isEmpty());
    Form_race_analysis* analysis = walk->open_race_analysis(*relay);
    ASSERT_NE(analysis, nullptr);
    const QStringList charts = walk->chart_race_analysis(*analysis);
    EXPECT_EQ(charts.size(), 2);
    const QString charts_folder = QString::fromStdString((program->user_dir() / "Charts").string());
    for (const QString& chart : charts)
        EXPECT_EQ(QFileInfo(chart).absolutePath(), charts_folder);

    walk->go_back_to(relay);
    walk->go_back_to(list);
    EXPECT_FALSE(window().action_back->isEnabled());
    walk->go_forward_to(relay);
    walk->go_forward_to(analysis);
    EXPECT_FALSE(window().action_forward->isEnabled());
    window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    QTest::keyClick(&window(), Qt::Key_Backspace);
    EXPECT_EQ(walk->shown_page(), relay);
    EXPECT_EQ(window().page_count(), 3);
}

TEST_F(Browsing, overview_events_nations_athletes_and_the_leaders_compared)
{
    start();
    Form_overview* overview = walk->open_latest_world_cup_overview();
    ASSERT_NE(overview, nullptr);
    walk->show_every_overview_table(*overview);
    Form_races* event = walk->open_nearest_event();
    ASSERT_NE(event, nullptr);
    ASSERT_NE(walk->open_relays_of(QStringLiteral("Norway")), nullptr);

    // Back to the overview, which freed its tables when it was hidden and builds the shown one
    // again; a new page then cuts the two lists off.
    walk->go_back_to(event);
    walk->go_back_to(overview);
    ASSERT_NE(overview->ui.table_wnations->model(), nullptr);
    EXPECT_GT(overview->ui.table_wnations->model()->rowCount(), 0);
    const boost::optional<Person> leader = walk->select_overview_leader(*overview);
    ASSERT_TRUE(leader);
    ASSERT_NE(walk->open_races_of(*leader), nullptr);
    EXPECT_EQ(window().page_count(), 2);

    walk->go_back_to(overview);
    ASSERT_NE(walk->compare_overview_leaders(*overview, 3), nullptr);
    EXPECT_EQ(window().page_count(), 2);
}

TEST_F(Browsing, about_and_help)
{
    start();
    walk->show_about();
    walk->show_help();
    EXPECT_EQ(window().page_count(), 0);
}

} // namespace
