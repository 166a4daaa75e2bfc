#include "View/Tooltips/Row_tooltips.h"

#include "Fixed_translations.h"
#include "Html_expectations.h"

#include <BrenvikLib/Ids.h>
#include <BrenvikLib/Season_records.h>
#include <BrenvikLib/Statistics_records.h>

#include <gtest/gtest.h>

using namespace BrenvikLib;
using namespace Expected;

namespace
{
Person person(int id, const char* family_name, const char* given_name = "")
{
    Person result;
    result.id = id;
    result.family_name = family_name;
    result.given_name = given_name;
    return result;
}

Score_type score_type(int id, const char* code, const char* name)
{
    Score_type result;
    result.id = id;
    result.code = code;
    result.name = name;
    return result;
}

Season_total nation_total(int points, const std::vector<std::pair<Person, int>>& athletes)
{
    Season_total total;
    total.set_points(Score_type_id::nations_cup, {points, 2});
    for (const auto& athlete : athletes)
        total.add_nc_athlete(athlete.first, athlete.second);
    return total;
}

const QString points_head = line(title("Nations Cup")) + blank();

boost::posix_time::time_duration seconds(int value)
{
    return boost::posix_time::seconds(value);
}
} // namespace

TEST(Season_points_tooltip, nations_cup_lists_athletes_and_relay_share)
{
    const Score_type nations_cup = score_type(Score_type_id::nations_cup, "NC", "Nations Cup");
    const Season_total total = nation_total(100, {{person(1, "Boe"), 50}, {person(2, "Fourcade"), 30}});
    EXPECT_EQ(season_points_tooltip(nations_cup, total),
              document(points_head + line(value("Points : 100")) + line(value("Rank   :   2")) + blank() +
                       line(value("Boe      : 50")) + line(value("Fourcade : 30")) +
                       line(value("Relay    : 20"))));
}

TEST(Season_points_tooltip, nations_cup_without_relay_share_or_without_athletes)
{
    const Score_type nations_cup = score_type(Score_type_id::nations_cup, "NC", "Nations Cup");
    EXPECT_EQ(season_points_tooltip(nations_cup, nation_total(100, {{person(1, "Boe"), 100}})),
              document(points_head + line(value("Points : 100")) + line(value("Rank   :   2")) + blank() +
                       line(value("Boe : 100"))));
    EXPECT_EQ(season_points_tooltip(nations_cup, nation_total(100, {})),
              document(points_head + line(value("Points : 100")) + line(value("Rank   :   2")) + blank() +
                       line(value("Relay : 100"))));
    EXPECT_EQ(season_points_tooltip(nations_cup, nation_total(0, {{person(1, "Boe"), 5}})),
              document(points_head + line(value("Points : 0")) + line(value("Rank   : 2"))));
}

TEST(Season_points_tooltip, other_score_types_and_missing_entries)
{
    Season_total total;
    total.set_points(Score_type_id::total_score, {125, 7});
    total.add_nc_athlete(person(1, "Boe"), 50);
    EXPECT_EQ(season_points_tooltip(score_type(Score_type_id::total_score, "T", "Total Score"), total),
              document(line(title("Total Score")) + blank() + line(value("Points : 125")) +
                       line(value("Rank   :   7"))));
    EXPECT_EQ(season_points_tooltip(score_type(Score_type_id::sprint, "SP", "Sprint Score"), total),
              document(line(title("Sprint Score"))));
}

TEST(Season_race_tooltip, ranks_and_struck_points)
{
    Season_race entry;
    EXPECT_TRUE(season_race_tooltip(entry, {}).isNull());
    entry.add_rank(3);
    EXPECT_EQ(season_race_tooltip(entry, {score_type(Score_type_id::total_score, "T", "Total")}),
              document(line(title("Race")) + blank() + line(value("Rank : 3"))));
    entry.add_rank(12);
    entry.set_points(Score_type_id::total_score, {48, true});
    entry.set_points(Score_type_id::sprint, {7, false});
    const std::vector<Score_type> types = {score_type(Score_type_id::total_score, "T", "Total"),
                                           score_type(Score_type_id::individual, "IN", "Individual"),
                                           score_type(Score_type_id::sprint, "SP", "Sprint")};
    const QString points_run = span(" font-family:'Courier New'; color:#6495ed;", "Points");
    EXPECT_EQ(season_race_tooltip(entry, types),
              document(line(title("Race")) + blank() + line(value("Ranks : 3, 12")) + blank() +
                       line(points_run) + line(value("T  : ") + value("48")) +
                       line(value("SP : ") +
                            span(" font-family:'Courier New'; text-decoration: line-through;", " 7"))));
}

