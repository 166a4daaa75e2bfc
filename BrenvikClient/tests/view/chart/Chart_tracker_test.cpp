#include "Chart_details.h"
#include "Fixed_translations.h"

#include "View/Chart/Chart_tracker.h"

#include <QTextDocument>

#include <gtest/gtest.h>

using namespace Chart_details;

namespace
{
// One loop per 10 pixels across, the y value in pixels downward.
QPoint ten_pixels_a_loop(const QPointF& position)
{
    return QPoint(round_pixel(position.x() * 10), round_pixel(position.y()));
}

QString plain(const QString& html)
{
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText();
}

bool is_bold(const QString& html)
{
    return html.contains("font-weight:600");
}

Race_details individual()
{
    Athlete_result athlete =
        Chart_details::athlete("Alpha", {{3, 95.9, 30}, {1, 100, 40}, {2, 110, boost::none}});
    athlete.person.given_name = "Ann";
    return details({1, 2, 0}, {athlete});
}

// Two members of one team: the first ran loops 1 and 2, the second loops 3 and 4.
Race_details relay()
{
    const Athlete_result first = athlete("First", {{1, 60, 20}, {1, 60, 20}});
    const Athlete_result second = athlete("Second", {{1, 60, 20}, {1, 60, 20}}, 3);
    return details(
        {1, 2, 1, 2}, {},
        {team("Team Norway", {first, second}, {{2, 61, 21}, {2, 62, 22}, {1, 63, 23}, {1, 64, 24}})});
}
} // namespace

TEST(Curve_names, athlete_family_name_and_team_nation)
{
    EXPECT_EQ(athlete_curve_name(individual(), 0), "Alpha");
    EXPECT_EQ(team_curve_name(relay(), 0), "Norway");
    EXPECT_EQ(athlete_curve_name(individual(), 1), QString());
    EXPECT_EQ(team_curve_name(relay(), -1), QString());
}

TEST(Athlete_tracker, a_point_of_the_curve_shows_the_time_of_its_loop)
{
    const Race_details race = individual();
    const QString text =
        plain(athlete_tracker_text(Chart_time_kind::course, race, ten_pixels_a_loop, 0, {1.2, 95}));
    EXPECT_TRUE(text.contains("Alpha Ann")) << text.toStdString();
    EXPECT_TRUE(text.contains("Course Time")) << text.toStdString();
    EXPECT_TRUE(text.contains("Loop 1")) << text.toStdString();
    EXPECT_TRUE(text.contains("1:35.9")) << text.toStdString();
}

TEST(Athlete_tracker, each_kind_reads_its_own_values)
{
    const Race_details race = individual();
    const QString cumulative =
        plain(athlete_tracker_text(Chart_time_kind::cumulative, race, ten_pixels_a_loop, 0, {2, 1}));
    EXPECT_TRUE(cumulative.contains("Cumulative Time")) << cumulative.toStdString();
    EXPECT_TRUE(cumulative.contains("Loop 2")) << cumulative.toStdString();
    const QString shooting =
        plain(athlete_tracker_text(Chart_time_kind::shooting, race, ten_pixels_a_loop, 0, {2, 40}));
    EXPECT_TRUE(shooting.contains("Shooting Time")) << shooting.toStdString();
    EXPECT_TRUE(shooting.contains("Loop 2")) << shooting.toStdString();
    EXPECT_TRUE(shooting.contains("40.0")) << shooting.toStdString();
}

TEST(Athlete_tracker, away_from_every_point_the_bold_name)
{
    const QString html =
        athlete_tracker_text(Chart_time_kind::course, individual(), ten_pixels_a_loop, 0, {1.5, 97});
    EXPECT_EQ(plain(html), "Alpha Ann");
    EXPECT_TRUE(is_bold(html));
}

TEST(Team_tracker, the_member_who_ran_the_loop_with_the_team_time)
{
    const QString text =
        plain(team_tracker_text(Chart_time_kind::course, relay(), ten_pixels_a_loop, 0, {3, 63}));
    EXPECT_TRUE(text.contains("Team Norway")) << text.toStdString();
    EXPECT_TRUE(text.contains("Second")) << text.toStdString();
    EXPECT_FALSE(text.contains("First")) << text.toStdString();
    EXPECT_TRUE(text.contains("Loop 3")) << text.toStdString();
    EXPECT_TRUE(text.contains("1:03.0")) << text.toStdString();
}

TEST(Team_tracker, a_loop_no_member_ran_shows_the_bold_team_name)
{
    Race_details race = relay();
    race.teams[0].members.pop_back();
    const QString html = team_tracker_text(Chart_time_kind::course, race, ten_pixels_a_loop, 0, {4, 64});
    EXPECT_EQ(plain(html), "Team Norway");
    EXPECT_TRUE(is_bold(html));
}

TEST(Team_tracker, away_from_every_point_the_bold_team_name)
{
    EXPECT_EQ(plain(team_tracker_text(Chart_time_kind::cumulative, relay(), ten_pixels_a_loop, 0, {2.5, 40})),
              "Team Norway");
}

TEST(Team_tracker, translates_the_team_name_as_its_cell_does)
{
    const Fixed_translations translations({{"Team_name|Team Norway", QStringLiteral("Норвегия")}});
    EXPECT_EQ(plain(team_tracker_text(Chart_time_kind::cumulative, relay(), ten_pixels_a_loop, 0, {2.5, 40}))
                  .toStdString(),
              "Норвегия");
}

TEST(Trackers, a_row_outside_the_list_shows_nothing)
{
    EXPECT_EQ(athlete_tracker_text(Chart_time_kind::course, individual(), ten_pixels_a_loop, 1, {1, 95}),
              QString());
    EXPECT_EQ(team_tracker_text(Chart_time_kind::course, relay(), ten_pixels_a_loop, 5, {1, 61}), QString());
}
