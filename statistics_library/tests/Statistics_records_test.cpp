#include "BrenvikLib/Ids.h"
#include "BrenvikLib/Season_records.h"
#include "BrenvikLib/Statistics_records.h"

#include <Brenvik/Testing/Optional_printer.h>

#include <gtest/gtest.h>

#include <string>

namespace
{

using namespace BrenvikLib;

TEST(Ranks_statistics, equal_keys_share_one_entry)
{
    Ranks_statistics statistics;
    statistics.add(3, false, Competition_id::sprint);
    statistics.add(3, false, Competition_id::sprint);
    statistics.add(3, true, Competition_id::sprint);
    ASSERT_EQ(statistics.entries().size(), 2u);
    EXPECT_EQ(statistics.entries()[0].count, 2);
    EXPECT_EQ(statistics.entries()[1].count, 1);
    EXPECT_EQ(statistics.total_count(3, 3), 3);
    EXPECT_EQ(statistics.total_count(-1, -2), 1);
}

TEST(Ranks_statistics, entries_keep_the_order_of_their_first_addition)
{
    Ranks_statistics statistics;
    statistics.add(boost::none, false, Competition_id::individual);
    statistics.add(7, true, Competition_id::individual);
    statistics.add(boost::none, false, Competition_id::individual);
    statistics.add(7, true, Competition_id::relay);
    ASSERT_EQ(statistics.entries().size(), 3u);
    EXPECT_FALSE(statistics.entries()[0].rank);
    EXPECT_EQ(statistics.entries()[0].count, 2);
    EXPECT_EQ(statistics.entries()[1].rank, boost::optional<int>(7));
    EXPECT_EQ(statistics.entries()[2].competition_id, 5);
}

// One list of results, counted by every kind of bound.
class Rank_bounds : public ::testing::Test
{
protected:
    void SetUp() override
    {
        statistics.add(1, true, Competition_id::sprint);
        statistics.add(2, true, Competition_id::individual);
        statistics.add(3, true, Competition_id::relay);
        statistics.add(4, true, Competition_id::mixed_relay);
        statistics.add(4, true, Competition_id::sprint);
        statistics.add(35, false, Competition_id::sprint);
        statistics.add(boost::none, false, Competition_id::pursuit);
        statistics.add(boost::none, true, Competition_id::mixed_relay);
        statistics.add(Status_rank::dnf, false, Competition_id::sprint);
    }