TEST(Ranks_statistics_tooltip, groups_are_separated_by_blank_lines)
{
    Ranks_statistics statistics;
    statistics.add(1, true, 2);
    statistics.add(12, false, 5);
    EXPECT_EQ(ranks_statistics_tooltip(-1, -1, statistics, {}),
              document(line(title("Total Races")) + blank() + line(value("Total    : 2")) + blank() +
                       line(value("Non-Team : 1")) + line(value("Team     : 1"))));
    Competition sprint;
    sprint.id = 2;
    sprint.name = "Sprint";
    EXPECT_EQ(ranks_statistics_tooltip(1, 3, statistics, {sprint}),
              document(line(title("3rd Place Races")) + blank() + line(value("Total    : 1")) + blank() +
                       line(value("Non-Team : 1")) + line(value("Team     : 0")) + blank() +
                       line(value("Sprint   : 1"))));
}

TEST(Shooting_statistics_tooltip, percent_and_coloured_counts)
{
    const Shooting_statistics empty;
    const QString counts = QStringLiteral(" font-family:'Courier New'; color:#%1;");
    EXPECT_EQ(shooting_statistics_tooltip(1, empty),
              document(line(title("Prone Shooting")) + blank() + line(value("Percent :  ")) +
                       line(span(counts.arg("0000ff"), "Counted : 0")) +
                       line(span(counts.arg("008000"), "Hit     : 0")) +
                       line(span(counts.arg("ff0000"), "Missed  : 0"))));
    Shooting_statistics statistics;
    statistics.add(2, 1, 1);
    EXPECT_TRUE(shooting_statistics_tooltip(4, statistics).contains(value("Percent : 80.00")));
    EXPECT_TRUE(shooting_statistics_tooltip(3, statistics).contains(title("***")));
}

TEST(Time_tooltips, athlete_team_and_stage)
{
    const Person athlete = person(1, "Boe", "Johannes");
    Team team;
    team.name = "Norway 1";
    const Optional_time time = seconds(1503);
    const Optional_rank rank = std::make_pair(2, seconds(12));
    const QString block =
        blank() + line(value("Rank : 2")) + line(value("Time : 25:03.0")) + line(value("Gap  : +12.0"));
    EXPECT_EQ(athlete_time_tooltip(athlete, 3, "Loop Time", time, rank),
              document(line(title("Boe Johannes")) + blank() + line(subtitle("Loop Time")) + blank() +
                       line(value("Loop 3")) + block));
    EXPECT_EQ(athlete_time_tooltip(athlete, 0, "Loop Time", time, boost::none),
              document(line(title("Boe Johannes")) + blank() + line(subtitle("Loop Time")) + blank() +
                       line(value("Total"))));
    EXPECT_EQ(team_time_tooltip(team, 0, "Course Time", time, std::make_pair(1, seconds(0))),
              document(line(title("Norway 1")) + blank() + line(subtitle("Course Time")) + blank() +
                       line(value("Total")) + blank() + line(value("Rank : 1")) +
                       line(value("Time : 25:03.0")) + line(value("Gap  : 0.0"))));
    EXPECT_EQ(athlete_stage_time_tooltip(athlete, team, 0, "Loop Time", time, rank),
              document(line(title("Norway 1")) + line(title("Boe Johannes")) + blank() +
                       line(subtitle("Loop Time")) + blank() + line(value("At The Stage")) + block));
}

// A team's name is a database name of the context "Team_name", as in the team's cells.
TEST(Time_tooltips, translate_the_team_name_as_its_cell_does)
{
    const Fixed_translations translations({{"Team_name|Norway 1", QStringLiteral("Норвегия 1")}});
    Team team;
    team.name = "Norway 1";
    const QString name = line(title("Норвегия 1"));
    EXPECT_TRUE(team_time_tooltip(team, 0, "Course Time", seconds(1), boost::none).contains(name));
    EXPECT_TRUE(athlete_stage_time_tooltip(person(1, "Boe"), team, 0, "Loop Time", seconds(1), boost::none)
                    .contains(name));
    EXPECT_TRUE(team_shooting_tooltip(team, 1).contains(name));
}

TEST(Shooting_tooltips, athlete_and_team)
{
    Team team;
    team.name = "A&B";
    EXPECT_EQ(athlete_shooting_tooltip(2, person(1, "Boe", "Tarjei")),
              document(line(title("Boe Tarjei")) + blank() + line(subtitle("Shooting")) + blank() +
                       line(value("Loop 2"))));
    EXPECT_EQ(team_shooting_tooltip(team, 0),
              document(line(title("A&amp;B")) + blank() + line(subtitle("Shooting")) + blank() +
                       line(value("Total"))));
}

TEST(Compare_race_tooltip, two_groups_without_title)
{
    EXPECT_EQ(compare_race_tooltip("1", "0+1", "", "25:03.4", "30.1", "20:00.0"),
              document(line(value("Race Rank  : 1")) + line(value("Shooting   : 0+1")) +
                       line(value("Speed Rank : ")) + blank() + line(value("Cumulative Time : 25:03.4")) +
                       line(value("Shooting Time   : 30.1")) + line(value("Course Time     : 20:00.0"))));
}

TEST(Weekday_name, names_and_invalid_dates)
{
    EXPECT_EQ(weekday_name(QDate(2014, 1, 12)), "Sunday");
    EXPECT_EQ(weekday_name(QDate(2014, 1, 13)), "Monday");
    EXPECT_EQ(weekday_name(QDate()), QString());
}
