#include "BrenvikLib/Race_queries.h"

#include <Brenvik/Testing/Fixture_database.h>
#include <Brenvik/Testing/Optional_printer.h>
#include <BrenvikLib/Ids.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

using namespace BrenvikLib;
using boost::gregorian::date;
using boost::posix_time::ptime;
using Brenvik::Testing::Entry_row;
using Brenvik::Testing::Event_row;
using Brenvik::Testing::Fixture_database;
using Brenvik::Testing::Loop_row;
using Brenvik::Testing::Race_row;

int add_event(Fixture_database& db, int season, int level_id, date day, const std::string& name = "Event",
              int place_id = 0)
{
    Event_row row;
    row.season = season;
    row.level_id = level_id;
    row.date = day;
    row.name = name;
    row.place_id = place_id;
    return db.add_event(row);
}

int add_race(Fixture_database& db, int event_id, int competition_id, int gender_id = Gender_id::men,
             ptime date_time = ptime(boost::posix_time::not_a_date_time))
{
    Race_row row;
    row.event_id = event_id;
    row.competition_id = competition_id;
    row.gender_id = gender_id;
    row.date_time = date_time;
    return db.add_race(row);
}

int add_entry(Fixture_database& db, int race_id, int athlete_id, boost::optional<int> rank,
              boost::optional<int> team_id = boost::none)
{
    Entry_row row;
    row.race_id = race_id;
    row.athlete_id = athlete_id;
    row.rank = rank;
    row.team_id = team_id;
    return db.add_entry(row);
}

void add_loop(Fixture_database& db, int entry_id, int number, boost::optional<int> misses)
{
    Loop_row row;
    row.number = number;
    row.misses = misses;
    db.add_loop(entry_id, row);
}

std::vector<int> race_ids(const std::vector<Race>& races)
{
    std::vector<int> ids;
    for (const Race& race : races)
        ids.push_back(race.id);
    return ids;
}

std::vector<int> sorted(std::vector<int> ids)
{
    std::sort(ids.begin(), ids.end());
    return ids;
}

// One athlete with three races of three loops: a World Cup sprint, a relay with a NULL rank (second
// leg, loops 4 to 6) and a European Cup sprint of 2008; misses NULL on some loops.
class Athlete_races : public ::testing::Test
{
protected:
    void SetUp() override
    {
        nation_id = db.add_nation("GER", "Germany");
        place_id = db.add_place("Ruhpolding", nation_id);
        athlete_id = db.add_athlete("Anna", "Berg", nation_id, Gender_id::women);
        other_id = db.add_athlete("Other", "One", nation_id, Gender_id::women);
        const int world_cup =
            add_event(db, 2014, Level_id::world_cup, date(2014, 1, 10), "Ruhpolding WC", place_id);
        const int european_cup =
            add_event(db, 2008, Level_id::european_cup, date(2008, 2, 1), "Obertilliach EC");
        sprint_id = add_race(db, world_cup, Competition_id::sprint, Gender_id::women,
                             ptime(date(2014, 1, 10), boost::posix_time::hours(14)));
        relay_id = add_race(db, world_cup, Competition_id::relay, Gender_id::women);
        old_sprint_id = add_race(db, european_cup, Competition_id::sprint, Gender_id::women);
        const int without_loops = add_race(db, world_cup, Competition_id::individual, Gender_id::women);

        // Entries in reverse race order: the list still comes by race id.
        add_entry(db, without_loops, athlete_id, 3);
        const int old_sprint = add_entry(db, old_sprint_id, athlete_id, 45);
        add_loop(db, old_sprint, 3, 4); // no shooting at the last loop
        add_loop(db, old_sprint, 1, boost::none);
        add_loop(db, old_sprint, 2, 2);
        const int relay = add_entry(db, relay_id, athlete_id, boost::none);
        add_loop(db, relay, 4, 2);
        add_loop(db, relay, 5, 3);
        add_loop(db, relay, 6, 1);
        const int sprint = add_entry(db, sprint_id, athlete_id, 12);
        add_loop(db, sprint, 1, 1);
        add_loop(db, sprint, 2, 0);
        add_loop(db, sprint, 3, boost::none);
        const int other = add_entry(db, sprint_id, other_id, 1);
        add_loop(db, other, 1, 5);
    }

