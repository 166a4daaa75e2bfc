#include "BrenvikLib/Ids.h"
#include "BrenvikLib/Scoring_rules.h"

#include <Brenvik/Testing/Optional_printer.h>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace
{

struct Points_case
{
    const char* name;
    int season;
    int level_id;
    int score_type_id;
    int competition_id;
    int rank;
    int starters;
    int expected;
};

void PrintTo(const Points_case& c, std::ostream* os)
{
    *os << c.name;
}

class Points : public ::testing::TestWithParam<Points_case>
{
};

TEST_P(Points, earns_the_rule_of_its_season_and_level)
{
    const Points_case& c = GetParam();
    EXPECT_EQ(points(c.season, c.level_id, 1, c.score_type_id, c.competition_id, c.rank, c.starters),
              c.expected);
}

std::string case_name(const ::testing::TestParamInfo<Points_case>& info)
{
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(
    Documented_examples, Points,
    ::testing::Values(Points_case{"ec_2008_formula_rank_1", 2008, 5, 1, 1, 1, 50, 60},
                      Points_case{"ec_2008_formula_rank_4", 2008, 5, 1, 1, 4, 50, 48},
                      Points_case{"ec_2008_formula_rank_5", 2008, 5, 1, 1, 5, 50, 46},
                      Points_case{"ec_2008_formula_last_starter", 2008, 5, 1, 1, 50, 50, 1},
                      Points_case{"ec_2008_formula_past_starters", 2008, 5, 1, 1, 51, 50, 0},
                      Points_case{"wc_nations_individual_2000", 2000, 3, 7, 1, 1, 0, 130},
                      Points_case{"wc_nations_individual_1999", 1999, 3, 7, 1, 1, 0, -1},
                      Points_case{"wc_nations_relay_2010", 2010, 3, 7, 5, 1, 0, 450},
                      Points_case{"wc_nations_relay_2011", 2011, 3, 7, 5, 1, 0, 420},
                      Points_case{"wc_nations_mixed_relay_2012", 2012, 3, 7, 6, 1, 0, 210},
                      Points_case{"ec_nations_mixed_relay_2012", 2012, 5, 7, 6, 1, 0, -1},
                      Points_case{"wc_pursuit_1996", 1996, 3, 4, 3, 1, 0, -1},
                      Points_case{"wc_pursuit_1997", 1997, 3, 4, 3, 1, 0, 30},
                      Points_case{"wc_sprint_2009_rank_40", 2009, 3, 1, 2, 40, 0, 1},
                      Points_case{"wc_sprint_2009_rank_41", 2009, 3, 1, 2, 41, 0, 0},
                      Points_case{"ec_has_no_mass_start", 2005, 5, 5, 4, 1, 0, -1}),
    case_name);

INSTANTIATE_TEST_SUITE_P(
    Odd_ranks, Points,
    ::testing::Values(Points_case{"table_rank_0", 2014, 3, 1, 1, 0, 0, 0},
                      Points_case{"table_negative_rank", 2014, 3, 1, 1, -3, 0, 0},
                      Points_case{"table_status_rank", 2014, 3, 1, 1, 1002, 0, 0},
                      Points_case{"nations_table_status_rank", 2014, 3, 7, 1, 1005, 0, 0},
                      Points_case{"not_counted_keeps_minus_one_for_rank_0", 2014, 3, 6, 1, 0, 0, -1},
                      Points_case{"formula_rank_0", 2008, 5, 1, 2, 0, 50, 0},
                      Points_case{"formula_rank_4_ignores_starters", 2008, 5, 1, 2, 4, 3, 1},
                      Points_case{"formula_status_rank", 2008, 5, 1, 2, 1004, 2000, 0}),
    case_name);

INSTANTIATE_TEST_SUITE_P(Other_levels_and_combinations, Points,
                         ::testing::Values(Points_case{"olympic_games", 2014, 1, 1, 1, 1, 0, -1},
                                           Points_case{"world_championship", 2014, 2, 1, 2, 1, 0, -1},
                                           Points_case{"european_championship", 2014, 4, 1, 2, 1, 0, -1},
                                           Points_case{"unknown_level", 2014, 9, 1, 2, 1, 0, -1},
                                           Points_case{"individual_in_sprint_score", 2014, 3, 3, 1, 1, 0, -1},
                                           Points_case{"relay_in_overall_score", 2014, 3, 1, 5, 1, 0, -1},
                                           Points_case{"pursuit_in_nations_score", 2014, 3, 7, 3, 1, 0, -1},
                                           Points_case{"unknown_competition", 2014, 3, 1, 7, 1, 0, -1},
                                           Points_case{"unknown_score_type", 2014, 3, 8, 1, 1, 0, -1}),
                         case_name);

// The year before and the year of every change of a points rule.
INSTANTIATE_TEST_SUITE_P(
    Season_boundaries, Points,
    ::testing::Values(Points_case{"wc_cup_2000_rank_1", 2000, 3, 2, 1, 1, 0, 30},
                      Points_case{"wc_cup_2001_rank_1", 2001, 3, 2, 1, 1, 0, 50},
                      Points_case{"wc_cup_2000_rank_26", 2000, 3, 2, 1, 26, 0, 0},
                      Points_case{"wc_cup_2001_rank_26", 2001, 3, 2, 1, 26, 0, 5},
                      Points_case{"wc_cup_2008_rank_1", 2008, 3, 3, 2, 1, 0, 50},
                      Points_case{"wc_cup_2009_rank_1", 2009, 3, 3, 2, 1, 0, 60},
                      Points_case{"wc_cup_2008_rank_31", 2008, 3, 3, 2, 31, 0, 0},
                      Points_case{"wc_cup_2009_rank_31", 2009, 3, 3, 2, 31, 0, 10},
                      Points_case{"wc_sprint_1980", 1980, 3, 3, 2, 1, 0, 30},
                      Points_case{"wc_mass_start_1998", 1998, 3, 5, 4, 1, 0, -1},
                      Points_case{"wc_mass_start_1999", 1999, 3, 5, 4, 1, 0, 30},
                      Points_case{"wc_relay_1999", 1999, 3, 6, 5, 1, 0, -1},
                      Points_case{"wc_relay_2000", 2000, 3, 6, 5, 1, 0, 30},
                      Points_case{"wc_relay_2001", 2001, 3, 6, 5, 2, 0, 46},
                      Points_case{"wc_nations_sprint_2000_rank_26", 2000, 3, 7, 2, 26, 0, 100},
                      Points_case{"wc_nations_sprint_2000_rank_125", 2000, 3, 7, 2, 125, 0, 1},
                      Points_case{"wc_nations_sprint_2000_rank_126", 2000, 3, 7, 2, 126, 0, 0},
                      Points_case{"wc_nations_sprint_2001", 2001, 3, 7, 2, 1, 0, 150},
                      Points_case{"wc_nations_sprint_2008", 2008, 3, 7, 2, 31, 0, 100},
                      Points_case{"wc_nations_sprint_2009", 2009, 3, 7, 2, 1, 0, 160},
                      Points_case{"wc_nations_relay_2005", 2005, 3, 7, 5, 1, 0, -1},
                      Points_case{"wc_nations_relay_2006", 2006, 3, 7, 5, 1, 0, 450},
                      Points_case{"wc_nations_relay_2011_last", 2011, 3, 7, 5, 30, 0, 20},
                      Points_case{"wc_nations_mixed_relay_2011", 2011, 3, 7, 6, 1, 0, -1},
                      Points_case{"wc_nations_mixed_relay_2012_last", 2012, 3, 7, 6, 30, 0, 10},
                      Points_case{"ec_cup_2000", 2000, 5, 2, 1, 1, 0, 30},
                      Points_case{"ec_cup_2001", 2001, 5, 2, 1, 1, 0, 50},
                      Points_case{"ec_cup_2007", 2007, 5, 3, 2, 30, 0, 1},
                      Points_case{"ec_cup_2008_formula", 2008, 5, 3, 2, 30, 80, 51},
                      Points_case{"ec_cup_2009", 2009, 5, 4, 3, 40, 80, 1},
                      Points_case{"ec_pursuit_1990", 1990, 5, 4, 3, 1, 0, 30},
                      Points_case{"ec_nations_individual_2008", 2008, 5, 7, 1, 1, 0, -1},
                      Points_case{"ec_nations_individual_2009", 2009, 5, 7, 1, 1, 0, 160},
                      Points_case{"ec_nations_relay_2012", 2012, 5, 7, 5, 1, 0, -1},
                      Points_case{"ec_nations_relay_2013", 2013, 5, 7, 5, 1, 0, 420},
                      Points_case{"ec_nations_mixed_relay_2013", 2013, 5, 7, 6, 1, 0, 210},
                      Points_case{"ec_relay_score_type_6", 2013, 5, 6, 5, 1, 0, -1}),
    case_name);

// Whatever the season, level and competition, a rule that counts gives nothing for a rank below 1.
TEST(Points, rank_below_1_earns_nothing_under_every_rule)
{
    using namespace BrenvikLib;
    for (int season = 1990; season <= 2016; ++season)
        for (const int level_id : {Level_id::world_cup, Level_id::european_cup})
            for (int score_type_id = Score_type_id::total_score; score_type_id <= Score_type_id::nations_cup;
                 ++score_type_id)
                for (int competition_id = Competition_id::individual;
                     competition_id <= Competition_id::mixed_relay; ++competition_id)
                {
                    if (points(season, level_id, 1, score_type_id, competition_id, 1, 50) < 0)
                        continue;
                    for (const int rank : {0, -1, -60})
                    {
                        EXPECT_EQ(points(season, level_id, 1, score_type_id, competition_id, rank, 50), 0)
                            << season << " level " << level_id << " score type " << score_type_id
                            << " competition " << competition_id << " rank " << rank;
                    }
                }
}

// Every table through the rule that uses it: its number of places and the sum of its points.
TEST(Points_tables, lengths_and_sums)
{
    struct Table_case
    {
        const char* table;
        int season;
        int level_id;
        int score_type_id;
        int competition_id;
        int places;
        int sum;
        int first;
        int last;
    };
    const Table_case cases[] = {
        {"cup_points_25", 2000, 3, 1, 1, 25, 333, 30, 1},
        {"cup_points_30", 2005, 3, 1, 1, 30, 586, 50, 1},
        {"cup_points_40", 2014, 3, 1, 1, 40, 881, 60, 1},
        {"nation_points_125", 2000, 3, 7, 1, 125, 7883, 130, 1},
        {"nation_points_130", 2005, 3, 7, 2, 130, 8636, 150, 1},
        {"nation_points_140", 2014, 3, 7, 1, 140, 9931, 160, 1},
        {"relay_nation_points_450", 2008, 3, 7, 5, 30, 5800, 450, 30},
        {"relay_nation_points_420", 2014, 3, 7, 5, 30, 5370, 420, 20},
        {"mixed_relay_nation_points_210", 2014, 3, 7, 6, 30, 2685, 210, 10},
    };
    for (const Table_case& c : cases)
    {
        SCOPED_TRACE(c.table);
        int sum = 0;
        int places = 0;
        for (int rank = 1; rank <= 200; ++rank)
        {
            const int earned = points(c.season, c.level_id, 1, c.score_type_id, c.competition_id, rank, 0);
            EXPECT_GE(earned, 0);
            if (earned > 0)
                places = rank;
            sum += earned;
        }
        EXPECT_EQ(places, c.places);
        EXPECT_EQ(sum, c.sum);
        EXPECT_EQ(points(c.season, c.level_id, 1, c.score_type_id, c.competition_id, 1, 0), c.first);
        EXPECT_EQ(points(c.season, c.level_id, 1, c.score_type_id, c.competition_id, c.places, 0), c.last);
    }
}

TEST(Points_tables, relay_tables_are_shifted_and_halved)
{
    for (int rank = 1; rank <= 29; ++rank)
    {
        EXPECT_EQ(points(2014, 3, 1, 7, 5, rank, 0), points(2008, 3, 1, 7, 5, rank + 1, 0)) << rank;
    }
    for (int rank = 1; rank <= 30; ++rank)
    {
        EXPECT_EQ(points(2014, 3, 1, 7, 6, rank, 0) * 2, points(2014, 3, 1, 7, 5, rank, 0)) << rank;
    }
}

struct Area_case
{
    const char* name;
    int season;
    int level_id;
    int rank;
    bool expected;
};

void PrintTo(const Area_case& c, std::ostream* os)
{
    *os << c.name;
}

class Points_area : public ::testing::TestWithParam<Area_case>
{
};

TEST_P(Points_area, bounds_by_season_and_level)
{
    const Area_case& c = GetParam();
    EXPECT_EQ(in_points_area(c.season, c.level_id, 1, 1, c.rank), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Points_area,
    ::testing::Values(
        Area_case{"ec_2008_every_rank", 2008, 5, 120, true}, Area_case{"wc_2008_rank_31", 2008, 3, 31, false},
        Area_case{"wc_2009_rank_40", 2009, 3, 40, true}, Area_case{"wc_status", 2009, 3, 1002, false},
        Area_case{"ec_2008_status", 2008, 5, 1002, false}, Area_case{"rank_0", 2014, 3, 0, false},
        Area_case{"ec_2008_rank_0", 2008, 4, 0, false}, Area_case{"og_2000_rank_25", 2000, 1, 25, true},
        Area_case{"og_2000_rank_26", 2000, 1, 26, false}, Area_case{"wch_2001_rank_26", 2001, 2, 26, true},
        Area_case{"wc_2001_rank_30", 2001, 3, 30, true}, Area_case{"wc_2001_rank_31", 2001, 3, 31, false},
        Area_case{"wc_2009_rank_41", 2009, 3, 41, false}, Area_case{"ech_2000_rank_26", 2000, 4, 26, false},
        Area_case{"ech_2001_rank_26", 2001, 4, 26, true}, Area_case{"ec_2007_rank_31", 2007, 5, 31, false},
        Area_case{"ec_2008_rank_31", 2008, 5, 31, true}, Area_case{"ec_2009_rank_41", 2009, 5, 41, false},
        Area_case{"ec_2009_rank_40", 2009, 5, 40, true}, Area_case{"unknown_level", 2014, 6, 1, false},
        Area_case{"level_0", 2008, 0, 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Excluded, documented_examples_and_clamped_seasons)
{
    EXPECT_EQ(excluded(2000, 3, 1, 6, 1), 2);
    EXPECT_EQ(excluded(2000, 3, 1, 6, 2), 1);
    EXPECT_EQ(excluded(2000, 3, 2, 6, 1), 1);
    EXPECT_EQ(excluded(2020, 3, 1, 1, 1), 2);
    EXPECT_EQ(excluded(1990, 3, 1, 2, 1), 2);
    EXPECT_EQ(excluded(2005, 4, 1, 1, 1), 0);
    EXPECT_EQ(excluded(2005, 5, 3, 1, 1), 0);
    EXPECT_EQ(excluded(2005, 3, 1, 0, 1), 0);
    EXPECT_EQ(excluded(2005, 3, 1, 8, 1), 0);
}

TEST(Excluded, changes_at_season_boundaries)
{
    struct Case
    {
        int season;
        int level_id;
        int age_class_id;
        int score_type_id;
        int expected;
    };
    const Case cases[] = {
        {1998, 3, 1, 1, 0}, {1999, 3, 1, 1, 4}, {2010, 3, 1, 1, 3}, {2011, 3, 1, 1, 0}, {2012, 3, 1, 1, 2},
        {1996, 3, 1, 4, 0}, {1997, 3, 1, 4, 1}, {2001, 3, 1, 4, 2}, {2010, 3, 1, 7, 2}, {2011, 3, 1, 7, 0},
        {2005, 3, 2, 1, 3}, {2011, 5, 1, 7, 0}, {2012, 5, 1, 7, 1}, {2013, 5, 1, 7, 2}, {2005, 5, 1, 1, 1},
        {2005, 5, 2, 1, 4}, {2010, 5, 1, 2, 0}, {2010, 5, 2, 2, 1}, {2012, 5, 2, 1, 0}, {2014, 5, 2, 7, 0},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(excluded(c.season, c.level_id, c.age_class_id, c.score_type_id, 2), c.expected)
            << c.season << " level " << c.level_id << " age class " << c.age_class_id << " score type "
            << c.score_type_id;
    }
}

TEST(Excluded, table_sums_by_score_type)
{
    struct Table
    {
        const char* name;
        int level_id;
        int age_class_id;
        std::vector<int> sums; // score types 1 to 7 over the seasons 1993 to 2014
    };
    const Table tables[] = {
        {"excluded_world_cup", 3, 1, {45, 19, 23, 13, 10, 10, 36}},
        {"excluded_european_cup_seniors", 5, 1, {38, 9, 11, 11, 0, 0, 5}},
        {"excluded_european_cup_juniors", 5, 2, {35, 10, 11, 11, 0, 0, 0}},
    };
    for (const Table& table : tables)
    {
        SCOPED_TRACE(table.name);
        std::vector<int> sums;
        for (int score_type_id = 1; score_type_id <= 7; ++score_type_id)
        {
            int sum = 0;
            for (int season = 1993; season <= 2014; ++season)
                sum += excluded(season, table.level_id, table.age_class_id, score_type_id, 2);
            sums.push_back(sum);
        }
        EXPECT_EQ(sums, table.sums);
    }
}

TEST(Competitions, team_and_start_time_gap)
{
    for (int competition_id = -1; competition_id <= 9; ++competition_id)
    {
        EXPECT_EQ(is_team(competition_id), competition_id == 5 || competition_id == 6) << competition_id;
        EXPECT_EQ(has_start_time_gap(competition_id), competition_id == 3) << competition_id;
    }
}

TEST(Shooting_positions, loops_of_every_competition)
{
    const std::vector<std::vector<int>> expected = {
        {1, 2, 1, 2, 3, 1, 2, 1, 2, 3}, // 1
        {1, 2, 3, 1, 2, 3},             // 2
        {1, 1, 2, 2, 3, 1, 1, 2, 2, 3}, // 3
        {1, 1, 2, 2, 3, 1, 1, 2, 2, 3}, // 4
        {1, 2, 3, 1, 2, 3, 1, 2, 3},    // 5: legs run on
        {1, 2, 3, 1, 2, 3},             // 6
        {1, 2, 3, 1, 2, 3},             // 7
        {1, 1, 2, 2, 3, 1, 1, 2, 2, 3}, // 8
    };
    for (std::size_t c = 0; c < expected.size(); ++c)
    {
        const int competition_id = static_cast<int>(c) + 1;
        std::vector<int> positions;
        for (std::size_t loop = 1; loop <= expected[c].size(); ++loop)
            positions.push_back(shooting_position_id(competition_id, static_cast<int>(loop)));
        EXPECT_EQ(positions, expected[c]) << "competition " << competition_id;
    }
    EXPECT_EQ(shooting_position_id(5, 4), 1);
    EXPECT_EQ(shooting_position_id(1, 5), 3);
    EXPECT_EQ(shooting_position_id(3, 8), 2);
}

TEST(Shooting_positions, unknown_competition_or_loop_gives_0)
{
    EXPECT_EQ(shooting_position_id(9, 1), 0);
    EXPECT_EQ(shooting_position_id(0, 1), 0);
    EXPECT_EQ(shooting_position_id(-1, 1), 0);
    EXPECT_EQ(shooting_position_id(2, 0), 0);
    EXPECT_EQ(shooting_position_id(2, -4), 0);
}

TEST(Shooting_rounds, count_penalties_and_extra_rounds)
{
    EXPECT_EQ(shooting_count(5, 4), 8);
    EXPECT_EQ(shooting_count(5, 2), 7);
    EXPECT_EQ(shooting_count(6, 0), 5);
    EXPECT_EQ(shooting_count(6, 3), 8);
    EXPECT_EQ(shooting_count(2, 3), 5);
    EXPECT_EQ(shooting_count(7, 1), 5);
    EXPECT_EQ(shooting_count(8, 0), 5);
    EXPECT_EQ(shooting_count(9, 0), -1);
    EXPECT_EQ(shooting_count(0, 2), -1);

    using Result = std::pair<boost::optional<int>, boost::optional<int>>;
    EXPECT_EQ(shooting_penalty_extra(5, 8, 4), Result(1, 3));
    EXPECT_EQ(shooting_penalty_extra(6, 5, 0), Result(0, 0));
    EXPECT_EQ(shooting_penalty_extra(6, 7, 2), Result(0, 2));
    EXPECT_EQ(shooting_penalty_extra(2, 5, 2), Result(2, boost::none));
    EXPECT_EQ(shooting_penalty_extra(8, 5, 5), Result(5, boost::none));
    EXPECT_EQ(shooting_penalty_extra(9, 5, 1), Result(boost::none, boost::none));
}

TEST(Id_lists, all_lists_replace_the_contents)
{
    std::vector<int> ids = {99};
    get_all_competition_ids(&ids);
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    get_all_score_type_ids(&ids);
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    get_all_athletes_score_type_ids(&ids);
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4, 5}));
    get_all_nations_score_type_ids(&ids);
    EXPECT_EQ(ids, (std::vector<int>{7, 6}));
}

using List_function = void (*)(int, int, int, std::vector<int>*);

struct List_case
{
    const char* name;
    List_function function;
    int season;
    int level_id;
    int age_class_id;
    std::vector<int> expected;
};

void PrintTo(const List_case& c, std::ostream* os)
{
    *os << c.name;
}

class Id_list : public ::testing::TestWithParam<List_case>
{
};

TEST_P(Id_list, appends_after_what_the_list_holds)
{
    const List_case& c = GetParam();
    std::vector<int> ids = {99};
    c.function(c.season, c.level_id, c.age_class_id, &ids);
    std::vector<int> expected = {99};
    expected.insert(expected.end(), c.expected.begin(), c.expected.end());
    EXPECT_EQ(ids, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Id_list,
    ::testing::Values(
        List_case{"score_types_wc_1998", get_score_type_ids, 1998, 3, 1, {1, 2, 3, 4}},
        List_case{"score_types_wc_1999", get_score_type_ids, 1999, 3, 1, {1, 2, 3, 4, 5}},
        List_case{"score_types_wc_2000", get_score_type_ids, 2000, 3, 1, {1, 2, 3, 4, 5, 6, 7}},
        List_case{"score_types_ec_2008", get_score_type_ids, 2008, 5, 1, {1, 2, 3, 4}},
        List_case{"score_types_ec_2009", get_score_type_ids, 2009, 5, 2, {1, 2, 3, 4, 7}},
        List_case{"score_types_olympic_games", get_score_type_ids, 2014, 1, 1, {}},
        List_case{"athletes_score_types_ec_2009", get_athletes_score_type_ids, 2009, 5, 1, {1, 2, 3, 4}},
        List_case{"athletes_score_types_wc_1996", get_athletes_score_type_ids, 1996, 3, 1, {1, 2, 3}},
        List_case{"nations_score_types_wc_2005", get_nations_score_type_ids, 2005, 3, 1, {7, 6}},
        List_case{"nations_score_types_wc_1999", get_nations_score_type_ids, 1999, 3, 1, {}},
        List_case{"nations_score_types_ec_2013", get_nations_score_type_ids, 2013, 5, 1, {7}},
        List_case{"levels_wc_2014", get_level_ids, 2014, 3, 1, {2, 3}},
        List_case{"levels_wc_2013", get_level_ids, 2013, 3, 1, {1, 2, 3}},
        List_case{"levels_wc_1995", get_level_ids, 1995, 3, 1, {1, 2, 3}},
        List_case{"levels_wc_1994", get_level_ids, 1994, 3, 1, {2, 3}},
        List_case{"levels_wc_1993", get_level_ids, 1993, 3, 1, {3}},
        List_case{"levels_wc_juniors", get_level_ids, 2005, 3, 2, {}},
        List_case{"levels_ec_juniors_2005", get_level_ids, 2005, 5, 2, {4, 5}},
        List_case{"levels_ec_2003", get_level_ids, 2003, 5, 1, {4, 5}},
        List_case{"levels_ec_2008", get_level_ids, 2008, 5, 1, {4, 5}},
        List_case{"levels_ec_2009", get_level_ids, 2009, 5, 1, {5}},
        List_case{"levels_ec_2010", get_level_ids, 2010, 5, 1, {5}},
        List_case{"levels_ec_2002", get_level_ids, 2002, 5, 1, {}},
        List_case{"levels_ec_youth", get_level_ids, 2010, 5, 3, {}},
        List_case{"levels_other_level", get_level_ids, 2010, 4, 1, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Id_lists, competitions_of_a_score_type)
{
    struct Case
    {
        int season;
        int level_id;
        int score_type_id;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {2013, 3, 7, {1, 2, 5, 6}}, {2013, 3, 1, {1, 2, 3, 4}}, {2005, 3, 6, {5}},       {1999, 3, 6, {}},
        {2013, 5, 7, {1, 2, 5, 6}}, {2012, 5, 7, {1, 2}},       {2009, 5, 1, {1, 2, 3}},
    };
    for (const Case& c : cases)
    {
        std::vector<int> ids = {99};
        get_score_type_competition_ids(c.season, c.level_id, 1, c.score_type_id, &ids);
        std::vector<int> expected = {99};
        expected.insert(expected.end(), c.expected.begin(), c.expected.end());
        EXPECT_EQ(ids, expected) << c.season << " level " << c.level_id << " score type " << c.score_type_id;
    }
}

} // namespace
