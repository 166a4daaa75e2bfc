/*
 * Checks the season standings built by get_season_statistics_impl against hand-made results in a
 * small database. The cases cover struck results, the overall score up to 1998, the nations cup
 * with statuses, relays and mixed relays, tie-breaks, points hints and the nation an athlete
 * starts for. The fixture's helpers add athletes, World Cup races of the fixture's season, entries
 * with fixed loops and relay teams. run then builds the statistics for one season, level and age
 * class. Tests find rows by id through row_of and read season totals through total.
 */
#include "Result_cases.h"

#include <BrenvikLib/Ids.h>
#include <BrenvikLib/Season_statistics.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace
{

using namespace BrenvikLib;
using namespace Result_cases;
using boost::optional;
using Brenvik::Testing::Fixture_database;

class Season_statistics_test : public testing::Test
{
protected:
    // A nation of 0 picks the database's default nation.
    int athlete(const std::string& name, int nation = 0, int gender = Gender_id::men)
    {
        return db.add_athlete("Given", name, nation ? nation : db.default_nation_id(), gender);
    }

    // day is handed to add_race; the tests use it to set the date order of their races within the
    // season.
    int race(int competition, int day, int gender = Gender_id::men)
    {
        return add_race(db, competition, gender, season, Level_id::world_cup, day);
    }

    // Every result gets three loops: two with 1 and 2 misses and a last one with misses unset. So
    // each race adds three misses to the athlete's shooting.
    void result(int race_id, int athlete_id, optional<int> rank, optional<int> points_hint = boost::none)
    {
        Brenvik::Testing::Entry_row entry;
        entry.race_id = race_id;
        entry.athlete_id = athlete_id;
        entry.rank = rank;
        entry.points_hint = points_hint;
        add_loops(db, db.add_entry(entry), {{60.0, 1}, {60.0, 2}, {60.0}});
    }

    // A relay team whose members run the legs in the given order.
    void team_result(int race_id, int nation, int rank, const std::vector<int>& members)
    {
        // Each call adds a new team, so two calls for one nation give that nation two teams in the
        // race.
        const int team = db.add_team("Team", nation);
        for (std::size_t leg = 0; leg < members.size(); ++leg)
        {
            // Every member carries the team's rank. The legs' loops are numbered on from each
            // other (1 to 3, 4 to 6, ...), and each leg's loops have 1 and 0 misses.
            const int entry = add_result(db, race_id, members[leg], rank, {}, team);
            add_loops(db, entry, {{60.0, 1}, {60.0, 0}, {60.0}}, static_cast<int>(leg) * 3 + 1);
        }
    }

    // Builds the statistics for the fixture's season. The level and age class default to the
    // senior World Cup that race() uses.
    Season_statistics run(int level_id = Level_id::world_cup, int age_class_id = Age_class_id::senior)
    {
        Season_statistics statistics;
        get_season_statistics_impl(db.database(), Season_statistics_filter{season, level_id, age_class_id},
                                   &statistics);
        return statistics;
    }

    Fixture_database db;
    // Read by both race() and run(). A test that needs another season sets it before adding races,
    // so that races and filter agree.
    int season = 2014;
};

// Matches Season_athlete rows by the athlete's id and any other row type by nation id. Throws
// std::out_of_range when no row matches, which one test uses to show that an athlete got no row.
template <typename Row> const Row& row_of(const std::vector<Row>& rows, int id)
{
    const auto found = std::find_if(rows.begin(), rows.end(),
                                    [&](const Row& row)
                                    {
                                        if constexpr (std::is_same_v<Row, Season_athlete>)
                                            return row.person.id == id;
                                        else
                                            return row.nation.id == id;
                                    });
    if (found == rows.end())
        throw std::out_of_range("no row with that id");
    return *found;
}

std::pair<int, int> total(const Season_athlete& row, int score_type_id)
{
    // A missing total becomes (-99, -99), so an expectation on it fails with a printable pair
    // instead of reading an empty optional.
    return row.total.points(score_type_id).value_or(std::make_pair(-99, -99));
}

std::pair<int, int> total(const Season_nation& row, int score_type_id)
{
    return row.total.points(score_type_id).value_or(std::make_pair(-99, -99));
}

struct No_standings_case
{
    int season;
    int level_id;
    int age_class_id;
};

class Season_statistics_without_standings : public Season_statistics_test,
                                            public testing::WithParamInterface<No_standings_case>
{
};

TEST_P(Season_statistics_without_standings, leaves_all_lists_empty)
{
    // The one result is a senior World Cup sprint of the given season, and none of the filters
    // below asks for that standing, so every list must stay empty.
    season = GetParam().season;
    result(race(Competition_id::sprint, 0), athlete("Berg"), 1);
    const Season_statistics statistics = run(GetParam().level_id, GetParam().age_class_id);
    EXPECT_TRUE(statistics.men_races.empty());
    EXPECT_TRUE(statistics.men_athletes.empty());
    EXPECT_TRUE(statistics.men_nations.empty());
    EXPECT_TRUE(statistics.women_races.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Season_statistics, Season_statistics_without_standings,
    testing::Values(No_standings_case{2014, Level_id::world_cup, Age_class_id::junior},
                    No_standings_case{2002, Level_id::european_cup, Age_class_id::senior},
                    No_standings_case{2014, Level_id::european_championship, Age_class_id::senior}));

TEST_F(Season_statistics_test, eight_sprints_strike_the_lowest_result_of_athletes_who_started_all)
{
    season = 2010; // one sprint result struck, three overall results
    const int every_race = athlete("Every");
    const int five_races = athlete("Five");
    std::vector<int> races;
    for (int day = 0; day < 8; ++day)
        races.push_back(race(Competition_id::sprint, 7 - day)); // added last to first in date order
    for (int i = 0; i < 8; ++i)
    {
        result(races[i], every_race, i == 3 ? 2 : 1); // the fifth race in date order is the worst
        if (i < 5)
            result(races[i], five_races, 3);
    }

    const Season_statistics statistics = run();

    // Races come sorted by date, so the first one is races.back(), the race added with day 0.
    ASSERT_EQ(statistics.men_races.size(), 8u);
    EXPECT_EQ(statistics.men_races.front().id, races.back());
    EXPECT_TRUE(statistics.women_races.empty());
    const Season_athlete& every = row_of(statistics.men_athletes, every_race);
    // Every has seven wins at 60 and one second place at 54. The sprint score strikes the 54 (7 *
    // 60), and the overall score keeps five 60s after three strikes.
    EXPECT_EQ(total(every, Score_type_id::sprint), std::make_pair(7 * 60, 1));
    EXPECT_EQ(total(every, Score_type_id::total_score), std::make_pair(5 * 60, 1));
    ASSERT_EQ(every.races.size(), 8u);
    // Date index 4 is races[3], the second place, marked as not counting. Date index 3 is a win
    // that still counts in the sprint score.
    EXPECT_EQ(every.races[4].points(Score_type_id::sprint), std::make_pair(54, false));
    EXPECT_EQ(every.races[3].points(Score_type_id::sprint), std::make_pair(60, true));
    EXPECT_EQ(every.races[4].ranks_count(), 1);
    EXPECT_EQ(every.races[4].rank(0), 2);
    const Season_athlete& five = row_of(statistics.men_athletes, five_races);
    // Five scored 48 in each of five races out of eight and keeps all five results in both scores,
    // so none of Five's results is struck.
    EXPECT_EQ(total(five, Score_type_id::sprint), std::make_pair(5 * 48, 2));
    EXPECT_EQ(total(five, Score_type_id::total_score), std::make_pair(5 * 48, 2));
    EXPECT_EQ(five.total.ranks_statistics.total_count(3, 3), 5);
    // Three misses from result()'s loops in each of five races.
    EXPECT_EQ(five.total.shooting.counter(4).miss_count(), 5 * 3);
    for (const auto& entry : five.races)
    {
        // Every sprint result Five has must count.
        if (entry.points(Score_type_id::sprint))
        {
            EXPECT_TRUE(entry.points(Score_type_id::sprint)->second);
        }
    }
}

TEST_F(Season_statistics_test, up_to_1998_the_overall_score_is_the_sum_of_the_disciplines)
{
    season = 1998; // score types 1 to 4; one individual and two sprint results struck
    const int id = athlete("Berg");
    const int individuals[] = {race(Competition_id::individual, 0), race(Competition_id::individual, 1)};
    const int sprints[] = {race(Competition_id::sprint, 2), race(Competition_id::sprint, 3),
                           race(Competition_id::sprint, 4)};
    const int pursuit = race(Competition_id::pursuit, 5);
    // In this season ranks 1, 2 and 3 give 30, 26 and 24 points, as the expectations below show.
    // The strikes leave the 30 of each discipline.
    result(individuals[0], id, 1);
    result(individuals[1], id, 2);
    result(sprints[0], id, 1);
    result(sprints[1], id, 2);
    result(sprints[2], id, 3);
    result(pursuit, id, 1);

    const Season_statistics statistics = run();

    const Season_athlete& row = row_of(statistics.men_athletes, id);
    EXPECT_EQ(total(row, Score_type_id::individual), std::make_pair(30, 1));
    EXPECT_EQ(total(row, Score_type_id::sprint), std::make_pair(30, 1));
    EXPECT_EQ(total(row, Score_type_id::pursuit), std::make_pair(30, 1));
    // The overall score is the three discipline totals, 30 + 30 + 30. Mass start has no total
    // because no such race was run.
    EXPECT_EQ(total(row, Score_type_id::total_score), std::make_pair(90, 1));
    EXPECT_FALSE(row.total.points(Score_type_id::mass_start));
    // A race's overall pair takes the counts flag of its discipline's pair.
    EXPECT_EQ(row.races[1].points(Score_type_id::total_score), std::make_pair(26, false));
    EXPECT_EQ(row.races[2].points(Score_type_id::total_score), std::make_pair(30, true));
    // races[4] is the third sprint (24 points), struck in its discipline; races[5] is the pursuit,
    // which counts.
    EXPECT_EQ(row.races[4].points(Score_type_id::total_score), std::make_pair(24, false));
    EXPECT_EQ(row.races[5].points(Score_type_id::total_score), std::make_pair(30, true));
}

TEST_F(Season_statistics_test, nations_cup_takes_the_best_three_including_a_dnf)
{
    const int sweden = db.add_nation("SWE", "Sweden");
    const int sprint = race(Competition_id::sprint, 0);
    const int winner = athlete("Winner");
    const int fifth = athlete("Fifth");
    const int dnf = athlete("Dnf");
    const int swede = athlete("Swede", sweden);
    const int unranked = athlete("Unranked");
    result(sprint, unranked, boost::none);
    result(sprint, dnf, Status_rank::dnf);
    result(sprint, fifth, 5);
    result(sprint, winner, 1);
    result(sprint, swede, 2);

    const Season_statistics statistics = run();

    const Season_nation& norway = row_of(statistics.men_nations, db.default_nation_id());
    // The default nation's best three are the winner's 160, the fifth place's 140 and the dnf's 0;
    // the unranked entry is left out. Sweden's second place (154) goes to Sweden alone.
    EXPECT_EQ(norway.races.at(0).points(Score_type_id::nations_cup), std::make_pair(160 + 140 + 0, true));
    ASSERT_EQ(norway.races[0].ranks_count(), 3);
    EXPECT_EQ(norway.races[0].rank(2), Status_rank::dnf);
    // nc_athletes lists all three counted athletes, with the dnf last at 0 points. get_nc_athletes
    // below yields only the winner and the fifth place.
    ASSERT_EQ(norway.races[0].nc_athletes().size(), 3u);
    EXPECT_EQ(boost::get<0>(norway.races[0].nc_athletes()[2]).id, dnf);
    EXPECT_EQ(boost::get<1>(norway.races[0].nc_athletes()[2]), 0);
    EXPECT_EQ(total(norway, Score_type_id::nations_cup), std::make_pair(300, 1));
    std::vector<std::pair<Person, int>> scorers;
    norway.total.get_nc_athletes(&scorers);
    ASSERT_EQ(scorers.size(), 2u);
    EXPECT_EQ(scorers[0].first.id, winner);
    EXPECT_EQ(scorers[0].second, 160);
    EXPECT_EQ(scorers[1].first.id, fifth);
    EXPECT_EQ(total(row_of(statistics.men_nations, sweden), Score_type_id::nations_cup),
              std::make_pair(154, 2));

    EXPECT_THROW(row_of(statistics.men_athletes, unranked), std::out_of_range); // adds nothing anywhere

    const Season_athlete& gave_up = row_of(statistics.men_athletes, dnf);
    EXPECT_EQ(gave_up.total.ranks_statistics.total_count(-1, -1), 1);
    EXPECT_EQ(gave_up.total.ranks_statistics.total_count(-1, -2), 0);
    // A dnf still gets a sprint entry: zero points that count.
    EXPECT_EQ(gave_up.races[0].points(Score_type_id::sprint), std::make_pair(0, true));
    EXPECT_EQ(total(row_of(statistics.men_athletes, winner), Score_type_id::sprint), std::make_pair(60, 1));
}

TEST_F(Season_statistics_test, mixed_relay_counts_for_both_genders)
{
    const int sweden = db.add_nation("SWE", "Sweden");
    const int mixed = race(Competition_id::mixed_relay, 0, Gender_id::mixed);
    const int women[] = {athlete("Woman", 0, Gender_id::women), athlete("Woman", sweden, Gender_id::women)};
    const int men[] = {athlete("Man", 0, Gender_id::men), athlete("Man", sweden, Gender_id::men)};
    // Each team has a woman on leg 0 and a man on leg 1. The default nation's team wins and
    // Sweden's team is second.
    team_result(mixed, db.default_nation_id(), 1, {women[0], men[0]});
    team_result(mixed, sweden, 2, {women[1], men[1]});

    const Season_statistics statistics = run();

    // The one mixed relay appears as a race for both men and women, and gives each member a row in
    // their own gender's list.
    ASSERT_EQ(statistics.men_races.size(), 1u);
    ASSERT_EQ(statistics.women_races.size(), 1u);
    ASSERT_EQ(statistics.women_athletes.size(), 2u);
    ASSERT_EQ(statistics.men_athletes.size(), 2u);
    const Season_athlete& woman = row_of(statistics.women_athletes, women[0]);
    EXPECT_EQ(woman.races[0].rank(0), 1);
    // A relay rank gives the athlete no overall points: the race entry has no total score, and the
    // season total is 0.
    EXPECT_FALSE(woman.races[0].points(Score_type_id::total_score));
    EXPECT_EQ(total(woman, Score_type_id::total_score).first, 0);
    // Leg 0 covers loops 1 to 3 with 1 and 0 misses, so the woman's expected miss count is 1.
    EXPECT_EQ(woman.total.shooting.counter(1).miss_count(), 1);
    EXPECT_EQ(row_of(statistics.men_athletes, men[1]).races[0].rank(0), 2);
    for (const auto* nations : {&statistics.men_nations, &statistics.women_nations})
    {
        // The relay's nations cup points count in both genders' nation lists: 210 for the winning
        // team and 195 for second.
        EXPECT_EQ(total(row_of(*nations, db.default_nation_id()), Score_type_id::nations_cup),
                  std::make_pair(210, 1));
        EXPECT_EQ(total(row_of(*nations, sweden), Score_type_id::nations_cup), std::make_pair(195, 2));
    }
}

TEST_F(Season_statistics_test, equal_points_are_broken_by_wins_then_second_places)
{
    const int first_race = race(Competition_id::sprint, 0);
    const int second_race = race(Competition_id::sprint, 1);
    // Added first, so that the order of the rows alone would favour them.
    const int no_win = athlete("NoWin");
    const int one_win = athlete("Win");
    const int no_second = athlete("NoSecond");
    const int one_second = athlete("Second");
    result(first_race, one_win, 1); // 60 + 21
    result(second_race, one_win, 20);
    result(first_race, no_win, 2); // 54 + 27
    result(second_race, no_win, 14);
    result(first_race, one_second, 2); // 54 + 21
    result(second_race, one_second, 20);
    result(first_race, no_second, 3); // 48 + 27
    result(second_race, no_second, 14);

    const Season_statistics statistics = run();

    // Both athletes have 81 points, and the one with a win ranks first. Both 75s have no win, so
    // the second place decides: the athlete who has one ranks third.
    EXPECT_EQ(total(row_of(statistics.men_athletes, one_win), Score_type_id::sprint), std::make_pair(81, 1));
    EXPECT_EQ(total(row_of(statistics.men_athletes, no_win), Score_type_id::sprint), std::make_pair(81, 2));
    EXPECT_EQ(total(row_of(statistics.men_athletes, one_second), Score_type_id::sprint),
              std::make_pair(75, 3));
    EXPECT_EQ(total(row_of(statistics.men_athletes, no_second), Score_type_id::sprint),
              std::make_pair(75, 4));
}

TEST_F(Season_statistics_test, relay_only_athlete_ranks_below_scorers)
{
    const int relay = race(Competition_id::relay, 0);
    const int sprint = race(Competition_id::sprint, 1);
    const int scorer = athlete("Scorer");
    const int relay_only = athlete("Relay");
    team_result(relay, db.default_nation_id(), 1, {relay_only});
    result(sprint, scorer, 40);

    const Season_statistics statistics = run();

    // The relay member has no sprint points but still gets a sprint total of 0 ranked second,
    // below the single point that rank 40 gives.
    EXPECT_EQ(total(row_of(statistics.men_athletes, relay_only), Score_type_id::sprint),
              std::make_pair(0, 2));
    EXPECT_EQ(total(row_of(statistics.men_athletes, scorer), Score_type_id::sprint), std::make_pair(1, 1));
    const Season_nation& norway = row_of(statistics.men_nations, db.default_nation_id());
    // The relay points (60) and nations cup points (420) of the win go to the nation, not to the
    // athlete.
    EXPECT_EQ(norway.races[0].points(Score_type_id::relay), std::make_pair(60, true));
    EXPECT_EQ(norway.races[0].points(Score_type_id::nations_cup), std::make_pair(420, true));
}

// A nation's overall score over three sprints (ranks 1, 2, 3 of three athletes) and three relays
// (ranks 1, 2, 3), with two results to strike.
struct Nations_total_case
{
    const char* name;
    int season;
    int level_id;
    int overall_total;  // score type 7
    bool relays_struck; // whether the two lowest relays stop counting
};

void PrintTo(const Nations_total_case& c, std::ostream* out)
{
    *out << c.name;
}

class Season_statistics_nations_total : public Season_statistics_test,
                                        public testing::WithParamInterface<Nations_total_case>
{
};

TEST_P(Season_statistics_nations_total, strikes_individual_and_team_races_apart_or_together)
{
    const Nations_total_case& c = GetParam();
    season = c.season;
    const int sprinters[] = {athlete("First"), athlete("Second"), athlete("Third")};
    const int relay_member = athlete("Relay");
    // Sprints are on days 0 to 2 and relays on days 3 to 5, so the nation's races list the three
    // sprints and then the three relays.
    for (int i = 0; i < 3; ++i)
        result(add_race(db, Competition_id::sprint, Gender_id::men, season, c.level_id, i), sprinters[i],
               i + 1);
    for (int i = 0; i < 3; ++i)
        team_result(add_race(db, Competition_id::relay, Gender_id::men, season, c.level_id, 3 + i),
                    db.default_nation_id(), i + 1, {relay_member});

    const Season_statistics statistics = run(c.level_id);

    const Season_nation& norway = row_of(statistics.men_nations, db.default_nation_id());
    // In the World Cup case the expected 160 + 450 is the best sprint plus the best relay of that
    // season. In the European Cup case it is all three relays (420, 390, 360) plus the best
    // sprint.
    EXPECT_EQ(total(norway, Score_type_id::nations_cup), std::make_pair(c.overall_total, 1));
    ASSERT_EQ(norway.races.size(), 6u);
    EXPECT_EQ(norway.races[0].points(Score_type_id::nations_cup), std::make_pair(160, true));
    // Both levels give sprint ranks 1, 2 and 3 160, 154 and 148 nations cup points and strike the
    // two lower sprints. Only the World Cup case also strikes the two lower relays.
    EXPECT_EQ(norway.races[1].points(Score_type_id::nations_cup), std::make_pair(154, false));
    EXPECT_EQ(norway.races[2].points(Score_type_id::nations_cup), std::make_pair(148, false));
    EXPECT_EQ(norway.races[3].points(Score_type_id::nations_cup)->second, true);
    EXPECT_EQ(norway.races[4].points(Score_type_id::nations_cup)->second, !c.relays_struck);
    EXPECT_EQ(norway.races[5].points(Score_type_id::nations_cup)->second, !c.relays_struck);
    // The athletes of struck races leave the nation's list.
    std::vector<std::pair<Person, int>> scorers;
    norway.total.get_nc_athletes(&scorers);
    // In both cases only the first sprinter is listed, with 160, and the relay member does not
    // appear.
    ASSERT_EQ(scorers.size(), 1u);
    EXPECT_EQ(scorers[0].first.id, sprinters[0]);
    EXPECT_EQ(scorers[0].second, 160);
}

INSTANTIATE_TEST_SUITE_P(Season_statistics, Season_statistics_nations_total,
                         testing::Values(
                             // World Cup: the best of three sprints plus the best of three relays.
                             Nations_total_case{"WorldCupStrikesEachKindApart", 2010, Level_id::world_cup,
                                                160 + 450, true},
                             // European Cup from 2012: the best four of all six races.
                             Nations_total_case{"EuropeanCupStrikesAllTogether", 2013, Level_id::european_cup,
                                                420 + 390 + 360 + 160, false}),
                         [](const testing::TestParamInfo<Nations_total_case>& info)
                         { return info.param.name; });

TEST_F(Season_statistics_test, world_cup_relay_score_strikes_its_lowest_result)
{
    season = 2010; // score type 6 from the cup table, one result struck
    const int member = athlete("Relay");
    for (int i = 0; i < 3; ++i)
        team_result(race(Competition_id::relay, i), db.default_nation_id(), i + 1, {member});

    const Season_statistics statistics = run();

    const Season_nation& norway = row_of(statistics.men_nations, db.default_nation_id());
    // Ranks 1, 2 and 3 give 60, 54 and 48 relay points, and the 48 is struck.
    EXPECT_EQ(total(norway, Score_type_id::relay), std::make_pair(60 + 54, 1));
    EXPECT_EQ(norway.races[2].points(Score_type_id::relay), std::make_pair(48, false));
    const Season_athlete& row = row_of(statistics.men_athletes, member);
    // The member has three relay results ranked 1 to 3 but no relay points of their own, since the
    // relay points belong to the nation.
    EXPECT_EQ(row.total.ranks_statistics.competition_count(1, 3, Competition_id::relay), 3);
    EXPECT_FALSE(row.races[0].points(Score_type_id::relay));
}

// A nation with two teams in one relay; the team added first has the lower id.
struct Two_teams_case
{
    const char* name;
    int first_team_rank;
    int second_team_rank;
};

void PrintTo(const Two_teams_case& c, std::ostream* out)
{
    *out << c.name;
}

class Season_statistics_two_teams : public Season_statistics_test,
                                    public testing::WithParamInterface<Two_teams_case>
{
};

TEST_P(Season_statistics_two_teams, nation_keeps_the_points_of_its_better_team)
{
    const Two_teams_case& c = GetParam();
    const int relay = race(Competition_id::relay, 0);
    team_result(relay, db.default_nation_id(), c.first_team_rank, {athlete("First")});
    team_result(relay, db.default_nation_id(), c.second_team_rank, {athlete("Second")});

    const Season_statistics statistics = run();

    const Season_nation& norway = row_of(statistics.men_nations, db.default_nation_id());
    // Whichever team is better, the nation keeps the points of rank 1 (60 relay, 420 nations cup)
    // and counts the race only once.
    EXPECT_EQ(norway.races.at(0).points(Score_type_id::relay), std::make_pair(60, true));
    EXPECT_EQ(norway.races[0].points(Score_type_id::nations_cup), std::make_pair(420, true));
    EXPECT_EQ(total(norway, Score_type_id::relay), std::make_pair(60, 1));
    EXPECT_EQ(total(norway, Score_type_id::nations_cup), std::make_pair(420, 1));
    // Both teams' ranks stay in the race entry in the order the teams were added, and the worse
    // rank, 34, is still counted once in the nation's rank statistics.
    ASSERT_EQ(norway.races[0].ranks_count(), 2);
    EXPECT_EQ(norway.races[0].rank(0), c.first_team_rank);
    EXPECT_EQ(norway.races[0].rank(1), c.second_team_rank);
    EXPECT_EQ(norway.total.ranks_statistics.competition_count(34, 34, Competition_id::relay), 1);
}

INSTANTIATE_TEST_SUITE_P(Season_statistics, Season_statistics_two_teams,
                         testing::Values(Two_teams_case{"WinnerHasTheHigherTeamId", 34, 1},
                                         Two_teams_case{"WinnerHasTheLowerTeamId", 1, 34}),
                         [](const testing::TestParamInfo<Two_teams_case>& info) { return info.param.name; });

TEST_F(Season_statistics_test, athlete_row_takes_the_nation_of_its_last_result)
{
    const int sweden = db.add_nation("SWE", "Sweden");
    const int id = athlete("Berg");
    const int later = race(Competition_id::sprint, 1);
    const int earlier = race(Competition_id::sprint, 0);
    for (const int race_id : {later, earlier}) // stored against the date order
    {
        Brenvik::Testing::Entry_row entry;
        entry.race_id = race_id;
        entry.athlete_id = id;
        entry.nation_id = race_id == later ? sweden : db.default_nation_id();
        entry.rank = 1;
        add_loops(db, db.add_entry(entry), {{60.0, 0}, {60.0, 0}, {60.0}});
    }

    const Season_statistics statistics = run();

    const Season_athlete& row = row_of(statistics.men_athletes, id);
    // The row takes Sweden from the later race, although that entry was stored first. The person
    // keeps the default nation.
    EXPECT_EQ(row.nation.id, sweden);
    EXPECT_EQ(row.person.nation.id, db.default_nation_id());
    // Each race's nations cup goes to the nation the athlete started for.
    EXPECT_EQ(
        row_of(statistics.men_nations, db.default_nation_id()).races.at(0).points(Score_type_id::nations_cup),
        std::make_pair(160, true));
    EXPECT_FALSE(row_of(statistics.men_nations, sweden).races.at(0).points(Score_type_id::nations_cup));
    EXPECT_EQ(row_of(statistics.men_nations, sweden).races.at(1).points(Score_type_id::nations_cup),
              std::make_pair(160, true));
}

TEST_F(Season_statistics_test, points_hint_replaces_the_rules_points_of_every_athlete_score)
{
    season = 2011; // no result struck
    const int sprint = race(Competition_id::sprint, 0);
    const int hinted = athlete("Hinted");
    result(sprint, hinted, 1, 17);

    const Season_statistics statistics = run();

    const Season_athlete& row = row_of(statistics.men_athletes, hinted);
    // The hint 17 replaces the rank's points in the sprint and overall scores. Individual gets
    // nothing because the race is a sprint.
    EXPECT_EQ(row.races.at(0).points(Score_type_id::total_score), std::make_pair(17, true));
    EXPECT_EQ(row.races.at(0).points(Score_type_id::sprint), std::make_pair(17, true));
    EXPECT_FALSE(row.races.at(0).points(Score_type_id::individual));
    EXPECT_EQ(total(row, Score_type_id::total_score), std::make_pair(17, 1));
    // The nations cup takes the rules' points of the rank.
    EXPECT_EQ(
        row_of(statistics.men_nations, db.default_nation_id()).races.at(0).points(Score_type_id::nations_cup),
        std::make_pair(160, true));
}

TEST_F(Season_statistics_test, team_without_rank_adds_nothing)
{
    const int sweden = db.add_nation("SWE", "Sweden");
    const int relay = race(Competition_id::relay, 0);
    const int ranked = athlete("Ranked");
    const int unranked = athlete("Unranked", sweden);
    team_result(relay, db.default_nation_id(), 1, {ranked});
    const int team = db.add_team("Sweden", sweden);
    // A Swedish team whose only entry has no rank.
    add_result(db, relay, unranked, boost::none, {{60.0, 1}, {60.0, 0}, {60.0}}, team);

    const Season_statistics statistics = run();

    // Only the ranked athlete and the default nation get rows; Sweden appears in no list.
    EXPECT_EQ(statistics.men_athletes.size(), 1u);
    ASSERT_EQ(statistics.men_nations.size(), 1u);
    EXPECT_EQ(statistics.men_nations[0].nation.id, db.default_nation_id());
    EXPECT_TRUE(statistics.women_athletes.empty());
    EXPECT_TRUE(statistics.women_nations.empty());
}

} // namespace