    Fixture_database db;
    int nation_id = 0;
    int place_id = 0;
    int athlete_id = 0;
    int other_id = 0;
    int sprint_id = 0;
    int relay_id = 0;
    int old_sprint_id = 0;
};

TEST_F(Athlete_races, lists_races_by_id_with_ranks_and_shooting)
{
    std::vector<Race> races;
    Races_statistics statistics;
    get_athlete_races_impl(db.database(), athlete_id, Race_filter(), &races, &statistics);

    EXPECT_EQ(race_ids(races), (std::vector<int>{sprint_id, relay_id, old_sprint_id}));
    ASSERT_TRUE(statistics.ranks);
    EXPECT_EQ(*statistics.ranks, (std::vector<boost::optional<int>>{12, boost::none, 45}));

    const Ranks_statistics& ranks = statistics.ranks_statistics;
    EXPECT_EQ(ranks.total_count(-1, -1), 3);
    EXPECT_EQ(ranks.total_count(-1, -2), 2); // rank 12 of 2014 and rank 45 of the European Cup of 2008
    EXPECT_EQ(ranks.total_count(1, -1), 2);
    EXPECT_EQ(ranks.team_count(-1, -1), 1);
    EXPECT_EQ(ranks.team_count(-1, -2), 0);
    EXPECT_EQ(ranks.competition_count(12, 12, Competition_id::sprint), 1);

    const Shooting_statistics& shooting = statistics.shooting;
    EXPECT_EQ(shooting.counter(1).hit_count(), 4 + 5); // sprint loop 1, relay loop 4
    EXPECT_EQ(shooting.counter(1).miss_count(), 1 + 2);
    EXPECT_EQ(shooting.counter(2).hit_count(), 5 + 5 + 3); // sprint loop 2, relay loop 5, old sprint loop 2
    EXPECT_EQ(shooting.counter(2).miss_count(), 0 + 3 + 2);
    EXPECT_EQ(shooting.counter(4).total_count(), 30);
    EXPECT_EQ(shooting.counter(3).total_count(), 0);
}

TEST_F(Athlete_races, fills_every_race_field)
{
    std::vector<Race> races;
    Races_statistics statistics;
    get_athlete_races_impl(db.database(), athlete_id, Race_filter(), &races, &statistics);
    ASSERT_FALSE(races.empty());
    const Race& race = races.front();
    EXPECT_EQ(race.id, sprint_id);
    EXPECT_FALSE(race.ibu_id.empty());
    EXPECT_EQ(race.event.name, "Ruhpolding WC");
    EXPECT_EQ(race.event.date, date(2014, 1, 10));
    EXPECT_EQ(race.event.season, 2014);
    EXPECT_EQ(race.event.level.id, Level_id::world_cup);
    EXPECT_EQ(race.event.level.name, "World Cup");
    EXPECT_EQ(race.event.place.id, place_id);
    EXPECT_EQ(race.event.place.name, "Ruhpolding");
    EXPECT_EQ(race.event.place.nation.id, nation_id);
    EXPECT_EQ(race.event.place.nation.code, QString("GER"));
    EXPECT_EQ(race.event.place.nation.name, "Germany");
    EXPECT_TRUE(race.event.age_classes.empty());
    EXPECT_EQ(race.date_time, ptime(date(2014, 1, 10), boost::posix_time::hours(14)));
    EXPECT_EQ(race.age_class.id, Age_class_id::senior);
    EXPECT_EQ(race.age_class.code, "SR");
    EXPECT_EQ(race.age_class.name, "Senior");
    EXPECT_EQ(race.competition.id, Competition_id::sprint);
    EXPECT_EQ(race.competition.code, "SP");
    EXPECT_EQ(race.competition.name, "Sprint");
    EXPECT_EQ(race.distance.id, 4);
    EXPECT_EQ(race.distance.name, "10 km");
    EXPECT_EQ(race.gender.id, Gender_id::women);
    EXPECT_EQ(race.gender.name, "Women");
}

