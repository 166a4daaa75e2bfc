/*
 * Checks that the season statistics reader gives the same standings whether race results are read
 * together or one race at a time, and that reading more races does not prepare more SELECT
 * statements. A shared fixture fills one database with random results over four seasons at World
 * Cup and European levels. The fixture is built once per suite and compared for each standing it
 * holds. Separate tests build small databases of their own. One counts SELECTs through an
 * authorizer callback. The other gives the reader a callback that returns the wrong number of
 * records on its second call, and expects a database error.
 */
#include "Result_cases.h"
#include "Standings_dump.h"

#include <BrenvikLib/Ids.h>
#include <BrenvikLib/Race_details.h>
#include <BrenvikLib/Season_statistics.h>
#include <Kovra/SQLite/Authorizer_guard.h>

#include <Brenvik/Testing/Expected_error.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

// Prints the filter's three fields, so a failing parameter shows its season, level and age class
// instead of raw bytes.
static void PrintTo(const Season_statistics_filter& filter, std::ostream* out)
{
    *out << "season " << filter.season << ", level " << filter.level_id << ", age class "
         << filter.age_class_id;
}

namespace
{

using namespace BrenvikLib;
using Brenvik::Testing::Fixture_database;

// The races of both cups in several seasons: every level that counts for a cup, both genders and
// every competition, the European levels for seniors and juniors; random ranks among few athletes
// (statuses and shared ranks among them), points hints, missing misses, nations with two relay teams.
class Seasons_fixture
{
public:
    // These seasons also drive every_standing_of_the_fixture. A season added here gets its
    // standings checked, and 1998 lies before the 2003 limit there, so it is checked for the World
    // Cup only.
    static constexpr int seasons[] = {1998, 2008, 2012, 2014};

    Seasons_fixture()
    {
        // Every insert of the constructor runs in this one transaction, which is committed after
        // the last event.
        Kovra::SQLite::Transaction transaction(db.database());
        // Three nations. Athlete i and team i take nations[i % 3], so the first nation gets two of
        // the four teams (teams 0 and 3): the nation with two relay teams.
        const int nations[] = {db.default_nation_id(), db.add_nation("SWE", "Sweden"),
                               db.add_nation("GER", "Germany")};
        for (int i = 0; i < 24; ++i)
        {
            // The first twelve athletes are men and the last twelve are women; add_relay picks
            // legs from these two lists.
            const int gender = i < 12 ? Gender_id::men : Gender_id::women;
            (gender == Gender_id::men ? men : women)
                .push_back(db.add_athlete("Given", "Athlete " + std::to_string(i), nations[i % 3], gender));
        }
        for (int i = 0; i < 4; ++i) // twelve relay athletes: each athlete runs once
            teams.push_back(db.add_team("Team " + std::to_string(i), nations[i % 3]));

        for (const int season : seasons)
        {
            // Seven events a season: two World Cups, a World Championship and Olympic Games with
            // senior races only, then two European Cups and a European Championship with both
            // senior and junior races.
            add_event(season, Level_id::world_cup, {Age_class_id::senior});
            add_event(season, Level_id::world_cup, {Age_class_id::senior});
            add_event(season, Level_id::world_championship, {Age_class_id::senior});
            add_event(season, Level_id::olympic_games, {Age_class_id::senior});
            add_event(season, Level_id::european_cup, {Age_class_id::senior, Age_class_id::junior});
            add_event(season, Level_id::european_cup, {Age_class_id::senior, Age_class_id::junior});
            add_event(season, Level_id::european_championship, {Age_class_id::senior, Age_class_id::junior});
        }
        transaction.commit();
    }

    Fixture_database db;

private:
    // Draws from the fixed-seed generator declared below, so the random results are the same on
    // every run; the modulo keeps the value in [0, range).
    int next(int range) { return static_cast<int>(random() % static_cast<std::uint32_t>(range)); }