    Ranks_statistics statistics;
};

TEST_F(Rank_bounds, counts_by_range)
{
    struct Case
    {
        int from;
        int to;
        int expected;
    };
    const Case cases[] = {
        {-1, -1, 9}, // everything, also results without a rank
        {-1, -2, 6}, // the points area, also a rankless entry marked in it
        {1, 3, 3},    {4, 4, 2},     {4, -2, 2},    {4, -1, 4}, {-1, 3, 3},
        {1, 1000, 6}, {1001, -1, 1}, {36, 1000, 0}, {0, -1, 7},
    };
    for (const Case& c : cases)
        EXPECT_EQ(statistics.total_count(c.from, c.to), c.expected) << c.from << ".." << c.to;
}

TEST_F(Rank_bounds, team_and_individual_counts_add_up)
{
    EXPECT_EQ(statistics.team_count(-1, -1), 3);
    EXPECT_EQ(statistics.no_team_count(-1, -1), 6);
    EXPECT_EQ(statistics.team_count(1, 3), 1);
    EXPECT_EQ(statistics.competition_count(-1, -1, Competition_id::sprint), 4);
    EXPECT_EQ(statistics.competition_count(1, 1, Competition_id::sprint), 1);
    EXPECT_EQ(statistics.competition_count(-1, -1, Competition_id::mass_start), 0);
    for (int from : {-1, 1, 4})
    {
        for (int to : {-2, -1, 3, 1000})
        {
            EXPECT_EQ(statistics.team_count(from, to) + statistics.no_team_count(from, to),
                      statistics.total_count(from, to))
                << from << ".." << to;
        }
    }
}

TEST(Shooting_counter, percent_of_hits)
{
    Shooting_counter counter;
    EXPECT_FALSE(counter.percent());
    counter.add(Competition_id::sprint, 1);
    counter.add(Competition_id::sprint, 0);
    counter.add(Competition_id::sprint, 0);
    counter.add(Competition_id::sprint, 2);
    EXPECT_EQ(counter.hit_count(), 17);
    EXPECT_EQ(counter.miss_count(), 3);
    EXPECT_EQ(counter.total_count(), 20);
    EXPECT_DOUBLE_EQ(*counter.percent(), 85.0);

    Shooting_counter third;
    third.add(Competition_id::relay, 2); // a relay stage: 7 rounds, 2 missed
    EXPECT_EQ(third.hit_count(), 5);
    Shooting_counter unknown;
    unknown.add(9, 2); // unknown competition: nothing
    EXPECT_EQ(unknown.total_count(), 0);
    EXPECT_FALSE(unknown.percent());
}

TEST(Shooting_counter, percent_keeps_full_precision)
{
    Shooting_counter counter;
    counter.add(Competition_id::individual, 4); // 1 hit, 4 misses
    counter.add(9, 1);                          // ignored
    EXPECT_EQ(counter.hit_count(), 1);
    EXPECT_DOUBLE_EQ(*counter.percent(), 20.0);

    Shooting_counter relay;
    relay.add(Competition_id::mixed_relay, 3); // 8 rounds, 3 missed
    relay.add(Competition_id::mixed_relay, 3);
    relay.add(Competition_id::mixed_relay, 8); // 8 rounds, 8 missed
    EXPECT_EQ(relay.hit_count(), 10);
    EXPECT_EQ(relay.miss_count(), 14);
    EXPECT_DOUBLE_EQ(*relay.percent(), 1000.0 / 24.0);
}

TEST(Shooting_statistics, positions_count_into_their_counter_and_the_total)
{
    Shooting_statistics statistics;
    statistics.add(Competition_id::sprint, 1, 1);
    statistics.add(Competition_id::sprint, 2, 3);
    statistics.add(Competition_id::sprint, 3, 2);           // no shooting at that loop
    statistics.add(Competition_id::sprint, 0, 2);           // unknown position
    statistics.add(Competition_id::sprint, 1, boost::none); // misses unknown
    statistics.add(9, 1, 2);                                // unknown competition
    EXPECT_EQ(statistics.counter(1).hit_count(), 4);
    EXPECT_EQ(statistics.counter(1).miss_count(), 1);
    EXPECT_EQ(statistics.counter(2).hit_count(), 2);
    EXPECT_EQ(statistics.counter(2).miss_count(), 3);
    EXPECT_EQ(statistics.counter(4).hit_count(), 6);
    EXPECT_EQ(statistics.counter(4).miss_count(), 4);
    for (int id : {0, 3, 5, -1})
        EXPECT_EQ(statistics.counter(id).total_count(), 0) << id;
}

TEST(Races_statistics, starts_without_ranks_and_copies_deeply)
{
    Races_statistics statistics;
    EXPECT_FALSE(statistics.ranks);
    EXPECT_EQ(statistics.ranks_statistics.total_count(-1, -1), 0);
    EXPECT_EQ(statistics.shooting.counter(4).total_count(), 0);

    statistics.ranks.emplace();
    statistics.ranks->push_back(4);
    statistics.ranks_statistics.add(4, true, Competition_id::individual);
    Races_statistics copy = statistics;
    copy.ranks->push_back(boost::none);
    copy.ranks_statistics.add(4, true, Competition_id::individual);
    EXPECT_EQ(statistics.ranks->size(), 1u);
    EXPECT_EQ(statistics.ranks_statistics.total_count(-1, -1), 1);
    EXPECT_EQ(copy.ranks_statistics.total_count(-1, -1), 2);
}

TEST(Season_race, ranks_and_points)
{
    Season_race race;
    EXPECT_EQ(race.ranks_count(), 0);
    race.add_rank(5);
    race.add_rank(2);
    ASSERT_EQ(race.ranks_count(), 2);
    EXPECT_EQ(race.rank(0), 5);
    EXPECT_EQ(race.rank(1), 2);

    EXPECT_FALSE(race.points(Score_type_id::total_score));
    race.set_points(Score_type_id::total_score, {30, true});
    race.set_points(Score_type_id::total_score, {26, false});
    ASSERT_TRUE(race.points(Score_type_id::total_score));
    EXPECT_EQ(*race.points(Score_type_id::total_score), std::make_pair(26, false));
    EXPECT_FALSE(race.points(Score_type_id::individual));

    Person person;
    person.id = 8;
    race.nc_athletes().push_back(boost::make_tuple(person, 1, 2));
    const Season_race copy = race;
    race.nc_athletes().clear();
    ASSERT_EQ(copy.nc_athletes().size(), 1u);
    EXPECT_EQ(copy.nc_athletes()[0].get<0>().id, 8);
}

Person athlete(int id, const std::string& family_name)
{
    Person person;
    person.id = id;
    person.family_name = family_name;
    return person;
}

std::vector<std::pair<int, int>> ids_and_numbers(const Season_total& total)
{
    std::vector<std::pair<Person, int>> entries = {{athlete(99, "stale"), 1}};
    total.get_nc_athletes(&entries);
    std::vector<std::pair<int, int>> result;
    for (const auto& entry : entries)
        result.emplace_back(entry.first.id, entry.second);
    return result;
}

TEST(Season_total, nc_athletes_are_matched_by_id)
{
    Season_total total;
    total.add_nc_athlete(athlete(1, "A"), 0);
    total.add_nc_athlete(athlete(2, "B"), 30);
    total.add_nc_athlete(athlete(1, "renamed"), 12);
    EXPECT_EQ(ids_and_numbers(total), (std::vector<std::pair<int, int>>{{1, 12}, {2, 30}}));

    total.remove_nc_athlete(athlete(3, "C"), 5);  // unknown: nothing
    total.remove_nc_athlete(athlete(1, "A"), 20); // below 0: kept
    EXPECT_EQ(ids_and_numbers(total), (std::vector<std::pair<int, int>>{{1, -8}, {2, 30}}));
    total.remove_nc_athlete(athlete(1, "A"), -8); // exactly 0: erased
    EXPECT_EQ(ids_and_numbers(total), (std::vector<std::pair<int, int>>{{2, 30}}));
}

TEST(Season_total, sorting_puts_the_largest_first_and_keeps_ties_in_order)
{
    Season_total total;
    total.add_nc_athlete(athlete(1, "A"), 10);
    total.add_nc_athlete(athlete(2, "B"), 30);
    total.add_nc_athlete(athlete(3, "C"), 10);
    total.add_nc_athlete(athlete(4, "D"), 40);
    total.add_nc_athlete(athlete(5, "E"), 10);
    total.sort_nc_athletes();
    EXPECT_EQ(ids_and_numbers(total),
              (std::vector<std::pair<int, int>>{{4, 40}, {2, 30}, {1, 10}, {3, 10}, {5, 10}}));
}

TEST(Season_total, points_by_score_type)
{
    Season_total total;
    EXPECT_FALSE(total.points(Score_type_id::nations_cup));
    total.set_points(Score_type_id::nations_cup, {412, -1});
    total.set_points(Score_type_id::nations_cup, {412, 3});
    ASSERT_TRUE(total.points(Score_type_id::nations_cup));
    EXPECT_EQ(*total.points(Score_type_id::nations_cup), std::make_pair(412, 3));
}

TEST(Season_statistics, copies_are_independent)
{
    Season_statistics season;
    EXPECT_TRUE(season.men_races.empty() && season.men_athletes.empty() && season.men_nations.empty() &&
                season.women_races.empty() && season.women_athletes.empty() && season.women_nations.empty());
    Season_athlete row;
    row.person = athlete(1, "A");
    row.races.resize(2);
    row.races[1].set_points(Score_type_id::total_score, {60, true});
    row.total.add_nc_athlete(athlete(1, "A"), 60);
    season.men_athletes.push_back(row);

    Season_statistics copy = season;
    copy.men_athletes[0].races[1].set_points(Score_type_id::total_score, {0, false});
    copy.men_athletes[0].person.family_name = "changed";
    ASSERT_TRUE(season.men_athletes[0].races[1].points(Score_type_id::total_score));
    EXPECT_EQ(*season.men_athletes[0].races[1].points(Score_type_id::total_score), std::make_pair(60, true));
    EXPECT_EQ(season.men_athletes[0].person.family_name, "A");
}

} // namespace