TEST_F(Athlete_races, second_call_accumulates_counts_but_replaces_ranks)
{
    std::vector<Race> races;
    Races_statistics statistics;
    get_athlete_races_impl(db.database(), athlete_id, Race_filter(), &races, &statistics);
    get_athlete_races_impl(db.database(), athlete_id, Race_filter(), &races, &statistics);
    EXPECT_EQ(races.size(), 6u);
    EXPECT_EQ(statistics.ranks->size(), 3u);
    EXPECT_EQ(statistics.ranks_statistics.total_count(-1, -1), 6);
    EXPECT_EQ(statistics.shooting.counter(4).total_count(), 60);
}

TEST_F(Athlete_races, filter_and_no_races)
{
    std::vector<Race> races;
    Races_statistics statistics;
    get_athlete_races_impl(db.database(), athlete_id, Race_filter{{2008}, {}, {}, {}, {}, -1}, &races,
                           &statistics);
    EXPECT_EQ(race_ids(races), (std::vector<int>{old_sprint_id}));

    std::vector<Race> none;
    Races_statistics empty;
    get_athlete_races_impl(db.database(), athlete_id + 100, Race_filter(), &none, &empty);
    EXPECT_TRUE(none.empty());
    ASSERT_TRUE(empty.ranks); // engaged even without a race
    EXPECT_TRUE(empty.ranks->empty());
}

// A nation with two teams at different ranks in one relay, and a team without a rank in another.
TEST(Nation_races, one_entry_per_distinct_team_rank)
{
    Fixture_database db;
    const int nation = db.add_nation("FRA", "France");
    const int rival = db.add_nation("ITA", "Italy");
    const int team_1 = db.add_team("France 1", nation);
    const int team_2 = db.add_team("France 2", nation);
    const int rival_team = db.add_team("Italy", rival);
    const int event = add_event(db, 2014, Level_id::world_cup, date(2014, 1, 12));
    const int relay = add_race(db, event, Competition_id::relay);
    const int mixed = add_race(db, event, Competition_id::mixed_relay, Gender_id::mixed);
    const int sprint = add_race(db, event, Competition_id::sprint);
    for (int i = 0; i < 2; ++i)
        add_entry(db, relay, db.add_athlete("A", std::to_string(i), nation), 2, team_1);
    add_entry(db, relay, db.add_athlete("B", "0", nation), 5, team_2);
    add_entry(db, relay, db.add_athlete("C", "0", rival), 1, rival_team);
    add_entry(db, mixed, db.add_athlete("D", "0", nation), boost::none, team_1);
    add_entry(db, sprint, db.add_athlete("E", "0", nation), 1);

    std::vector<Race> races;
    Races_statistics statistics;
    statistics.ranks.emplace(1, 99);
    get_nation_races_impl(db.database(), nation, Race_filter(), &races, &statistics);

    EXPECT_EQ(sorted(race_ids(races)), (std::vector<int>{relay, relay, mixed}));
    ASSERT_TRUE(statistics.ranks);
    ASSERT_EQ(statistics.ranks->size(), 3u);
    for (std::size_t i = 0; i < races.size(); ++i)
    {
        const boost::optional<int>& rank = (*statistics.ranks)[i];
        if (races[i].id == mixed)
            EXPECT_FALSE(rank);
        else
            EXPECT_TRUE(rank == 2 || rank == 5);
    }
    EXPECT_EQ(statistics.ranks_statistics.competition_count(2, 2, Competition_id::relay), 1);
    EXPECT_EQ(statistics.ranks_statistics.competition_count(5, 5, Competition_id::relay), 1);
    EXPECT_EQ(statistics.ranks_statistics.total_count(-1, -2), 2);
    EXPECT_EQ(statistics.ranks_statistics.competition_count(-1, -1, Competition_id::mixed_relay), 1);
    EXPECT_EQ(statistics.shooting.counter(4).total_count(), 0);

    std::vector<Race> relays_only;
    Races_statistics relay_statistics;
    get_nation_races_impl(db.database(), nation, Race_filter{{}, {}, {}, {Competition_id::relay}, {}, -1},
                          &relays_only, &relay_statistics);
    EXPECT_EQ(race_ids(relays_only), (std::vector<int>{relay, relay}));
}