    void add_event(int season, int level_id, const std::vector<int>& age_class_ids)
    {
        Brenvik::Testing::Event_row event;
        event.season = season;
        event.level_id = level_id;
        // day_ is never reset, so every event gets its own day counted from 1 December of the year
        // before its season. For example, 1998 used days 0 to 6, so the first 2008 event falls on
        // 8 December 2007.
        event.date = boost::gregorian::date(season - 1, 12, 1) + boost::gregorian::days(day_++);
        const int event_id = db.add_event(event);
        // Races of one event get consecutive minutes, so their start times follow the order of the
        // loops below.
        int minute = 0;
        for (const int age_class_id : age_class_ids)
            for (const int gender : {Gender_id::men, Gender_id::women, Gender_id::mixed})
                for (int competition = Competition_id::individual; competition <= Competition_id::mixed_relay;
                     ++competition)
                {
                    // The mixed gender runs only the mixed relay, and men and women run every
                    // other competition.
                    if ((gender == Gender_id::mixed) != (competition == Competition_id::mixed_relay))
                        continue;
                    Brenvik::Testing::Race_row race;
                    race.event_id = event_id;
                    race.competition_id = competition;
                    race.gender_id = gender;
                    race.age_class_id = age_class_id;
                    race.date_time =
                        boost::posix_time::ptime(event.date, boost::posix_time::minutes(minute++));
                    const int race_id = db.add_race(race);
                    // Competitions from relay on are team races. Sprints get three loops and the
                    // other individual races five.
                    if (competition >= Competition_id::relay)
                        add_relay(race_id, gender);
                    else
                        add_individual(race_id, gender == Gender_id::men ? men : women,
                                       competition == Competition_id::sprint ? 3 : 5);
                }
    }

    // One entry in eight gets a status, dnf or dns with equal chance. The rest get a rank from 1
    // to 12, so entries of one race can share a rank.
    boost::optional<int> rank()
    {
        if (next(8) == 0)
            return next(2) == 0 ? Status_rank::dnf : Status_rank::dns;
        return next(12) + 1;
    }

    // Numbers the loops on from first_number. Each loop takes 60 to 64 seconds, and one loop in
    // twelve leaves misses unset.
    void add_loops(int entry_id, int count, int first_number)
    {
        for (int number = first_number; number < first_number + count; ++number)
        {
            Brenvik::Testing::Loop_row loop;
            loop.number = number;
            loop.loop_time = Result_cases::sec(60.0 + next(5));
            if (next(12) != 0)
                loop.misses = next(4);
            db.add_loop(entry_id, loop);
        }
    }

    void add_individual(int race_id, const std::vector<int>& athletes, int loops)
    {
        for (const int athlete : athletes)
        {
            // Each athlete skips a race with a chance of one in four, so the starters differ from
            // race to race. One kept entry in ten gets a points hint from 0 to 29.
            if (next(4) == 0)
                continue;
            Brenvik::Testing::Entry_row entry;
            entry.race_id = race_id;
            entry.athlete_id = athlete;
            entry.rank = rank();
            if (next(10) == 0)
                entry.points_hint = next(30);
            add_loops(db.add_entry(entry), loops, 1);
        }
    }

    // Teams of three legs; a mixed relay's legs alternate women and men.
    void add_relay(int race_id, int gender)
    {
        // Starts at a random one of the first three athletes. The index keeps growing over teams
        // and legs and wraps by the list's size.
        std::size_t athlete = static_cast<std::size_t>(next(3));
        for (const int team : teams)
        {
            // One rank for the whole team, copied into each leg's entry.
            const boost::optional<int> team_rank = rank();
            for (int leg = 0; leg < 3; ++leg)
            {
                // In a mixed relay, legs 0 and 2 are run by women and leg 1 by a man.
                const bool woman = gender == Gender_id::women || (gender == Gender_id::mixed && leg % 2 == 0);
                const std::vector<int>& athletes = woman ? women : men;
                Brenvik::Testing::Entry_row entry;
                entry.race_id = race_id;
                entry.athlete_id = athletes[athlete++ % athletes.size()];
                entry.team_id = team;
                entry.rank = team_rank;
                // Each leg numbers its loops on from the previous leg: 1 to 3, 4 to 6, 7 to 9.
                add_loops(db.add_entry(entry), 3, leg * 3 + 1);
            }
        }
    }

