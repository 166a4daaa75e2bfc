/*
 * Tests the race details query. It reads one race's entries and loops into athletes, or into teams
 * with their members, and derives shooting figures per loop and in total, while times and ranks
 * are left to the analysis. Each test builds rows in a fresh Fixture_database, calls
 * get_race_details_impl and compares the resulting fields. Shooting figures depend on the
 * competition, so the sprint rules, the relay rules and a race whose Race row was deleted are
 * checked separately. Further tests cover the order of athletes, members and loops, how rows group
 * into teams, and find_loop.
 */
#include "Result_cases.h"

#include <BrenvikLib/Race_details.h>

#include <gtest/gtest.h>

namespace
{

using namespace BrenvikLib;
using namespace Result_cases;
using boost::optional;
using Brenvik::Testing::Fixture_database;

// Collects one optional field from every loop through a member pointer, in loop order, so a whole
// column can be compared in one check.
std::vector<optional<int>> field(const std::vector<Loop_result>& loops, optional<int> Loop_result::*member)
{
    std::vector<optional<int>> values;
    for (const auto& loop : loops)
        values.push_back(loop.*member);
    return values;
}

// The misses of a sprint's loops, with the per-loop figures and totals expected from them.
struct Shooting_case
{
    const char* name;
    std::vector<optional<int>> misses; // of the sprint's three loops
    std::vector<optional<int>> shots;
    std::vector<optional<int>> hits;
    std::vector<optional<int>> penalty_loops;
    optional<int> total_shots;
    optional<int> total_hits;
    optional<int> total_misses;
    optional<int> total_penalty_loops;
};

void PrintTo(const Shooting_case& c, std::ostream* out)
{
    *out << c.name;
}

class Sprint_shooting : public testing::TestWithParam<Shooting_case>
{
};

TEST_P(Sprint_shooting, gives_loop_figures_and_totals)
{
    const Shooting_case& c = GetParam();
    Fixture_database db;
    const int race = add_race(db, Competition_id::sprint);
    const int athlete = db.add_athlete("Anna", "Berg", db.default_nation_id());
    // Each case leaves the third loop without misses, because it is the finish loop.
    add_result(db, race, athlete, 1, {{60.0, c.misses[0]}, {61.0, c.misses[1]}, {62.0, c.misses[2]}});

    Race_details details;
    get_race_details_impl(db.database(), race, &details);

    ASSERT_EQ(details.athletes.size(), 1u);
    const Athlete_result& result = details.athletes[0];
    EXPECT_EQ(field(result.loops, &Loop_result::misses), c.misses);
    EXPECT_EQ(field(result.loops, &Loop_result::shots), c.shots);
    EXPECT_EQ(field(result.loops, &Loop_result::hits), c.hits);
    EXPECT_EQ(field(result.loops, &Loop_result::penalty_loops), c.penalty_loops);
    // Extra rounds stay empty on every sprint loop. Only the relay test below fills them.
    EXPECT_EQ(field(result.loops, &Loop_result::extra_rounds), std::vector<optional<int>>(3));
    EXPECT_EQ(result.totals.shots, c.total_shots);
    EXPECT_EQ(result.totals.hits, c.total_hits);
    EXPECT_EQ(result.totals.misses, c.total_misses);
    EXPECT_EQ(result.totals.penalty_loops, c.total_penalty_loops);
    EXPECT_FALSE(result.totals.extra_rounds);
    EXPECT_FALSE(result.totals.loop_time); // the times are the analysis' work
}

// An empty optional<int>, used to mark a missing value in the case tables.
const optional<int> none;

// In MissesAndNullFinishLoop, misses of 1 and 2 mean 5 shots per shooting, 4 and 3 hits, and one
// penalty loop per miss, for totals of 10, 7, 3 and 3. If either shooting lacks its misses, all
// four totals are empty, while the other loop keeps its own figures.
INSTANTIATE_TEST_SUITE_P(
    Race_details, Sprint_shooting,
    testing::Values(
        Shooting_case{
            "MissesAndNullFinishLoop", {1, 2, none}, {5, 5, none}, {4, 3, none}, {1, 2, none}, 10, 7, 3, 3},
        Shooting_case{"CleanShooting", {0, 0, none}, {5, 5, none}, {5, 5, none}, {0, 0, none}, 10, 10, 0, 0},
        Shooting_case{"MissingStandingEmptiesTotals",
                      {1, none, none},
                      {5, none, none},
                      {4, none, none},
                      {1, none, none},
                      none,
                      none,
                      none,
                      none},
        Shooting_case{"MissingProneEmptiesTotals",
                      {none, 3, none},
                      {none, 5, none},
                      {none, 2, none},
                      {none, 3, none},
                      none,
                      none,
                      none,
                      none}),
    [](const testing::TestParamInfo<Shooting_case>& info) { return info.param.name; });

TEST(Race_details, individual_race_lists_athletes_by_id_with_loops_in_order)
{
    Fixture_database db;
    const int race = add_race(db, Competition_id::sprint);
    const int first = db.add_athlete("Anna", "Berg", db.default_nation_id());
    const int second = db.add_athlete("Bente", "Dahl", db.default_nation_id());
    const int without_loops = db.add_athlete("Cora", "Eik", db.default_nation_id());
    // The second athlete won; her loops are stored last to first.
    const int entry = add_result(db, race, second, 1, {});
    // The loops are stored in reverse number order, 3, 2 and then 1. They must still come back in
    // number order.
    add_loops(db, entry, {{63.0, 0}}, 3);
    add_loops(db, entry, {{62.0, 0}}, 2);
    add_loops(db, entry, {{61.0, 0}}, 1);
    add_result(db, race, first, 2, {{60.0, 1}, {60.0, 1}, {60.0}});
    // An entry without loops is left out, so only two athletes remain.
    add_result(db, race, without_loops, Status_rank::dnf, {});

    Race_details details;
    get_race_details_impl(db.database(), race, &details);

    EXPECT_TRUE(details.teams.empty());
    ASSERT_EQ(details.athletes.size(), 2u);
    // Athletes come out by id, so the lower-id athlete is listed first despite her rank of 2.
    EXPECT_EQ(details.athletes[0].person.id, first);
    EXPECT_EQ(details.athletes[0].person.family_name, "Berg");
    // The race nation is the default nation, whose code is NOR.
    EXPECT_EQ(details.athletes[0].race_nation.code, QString("NOR"));
    EXPECT_EQ(details.athletes[1].person.id, second);
    EXPECT_EQ(details.athletes[1].rank, 1);
    ASSERT_EQ(details.athletes[1].loops.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(details.athletes[1].loops[i].number, i + 1);
    EXPECT_EQ(details.athletes[1].loops[0].loop_time, sec(61.0));
    // A sprint's three loops have positions 1, 2 and 3.
    EXPECT_EQ(details.shooting_position_ids, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(details.has_start_time_gap);
}

TEST(Race_details, only_pursuit_starts_with_time_gaps)
{
    Fixture_database db;
    const int athlete = db.add_athlete("Anna", "Berg", db.default_nation_id());
    // Walks every competition id from individual to mixed_relay, which assumes these ids are
    // consecutive. The same athlete enters each race.
    for (int competition = Competition_id::individual; competition <= Competition_id::mixed_relay;
         ++competition)
    {
        const int race = add_race(db, competition);
        add_result(db, race, athlete, 1, {{60.0, 0}});
        Race_details details;
        get_race_details_impl(db.database(), race, &details);
        EXPECT_EQ(details.has_start_time_gap, competition == Competition_id::pursuit)
            << "competition " << competition;
    }
}

TEST(Race_details, race_without_row_appends_nothing)
{
    Fixture_database db;
    Race_details details;
    // No Race row has id 4711, so every field keeps its default.
    get_race_details_impl(db.database(), 4711, &details);
    EXPECT_TRUE(details.athletes.empty());
    EXPECT_TRUE(details.teams.empty());
    EXPECT_TRUE(details.shooting_position_ids.empty());
    EXPECT_FALSE(details.has_start_time_gap);
}

TEST(Race_details, unknown_competition_gives_no_shots_and_unknown_positions)
{
    Fixture_database db;
    const int race = add_race(db, Competition_id::sprint);
    const int athlete = db.add_athlete("Anna", "Berg", db.default_nation_id());
    add_result(db, race, athlete, 1, {{60.0, 2}, {61.0, 1}, {62.0}});
    // With foreign keys off, the Race rows go but the entries and loops stay, so the competition
    // is unknown.
    db.execute("PRAGMA foreign_keys = OFF");
    db.execute("DELETE FROM Race");

    Race_details details;
    get_race_details_impl(db.database(), race, &details);

    ASSERT_EQ(details.athletes.size(), 1u);
    const Athlete_result& result = details.athletes[0];
    // Misses are still read from the loops. Shots, hits and penalty loops need the competition, so
    // they are empty.
    EXPECT_EQ(field(result.loops, &Loop_result::misses), (std::vector<optional<int>>{2, 1, none}));
    EXPECT_EQ(field(result.loops, &Loop_result::shots), std::vector<optional<int>>(3));
    EXPECT_EQ(field(result.loops, &Loop_result::hits), std::vector<optional<int>>(3));
    EXPECT_EQ(field(result.loops, &Loop_result::penalty_loops), std::vector<optional<int>>(3));
    EXPECT_FALSE(result.totals.shots);
    EXPECT_FALSE(result.totals.hits);
    // The misses total 2 + 1 = 3 is still summed.
    EXPECT_EQ(result.totals.misses, 3);
    // Each loop gets position 0 when the competition is unknown.
    EXPECT_EQ(details.shooting_position_ids, (std::vector<int>{0, 0, 0}));
    EXPECT_FALSE(details.has_start_time_gap);
}

// Four legs of three loops; in each team the athlete ids run against the leg order.
class Race_details_relay : public testing::Test
{
protected:
    void SetUp() override
    {
        race = add_race(db, Competition_id::relay);
        for (int t = 0; t < 2; ++t)
        {
            const int nation = t == 0 ? db.default_nation_id() : db.add_nation("SWE", "Sweden");
            teams[t] = db.add_team(t == 0 ? "Norway" : "Sweden", nation);
            for (int leg = 0; leg < 4; ++leg)
                athletes[t][leg] = db.add_athlete("Leg", std::to_string(leg), nation);
            // Entries are added from leg 3 down to leg 0, so neither insertion order nor athlete
            // id matches the leg order.
            for (int leg = 3; leg >= 0; --leg)
            {
                Brenvik::Testing::Entry_row entry;
                entry.race_id = race;
                entry.athlete_id = athletes[t][3 - leg]; // leg 3 has the lowest athlete id
                entry.team_id = teams[t];
                entry.bib = t + 1;
                entry.rank = t + 1;
                entry.finish_time = sec(4000.0 + t);
                entry.start_time = sec(leg); // the team takes the lowest athlete id's: leg 3
                const int entry_id = db.add_entry(entry);
                // Leg L misses L on its first shooting and, on its second, 4 if it is leg 0 and 2
                // otherwise. Its loops are numbered from L × 3 + 1.
                add_loops(db, entry_id, {{300.0, leg}, {310.0, leg == 0 ? 4 : 2}, {320.0}}, leg * 3 + 1);
            }
        }
    }

    Fixture_database db;
    int race = 0;
    int teams[2] = {};
    int athletes[2][4] = {};
};

TEST_F(Race_details_relay, orders_members_by_leg_and_builds_team_loops)
{
    Race_details details;
    get_race_details_impl(db.database(), race, &details);

    EXPECT_TRUE(details.athletes.empty());
    ASSERT_EQ(details.teams.size(), 2u);
    const Team_result& team = details.teams[0];
    EXPECT_EQ(team.team.id, teams[0]);
    EXPECT_EQ(team.team.name, "Norway");
    EXPECT_EQ(team.team.nation.code, QString("NOR"));
    EXPECT_EQ(team.bib, 1);
    EXPECT_EQ(team.rank, 1);
    EXPECT_EQ(team.finish_time, sec(4000.0));
    EXPECT_EQ(team.start_time, sec(3.0));
    ASSERT_EQ(team.members.size(), 4u);
    for (int leg = 0; leg < 4; ++leg)
    {
        // Members come out in leg order, so member 0 is the leg 0 athlete, who has the team's
        // highest id.
        EXPECT_EQ(team.members[leg].person.id, athletes[0][3 - leg]) << "leg " << leg;
        EXPECT_EQ(team.members[leg].loops.front().number, leg * 3 + 1);
    }
    ASSERT_EQ(team.loops.size(), 12u);
    for (int number = 1; number <= 12; ++number)
    {
        const Loop_result& loop = team.loops[number - 1];
        EXPECT_EQ(loop.number, number);
        // After the details query alone, team loops carry no times.
        EXPECT_FALSE(loop.loop_time);
        // Team loop n copies the misses of leg (n - 1) / 3, loop (n - 1) % 3. For example, team
        // loop 5 takes members[1].loops[1].
        EXPECT_EQ(loop.misses, team.members[(number - 1) / 3].loops[(number - 1) % 3].misses);
    }
    EXPECT_EQ(details.shooting_position_ids, (std::vector<int>{1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3}));
    EXPECT_EQ(details.teams[1].team.name, "Sweden");
    EXPECT_EQ(details.teams[1].rank, 2);
}

TEST_F(Race_details_relay, counts_extra_rounds_and_penalty_loops)
{
    Race_details details;
    get_race_details_impl(db.database(), race, &details);

    const Team_result& team = details.teams.at(0);
    // Four misses in a relay give 8 shots with 3 extra rounds, 4 hits and 4 - 3 = 1 penalty loop.
    const Loop_result& four_misses = team.members.at(0).loops.at(1); // leg 1, standing
    EXPECT_EQ(four_misses.shots, 8);
    EXPECT_EQ(four_misses.hits, 4);
    EXPECT_EQ(four_misses.penalty_loops, 1);
    EXPECT_EQ(four_misses.extra_rounds, 3);
    // Two misses give 5 + 2 = 7 shots and 2 extra rounds, with no penalty loop.
    const Loop_result& two_misses = team.members.at(1).loops.at(1);
    EXPECT_EQ(two_misses.shots, 7);
    EXPECT_EQ(two_misses.hits, 5);
    EXPECT_EQ(two_misses.penalty_loops, 0);
    EXPECT_EQ(two_misses.extra_rounds, 2);
    // Misses per leg: 0 + 4, 1 + 2, 2 + 2, 3 + 2.
    EXPECT_EQ(team.totals.misses, 16);
    // Extra rounds per loop are the misses, capped at three: 0 + 3, 1 + 2, 2 + 2 and 3 + 2, for 15
    // in all.
    EXPECT_EQ(team.totals.extra_rounds, 0 + 3 + 1 + 2 + 2 + 2 + 3 + 2);
    // Member 0 runs leg 0: 0 + 4 misses.
    EXPECT_EQ(team.members.at(0).totals.misses, 4);
}

TEST(Race_details, new_team_starts_new_member_list_for_the_same_athlete)
{
    Fixture_database db;
    db.execute("DROP INDEX Race_athlete_race"); // lets one athlete appear in two teams
    const int race = add_race(db, Competition_id::relay);
    const int first_team = db.add_team("One", db.default_nation_id());
    const int second_team = db.add_team("Two", db.default_nation_id());
    const int low = db.add_athlete("Low", "A", db.default_nation_id());
    const int shared = db.add_athlete("Shared", "B", db.default_nation_id());
    const int high = db.add_athlete("High", "C", db.default_nation_id());
    // Team One has low on leg 1 and shared on leg 2. Team Two has shared on leg 1 and high on leg
    // 2, so shared has two rows in a row, one for each team.
    add_result(db, race, low, 1, {{60.0, 0}, {60.0, 0}, {60.0}}, first_team, 1);
    add_result(db, race, shared, 1, {{60.0, 1}, {60.0, 1}, {60.0}}, first_team, 4);
    add_result(db, race, shared, 2, {{60.0, 2}, {60.0, 2}, {60.0}}, second_team, 1);
    add_result(db, race, high, 2, {{60.0, 3}, {60.0, 3}, {60.0}}, second_team, 4);

    Race_details details;
    get_race_details_impl(db.database(), race, &details);

    ASSERT_EQ(details.teams.size(), 2u);
    ASSERT_EQ(details.teams[1].members.size(), 2u);
    EXPECT_EQ(details.teams[0].members.at(1).person.id, shared);
    EXPECT_EQ(details.teams[0].members.at(1).loops.size(), 3u);
    // Team Two's first member is the shared athlete with only the three loops of that team's entry
    // (misses 2), not the loops from Team One.
    EXPECT_EQ(details.teams[1].members[0].person.id, shared);
    EXPECT_EQ(details.teams[1].members[0].loops.size(), 3u);
    EXPECT_EQ(details.teams[1].members[0].loops[0].misses, 2);
    // Two legs of three loops each.
    EXPECT_EQ(details.teams[1].loops.size(), 6u);
}

TEST(Race_details, negative_ids_start_rows_like_any_other)
{
    Fixture_database db;
    const int race = add_race(db, Competition_id::relay);
    // Ids are changed to -1 after insertion, and the results below refer to them directly.
    db.execute("UPDATE Team SET id = -1 WHERE id = " +
               std::to_string(db.add_team("One", db.default_nation_id())));
    db.execute("UPDATE Athlete SET id = -1 WHERE id = " +
               std::to_string(db.add_athlete("Minus", "One", db.default_nation_id())));
    const int other = db.add_athlete("Plain", "Two", db.default_nation_id());
    add_result(db, race, -1, 1, {{60.0, 0}, {60.0, 1}, {60.0}}, -1, 1);
    add_result(db, race, other, 1, {{60.0, 2}, {60.0, 3}, {60.0}}, -1, 4);

    Race_details details;
    get_race_details_impl(db.database(), race, &details);

    // A team and an athlete with id -1 still group into one team of two members with six loops,
    // and no row ends up among the plain athletes.
    ASSERT_EQ(details.teams.size(), 1u);
    EXPECT_EQ(details.teams[0].team.id, -1);
    ASSERT_EQ(details.teams[0].members.size(), 2u);
    EXPECT_EQ(details.teams[0].members[0].person.id, -1);
    EXPECT_EQ(details.teams[0].loops.size(), 6u);
    EXPECT_TRUE(details.athletes.empty());
}

TEST(Race_details, find_loop_looks_up_by_number)
{
    // Loop numbers 2 and 5, with gaps between them.
    std::vector<Loop_result> loops(2);
    loops[0].number = 2;
    loops[1].number = 5;
    EXPECT_EQ(find_loop(loops, 2), &loops[0]);
    EXPECT_EQ(find_loop(loops, 5), &loops[1]);
    // Any number absent from the list gives nullptr, including 0, negative numbers and any lookup
    // in an empty list.
    EXPECT_EQ(find_loop(loops, 1), nullptr);
    EXPECT_EQ(find_loop(loops, 3), nullptr);
    EXPECT_EQ(find_loop(loops, 0), nullptr);
    EXPECT_EQ(find_loop(loops, -1), nullptr);
    EXPECT_EQ(find_loop(std::vector<Loop_result>(), 1), nullptr);
}

} // namespace