TEST(Event_races, use_only_age_class_competition_and_gender)
{
    Fixture_database db;
    const int event = add_event(db, 2014, Level_id::world_cup, date(2014, 1, 12));
    const int other_event = add_event(db, 2014, Level_id::world_cup, date(2014, 1, 19));
    const int men = add_race(db, event, Competition_id::sprint, Gender_id::men);
    const int women = add_race(db, event, Competition_id::sprint, Gender_id::women);
    const int women_pursuit = add_race(db, event, Competition_id::pursuit, Gender_id::women);
    add_race(db, other_event, Competition_id::sprint, Gender_id::women);

    std::vector<Race> races;
    Races_statistics statistics;
    get_event_races_impl(db.database(), event, Race_filter(), &races, &statistics);
    EXPECT_EQ(sorted(race_ids(races)), (std::vector<int>{men, women, women_pursuit}));

    races.clear();
    const Race_filter filter{{1999}, {Level_id::european_cup}, {Age_class_id::senior},
                             {},     {Gender_id::women},       999};
    get_event_races_impl(db.database(), event, filter, &races, &statistics);
    EXPECT_EQ(sorted(race_ids(races)), (std::vector<int>{women, women_pursuit}));
    EXPECT_FALSE(statistics.ranks);
    EXPECT_EQ(statistics.ranks_statistics.total_count(-1, -1), 5);
    EXPECT_EQ(statistics.ranks_statistics.total_count(1, -1), 0);
    EXPECT_EQ(statistics.ranks_statistics.total_count(-1, -2), 0);
    EXPECT_EQ(statistics.ranks_statistics.competition_count(-1, -1, Competition_id::pursuit), 2);
}

TEST(Custom_races, default_filter_selects_every_race)
{
    Fixture_database db;
    const int other_place = db.add_place("Oslo", db.default_nation_id());
    const int first =
        add_race(db, add_event(db, 2013, Level_id::world_cup, date(2013, 1, 12)), Competition_id::individual);
    const int second =
        add_race(db, add_event(db, 2014, Level_id::european_cup, date(2014, 1, 12)), Competition_id::sprint);
    const int third =
        add_race(db, add_event(db, 2014, Level_id::world_cup, date(2014, 2, 12), "Oslo", other_place),
                 Competition_id::mass_start);

    std::vector<Race> races = {Race()};
    Races_statistics statistics;
    get_custom_races_impl(db.database(), Race_filter(), &races, &statistics);
    EXPECT_EQ(sorted(race_ids(races)), (std::vector<int>{0, first, second, third}));
    EXPECT_EQ(statistics.ranks_statistics.total_count(-1, -1), 3);

    std::vector<Race> filtered;
    get_custom_races_impl(db.database(), Race_filter{{2014}, {}, {}, {}, {}, other_place}, &filtered,
                          &statistics);
    EXPECT_EQ(race_ids(filtered), (std::vector<int>{third}));
}

// Athletes A, B and C over five races around the period from 2013-12-01 to 2014-03-31.
class Compare_races : public ::testing::Test
{
protected:
    void SetUp() override
    {
        a = person(db.add_athlete("A", "A", db.default_nation_id()));
        b = person(db.add_athlete("B", "B", db.default_nation_id()));
        c = person(db.add_athlete("C", "C", db.default_nation_id()));
        const int d = db.add_athlete("D", "D", db.default_nation_id());
        first_day = race_on(date(2013, 12, 1), 10, {a.id, b.id, c.id});
        last_day = race_on(date(2014, 3, 31), 23, {a.id, b.id});
        day_after = race_on(date(2014, 4, 1), 0, {a.id});
        day_before = race_on(date(2013, 11, 30), 23, {b.id, c.id});
        next_season = race_on(date(2015, 1, 10), 10, {c.id, d});
    }

    static Person person(int id)
    {
        Person result;
        result.id = id;
        return result;
    }

    int race_on(date day, int hour, std::initializer_list<int> athletes)
    {
        const int year = day.year();
        const int season = day.month() >= 11 ? year + 1 : year;
        const int race = add_race(db, add_event(db, season, Level_id::world_cup, day), Competition_id::sprint,
                                  Gender_id::men, ptime(day, boost::posix_time::hours(hour)));
        for (int athlete : athletes)
            add_entry(db, race, athlete, 1);
        return race;
    }

    std::vector<int> compare(const std::vector<Person>& athletes, int mode,
                             const boost::optional<Date_period>& period = boost::none)
    {
        std::vector<Race> races;
        Races_statistics statistics;
        get_compare_races_impl(db.database(), athletes, Race_filter(), period, mode, &races, &statistics);
        EXPECT_FALSE(statistics.ranks);
        EXPECT_EQ(statistics.ranks_statistics.total_count(-1, -1), static_cast<int>(races.size()));
        EXPECT_EQ(statistics.ranks_statistics.total_count(0, -1), 0);
        return sorted(race_ids(races));
    }