    std::vector<int> men;
    std::vector<int> women;
    std::vector<int> teams;
    int day_ = 0;
    std::mt19937 random{20140315};
};

// The standings as they were built before: the results of one race at a time.
void read_one_race_at_a_time(Kovra::SQLite::Database& database, const std::vector<int>& race_ids,
                             std::vector<Race_details>* details)
{
    // Appends one Race_details per id, in the order of race_ids, and fills each one with the
    // single-race reader, so the results line up with the ids asked for.
    for (const int race_id : race_ids)
    {
        details->emplace_back();
        get_race_details_impl(database, race_id, &details->back());
    }
}

class Season_statistics_reader : public testing::TestWithParam<Season_statistics_filter>
{
protected:
    // The fixture is filled once and shared by every parameter of the suite; TearDownTestSuite
    // frees it after the last one.
    static void SetUpTestSuite() { fixture = new Seasons_fixture; }
    static void TearDownTestSuite()
    {
        delete fixture;
        fixture = nullptr;
    }

    static inline Seasons_fixture* fixture = nullptr;
};

TEST_P(Season_statistics_reader, races_read_together_give_the_standings_of_one_race_at_a_time)
{
    Kovra::SQLite::Database& database = fixture->db.database();
    Season_statistics batched;
    // The overload without a reader reads the races together. It is compared with the overload
    // taking a reader callback, which here reads one race per call.
    get_season_statistics_impl(database, GetParam(), &batched);
    Season_statistics one_by_one;
    get_season_statistics_impl(
        database, GetParam(),
        [&database](const std::vector<int>& race_ids, std::vector<Race_details>* details)
        { read_one_race_at_a_time(database, race_ids, details); },
        &one_by_one);

    // Ensures the two dumps are not equal merely because the filter found nothing.
    EXPECT_FALSE(batched.men_races.empty());
    EXPECT_FALSE(batched.women_athletes.empty());
    EXPECT_EQ(Standings_dump::dump(batched), Standings_dump::dump(one_by_one));
}

std::vector<Season_statistics_filter> every_standing_of_the_fixture()
{
    std::vector<Season_statistics_filter> filters;
    for (const int season : Seasons_fixture::seasons)
    {
        // Every season has a senior World Cup standing, and European Cup standings are added only
        // from 2003. So 1998 gives one filter and each later season gives three.
        filters.push_back({season, Level_id::world_cup, Age_class_id::senior});
        if (season >= 2003)
        {
            filters.push_back({season, Level_id::european_cup, Age_class_id::senior});
            filters.push_back({season, Level_id::european_cup, Age_class_id::junior});
        }
    }
    return filters;
}

INSTANTIATE_TEST_SUITE_P(Every_season, Season_statistics_reader,
                         testing::ValuesIn(every_standing_of_the_fixture()),
                         [](const testing::TestParamInfo<Season_statistics_filter>& info)
                         {
                             // Names each instance from the filter's numbers, as
                             // season_level_<id>_age_class_<id>.
                             return std::to_string(info.param.season) + "_level_" +
                                    std::to_string(info.param.level_id) + "_age_class_" +
                                    std::to_string(info.param.age_class_id);
                         });

// How many SELECT statements are prepared while the standings of a season are built.
int select_statements(Fixture_database& db, const Season_statistics_filter& filter)
{
    int selects = 0;
    {
        // The SQLite authorizer is consulted for each action while a statement is prepared, and
        // this callback counts only the SELECT actions. The inner block ends the guard before the
        // count is returned.
        const Kovra::SQLite::Authorizer_guard counter(
            db.database(),
            [&selects](const Kovra::SQLite::Authorizer_request& request)
            {
                constexpr int action_select = 21;
                selects += request.action == action_select;
                return false;
            });
        Season_statistics statistics;
        get_season_statistics_impl(db.database(), filter, &statistics);
    }
    return selects;
}

// The results of several races are read by the statements that read those of one.
TEST(Season_statistics_reads, six_races_with_the_statements_of_one)
{
    Fixture_database db;
    const int athlete = db.add_athlete("Given", "Berg", db.default_nation_id());
    const auto add_sprint = [&](int season, int day)
    {
        const int race = Result_cases::add_race(db, Competition_id::sprint, Gender_id::men, season,
                                                Level_id::world_cup, day);
        Result_cases::add_result(db, race, athlete, 1, {{60.0, 0}, {60.0, 1}, {60.0}});
    };
    // One sprint in 2013 and six in 2014, each won by the same athlete, so only the number of
    // races differs between the two counts.
    add_sprint(2013, 0);
    for (int day = 0; day < 6; ++day)
        add_sprint(2014, day);

    const int one = select_statements(db, {2013, Level_id::world_cup, Age_class_id::senior});
    const int six = select_statements(db, {2014, Level_id::world_cup, Age_class_id::senior});
    EXPECT_GT(one, 0);
    // Equal counts mean the six races are read by the same statements as the one race, not by one
    // set of statements per race.
    EXPECT_EQ(six, one);
}

// A reader that breaks its contract on its second call, which asks for the women's one race.
struct Broken_reader_case
{
    const char* name;
    // The number of records returned for the one race asked on the second call: 0 is too few and 2
    // too many.
    std::size_t records_on_second_call;
};

void PrintTo(const Broken_reader_case& c, std::ostream* out)
{
    *out << c.name;
}

class Season_statistics_broken_reader : public testing::TestWithParam<Broken_reader_case>
{
};

TEST_P(Season_statistics_broken_reader, throws_the_database_error_with_the_misuse_code)
{
    Fixture_database db;
    for (const int gender : {Gender_id::men, Gender_id::women})
    {
        const int race = Result_cases::add_race(db, Competition_id::sprint, gender);
        const int athlete = db.add_athlete("Given", "Athlete", db.default_nation_id(), gender);
        Result_cases::add_result(db, race, athlete, 1, {{60.0, 0}, {60.0, 1}, {60.0}});
    }
    Kovra::SQLite::Database& database = db.database();
    int calls = 0;
    const auto reader = [&](const std::vector<int>& race_ids, std::vector<Race_details>* details)
    {
        // The first call reads the men's race normally. The second call returns
        // records_on_second_call default-built records instead.
        if (++calls == 2)
            details->resize(GetParam().records_on_second_call);
        else
            read_one_race_at_a_time(database, race_ids, details);
    };

    Season_statistics statistics;
    const std::optional<Kovra::SQLite::Error> error = Brenvik::Testing::thrown<Kovra::SQLite::Error>(
        [&]
        {
            get_season_statistics_impl(database, {2014, Level_id::world_cup, Age_class_id::senior}, reader,
                                       &statistics);
        });
    // Expects code 21, the code the test name calls misuse. It also expects that the reader is not
    // called a third time, and that the men's athlete row filled after the first call stays in the
    // output.
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code(), 21);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(statistics.men_athletes.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, Season_statistics_broken_reader,
                         testing::Values(Broken_reader_case{"nothing_on_the_second_call", 0},
                                         Broken_reader_case{"one_more_on_the_second_call", 2}),
                         [](const testing::TestParamInfo<Broken_reader_case>& info)
                         { return info.param.name; });

} // namespace