    Fixture_database db;
    Person a, b, c;
    int first_day = 0, last_day = 0, day_after = 0, day_before = 0, next_season = 0;
};

TEST_F(Compare_races, no_condition_lists_every_race_once)
{
    EXPECT_EQ(compare({a}, -3), (std::vector<int>{first_day, last_day, day_after, day_before, next_season}));
}

TEST_F(Compare_races, all_athletes_started)
{
    EXPECT_EQ(compare({a, b, c}, -2), (std::vector<int>{first_day}));
    EXPECT_EQ(compare({a, b}, -2), (std::vector<int>{first_day, last_day}));
    EXPECT_EQ(compare({a, b, a}, -2), (std::vector<int>{first_day, last_day}));
}

TEST_F(Compare_races, any_athlete_started)
{
    EXPECT_EQ(compare({a}, -1), (std::vector<int>{first_day, last_day, day_after}));
    EXPECT_EQ(compare({a, c}, -1),
              (std::vector<int>{first_day, last_day, day_after, day_before, next_season}));
}

TEST_F(Compare_races, one_chosen_athlete)
{
    EXPECT_EQ(compare({a, b, c}, b.id), (std::vector<int>{first_day, last_day, day_before}));
}

TEST_F(Compare_races, period_includes_both_days)
{
    const Date_period winter(date(2013, 12, 1), date(2014, 3, 31));
    EXPECT_EQ(compare({a, b, c}, -1, winter), (std::vector<int>{first_day, last_day}));
    EXPECT_EQ(compare({a, b, c}, -3, winter), (std::vector<int>{first_day, last_day}));
    EXPECT_EQ(compare({a, b}, -2, winter), (std::vector<int>{first_day, last_day}));
    EXPECT_EQ(compare({c}, c.id, Date_period(date(2013, 11, 30), date(2015, 1, 10))),
              (std::vector<int>{first_day, day_before, next_season}));
    EXPECT_EQ(compare({a}, -1, Date_period(date(2014, 4, 1), date(2013, 12, 1))), (std::vector<int>{}));
}

TEST(Athlete_records, appends_the_athletes_rows)
{
    Fixture_database db;
    const int athlete = db.add_athlete();
    const int other = db.add_athlete();
    db.add_record(athlete, Brenvik::Testing::Record_row{2013, 3, 1, 1, 4, 612, 25});
    db.add_record(athlete, Brenvik::Testing::Record_row{2014, 5, 2, 7, 1, 80, 3});
    db.add_record(other, Brenvik::Testing::Record_row{2014, 3, 1, 2, 9, 100, 4});

    std::vector<Record> records(1);
    get_athlete_records_impl(db.database(), athlete, &records);
    ASSERT_EQ(records.size(), 3u);
    std::sort(records.begin() + 1, records.end(),
              [](const Record& x, const Record& y) { return x.season < y.season; });
    const Record& first = records[1];
    EXPECT_EQ((std::vector<int>{first.season, first.level_id, first.age_class_id, first.score_type_id,
                                first.rank, first.points, first.races}),
              (std::vector<int>{2013, 3, 1, 1, 4, 612, 25}));
    EXPECT_EQ(records[2].points, 80);

    std::vector<Record> none(1);
    get_athlete_records_impl(db.database(), athlete + other + 1, &none);
    EXPECT_EQ(none.size(), 1u);
}

TEST(Race_queries, database_errors_propagate)
{
    Fixture_database db;
    const int athlete = db.add_athlete();
    db.execute("DROP TABLE Record");
    std::vector<Record> records;
    EXPECT_THROW(get_athlete_records_impl(db.database(), athlete, &records), Kovra::SQLite::Error);

    db.execute("DROP TABLE Race_loop");
    std::vector<Race> races;
    Races_statistics statistics;
    EXPECT_THROW(get_athlete_races_impl(db.database(), athlete, Race_filter(), &races, &statistics),
                 Kovra::SQLite::Error);
    EXPECT_FALSE(statistics.ranks);
}

} // namespace
