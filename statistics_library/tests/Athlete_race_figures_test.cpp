/*
 * Checks get_athlete_race_figures_impl against the details and analysis of each race. Both sides
 * are rendered as text lines, one per athlete row, and compared as lists of strings. The
 * parameterised cases vary which races and athletes are asked for, and the totals cases vary the
 * shape of a race's entries. Single tests cover an athlete entered twice, an entry whose team is
 * gone, ties ordered by a late loop, a writer holding the database and a statement time limit. In
 * these tests, a races_per_reader of 0 gives the reference read and 1 gives one race per reader.
 */
#include "Details_dump.h"
#include "Mixed_results_fixture.h"
#include "Totals_cases.h"

#include <BrenvikLib/Athlete_race_figures.h>
#include <BrenvikLib/Busy_timeout.h>
#include <BrenvikLib/Race_analysis.h>

#include <Brenvik/Testing/Expected_error.h>
#include <Brenvik/Testing/Hang_deadline.h>
#include <Brenvik/Testing/Open_descriptors.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <thread>

namespace
{

using Brenvik::Testing::Fixture_database;

// Describes one row: its positions in the requested race and athlete lists, its rank, finish time
// and totals, in the same form for both sides of the comparison.
std::string describe(std::size_t race_index, std::size_t athlete_index, const boost::optional<int>& rank,
                     const Optional_time& finish_time, const Result_totals& totals)
{
    std::ostringstream out;
    out << "race " << race_index << " athlete " << athlete_index << ' ';
    Details_dump::put(out, "rank", rank);
    Details_dump::put(out, "finish", finish_time);
    Details_dump::put_totals(out, totals);
    return out.str();
}

std::vector<std::string> figures(Fixture_database& db, const std::vector<int>& races,
                                 const std::vector<int>& athletes,
                                 std::size_t races_per_reader = races_per_course_reader)
{
    // races_per_reader reaches the impl unchanged; the default is the library's own per-reader
    // count.
    std::vector<Athlete_race_figures> made;
    get_athlete_race_figures_impl(db.database(), races, athletes, &made, races_per_reader);
    std::vector<std::string> described;
    for (const Athlete_race_figures& f : made)
        described.push_back(describe(f.race_index, f.athlete_index, f.rank, f.finish_time, f.totals));
    return described;
}

// What the race details and the race analysis of each race give the athletes' rows.
std::vector<std::string> from_analysis(Fixture_database& db, const std::vector<int>& races,
                                       const std::vector<int>& athletes)
{
    std::vector<std::string> described;
    // Lines come race by race, then in the requested athlete order, one for each matching row.
    // Repeated races, repeated athletes or an athlete with two rows therefore give repeated lines.
    for (std::size_t r = 0; r < races.size(); ++r)
    {
        Race_details details;
        get_race_details_impl(db.database(), races[r], &details);
        get_race_analysis_impl(db.database(), races[r], &details);
        std::vector<const Athlete_result*> rows;
        for (const Athlete_result& athlete : details.athletes)
            rows.push_back(&athlete);
        // When the race has teams, only the members' rows are used, and any individual rows are
        // dropped.
        if (!details.teams.empty())
            rows.clear();
        for (const Team_result& team : details.teams)
            for (const Athlete_result& member : team.members)
                rows.push_back(&member);
        for (std::size_t a = 0; a < athletes.size(); ++a)
            for (const Athlete_result* row : rows)
                if (row->person.id == athletes[a])
                {
                    // These five fields are cleared on this side, so the figures are expected to
                    // leave them empty.
                    Result_totals totals = row->totals;
                    totals.cumulative_time.reset();
                    totals.cumulative_rank.reset();
                    totals.loop_rank.reset();
                    totals.range_rank.reset();
                    totals.shooting_rank.reset();
                    described.push_back(describe(r, a, row->rank, row->finish_time, totals));
                }
    }
    return described;
}

// A named case whose two functions pick the race ids and the athlete ids from the fixture.
struct Selection
{
    const char* name;
    std::vector<int> (*races)(const Mixed_results_fixture&);
    std::vector<int> (*athletes)(const Mixed_results_fixture&);
};

// Lets gtest print a case by its name.
void PrintTo(const Selection& c, std::ostream* out)
{
    *out << c.name;
}

class Athlete_race_figures_selection : public Mixed_results_suite<Selection>
{
};

TEST_P(Athlete_race_figures_selection, are_what_the_race_analysis_gives_their_rows)
{
    const std::vector<int> races = GetParam().races(*fixture);
    const std::vector<int> athletes = GetParam().athletes(*fixture);
    EXPECT_EQ(figures(fixture->db, races, athletes), from_analysis(fixture->db, races, athletes));
}

// One race per reader: the course times come from several read-only connections at once.
TEST_P(Athlete_race_figures_selection, are_the_same_read_by_several_connections)
{
    const std::vector<int> races = GetParam().races(*fixture);
    const std::vector<int> athletes = GetParam().athletes(*fixture);
    EXPECT_EQ(figures(fixture->db, races, athletes, 1), from_analysis(fixture->db, races, athletes));
}

std::vector<int> every_race(const Mixed_results_fixture& f)
{
    return f.all_races();
}

std::vector<int> every_athlete(const Mixed_results_fixture& f)
{
    return f.athletes;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Athlete_race_figures_selection,
    testing::Values(
        Selection{"every_athlete_everywhere", &every_race, &every_athlete},
        Selection{"three_athletes", &every_race,
                  [](const Mixed_results_fixture& f) {
                      // Athletes are asked for out of their fixture order.
                      return std::vector<int>{f.athletes[7], f.athletes[2], f.athletes[11]};
                  }},
        Selection{"repeated_races_and_athletes",
                  [](const Mixed_results_fixture& f) {
                      // Repeated ids must give repeated lines on both sides.
                      return std::vector<int>{f.relay_races[0], f.individual_races[1], f.relay_races[0]};
                  },
                  [](const Mixed_results_fixture& f) {
                      return std::vector<int>{f.athletes[3], f.athletes[5], f.athletes[3]};
                  }},
        Selection{"athletes_without_rows",
                  [](const Mixed_results_fixture& f) {
                      return std::vector<int>{f.empty_race, 4711, f.individual_races[3]};
                  },
                  [](const Mixed_results_fixture&) {
                      return std::vector<int>{4712, 4713};
                  }},
        Selection{"no_athlete", &every_race, [](const Mixed_results_fixture&) { return std::vector<int>(); }},
        Selection{"no_race", [](const Mixed_results_fixture&) { return std::vector<int>(); },
                  &every_athlete}),
    [](const testing::TestParamInfo<Selection>& info) { return info.param.name; });

class Athlete_race_figures_totals : public testing::TestWithParam<Totals_cases::Totals_case>
{
};

// So a comparison cell's speed rank is the course-total rank of the race analysis page.
TEST_P(Athlete_race_figures_totals, of_rows_short_of_loops_are_the_race_analysis_totals)
{
    const Totals_cases::Totals_case& c = GetParam();
    Fixture_database db;
    // Builds a race of the case's competition from the case's entries.
    const int race = Result_cases::add_race_of(db, c.competition_id, c.entries);
    Race_details details;
    get_race_details_impl(db.database(), race, &details);
    std::vector<int> athletes;
    // Individual rows and team members together give every athlete of the race.
    for (const Athlete_result& athlete : details.athletes)
        athletes.push_back(athlete.person.id);
    for (const Team_result& team : details.teams)
        for (const Athlete_result& member : team.members)
            athletes.push_back(member.person.id);

    const std::vector<std::string> made = figures(db, {race}, athletes);
    // One line per entry, so no entry may be lost, whatever its loops.
    EXPECT_EQ(made.size(), c.entries.size());
    EXPECT_EQ(made, from_analysis(db, {race}, athletes));
}

INSTANTIATE_TEST_SUITE_P(Cases, Athlete_race_figures_totals, testing::ValuesIn(Totals_cases::totals_cases()),
                         [](const testing::TestParamInfo<Totals_cases::Totals_case>& info)
                         { return info.param.name; });

// Without the unique index, one athlete may have two entries in a race: in two teams, or twice without
// a team, when the details join the two into one row.
TEST(Athlete_race_figures, an_athlete_entered_twice_is_taken_as_the_details_take_him)
{
    using namespace Result_cases;
    Fixture_database db;
    // Dropping the index lets the same athlete be entered twice in one race.
    db.execute("DROP INDEX Race_athlete_race");
    const int nation = db.default_nation_id();
    const int twice = db.add_athlete("Twice", "A", nation);
    const int other = db.add_athlete("Other", "B", nation);
    const int third = db.add_athlete("Third", "C", nation);
    const int sprint = add_race(db, BrenvikLib::Competition_id::sprint);
    // In the sprint, twice has two entries, ranked 1 and 2. In the relay below, twice is in both
    // teams.
    add_result(db, sprint, twice, 1, {{60.0, 0, 20.0}, {61.0, 1, 20.0}});
    add_result(db, sprint, twice, 2, {{62.0, 0, 20.0}});
    add_result(db, sprint, other, 3, {{50.0, 0, 10.0}, {50.0, 0, 10.0}, {50.0}});
    const int relay = add_race(db, BrenvikLib::Competition_id::relay);
    const int first_team = db.add_team("One", nation);
    const int second_team = db.add_team("Two", nation);
    add_result(db, relay, twice, 1, {{60.0, 1}, {60.0, 0}, {60.0}}, first_team, 1);
    add_result(db, relay, third, 1, {{59.0, 0}, {59.0, 0}, {59.0}}, first_team, 4);
    add_result(db, relay, twice, 2, {{61.0, 2}, {61.0, 0}, {61.0}}, second_team, 4);
    add_result(db, relay, other, 2, {{58.0, 0}, {58.0, 0}, {58.0}}, second_team, 1);

    const std::vector<int> races = {sprint, relay};
    const std::vector<int> athletes = {twice, other, third};
    EXPECT_EQ(figures(db, races, athletes), from_analysis(db, races, athletes));
}

// The analysis ranks as many loops as the row with the most loops has: here three, not the two of the
// race's first row, so that the shooting time of loop 3 orders the two athletes whose course and loop
// totals are equal. The first row, short of loop 3, has no course total and no rank.
TEST(Athlete_race_figures, tied_totals_are_ordered_by_every_loop_of_the_race)
{
    using namespace Result_cases;
    Fixture_database db;
    const int nation = db.default_nation_id();
    const int short_of_loops = db.add_athlete("Short", "A", nation);
    const int first = db.add_athlete("First", "B", nation);
    const int second = db.add_athlete("Second", "C", nation);
    const int race = add_race(db, BrenvikLib::Competition_id::sprint);
    // A DNF with two loops, where the others have three.
    add_result(db, race, short_of_loops, BrenvikLib::Status_rank::dnf,
               {{70.0, 0, 20.0, 10.0}, {70.0, 0, 20.0, 10.0}});
    // The last values of loops 2 and 3 are swapped between first and second (12 and 8 against 8
    // and 12), so their sums are equal. The checks below expect first to get course rank 1.
    add_result(db, race, first, 2, {{60.0, 0, 20.0, 10.0}, {60.0, 0, 20.0, 12.0}, {60.0, 0, 20.0, 8.0}});
    add_result(db, race, second, 1, {{60.0, 0, 20.0, 10.0}, {60.0, 0, 20.0, 8.0}, {60.0, 0, 20.0, 12.0}});

    const std::vector<int> athletes = {short_of_loops, first, second};
    const std::vector<std::string> made = figures(db, {race}, athletes);
    EXPECT_EQ(made, from_analysis(db, {race}, athletes));
    ASSERT_EQ(made.size(), 3u);
    // The short row has no course total and no course rank, both shown as "-".
    EXPECT_NE(made[0].find(" course=- "), std::string::npos) << made[0];
    EXPECT_NE(made[0].find("course_rank=- "), std::string::npos) << made[0];
    EXPECT_NE(made[1].find("course_rank=1/"), std::string::npos) << made[1];
    EXPECT_NE(made[2].find("course_rank=2/"), std::string::npos) << made[2];
}

// An entry whose team row is gone is no member of a team, and so not ranked in a relay.
TEST(Athlete_race_figures, an_entry_whose_team_is_gone_is_no_member)
{
    using namespace Result_cases;
    Fixture_database db;
    const int nation = db.default_nation_id();
    const int member = db.add_athlete("Member", "A", nation);
    const int lost = db.add_athlete("Lost", "B", nation);
    const int race = add_race(db, BrenvikLib::Competition_id::relay);
    add_result(db, race, member, 1, {{60.0, 0}, {60.0, 0}, {60.0}}, db.add_team("One", nation), 1);
    // With foreign keys off, the next entry can name a team that has no team row.
    db.execute("PRAGMA foreign_keys = OFF");
    add_result(db, race, lost, 2, {{50.0, 0}, {50.0, 0}, {50.0}}, 4711, 1);

    const std::vector<int> athletes = {member, lost};
    const std::vector<std::string> made = figures(db, {race}, athletes);
    EXPECT_EQ(made, from_analysis(db, {race}, athletes));
    // Only the member's line is expected.
    EXPECT_EQ(made.size(), 1u);
}

// While a writer waits to commit, no other connection may start to read. The readers of the course
// times wait for it to finish (here: give up, once they have opened the file) as the program's
// connection does, and read what `database` alone reads, which keeps reading all the time.
TEST(Athlete_race_figures, readers_wait_for_a_writer_that_another_connection_keeps_waiting)
{
    Mixed_results_fixture fixture;
    Fixture_database& db = fixture.db;
    const std::vector<int> races = fixture.all_races();
    const std::vector<int> athletes = fixture.athletes;
    // The expected lines are read with 0 races per reader, before the writer starts.
    const std::vector<std::string> expected = figures(db, races, athletes, 0);

    // A started read on the program's connection stays open for the whole test, and it keeps the
    // writer's COMMIT from getting through.
    Kovra::SQLite::Statement reading(db.database(), "SELECT id FROM Race");
    ASSERT_TRUE(reading.step());
    Kovra::SQLite::Database writer(db.path());
    Kovra::SQLite::step(writer, "BEGIN IMMEDIATE");
    Kovra::SQLite::step(writer, "UPDATE Master SET version = version + 1");
    // The COMMIT fails with the checked code but leaves the writer's transaction pending, so new
    // readers have to wait.
    ASSERT_THAT([&] { Kovra::SQLite::step(writer, "COMMIT"); },
                ::testing::Throws<Kovra::SQLite::Error>(Brenvik::Testing::with_code(5)));
    // Once two more descriptors are open on the database file, the readers have opened it. The
    // thread then waits a tenth of the busy timeout and rolls back, which lets the readers go on.
    std::thread giving_up(
        [&]
        {
            Brenvik::Testing::wait_for_more_descriptors(db.path(), 2, BrenvikLib::busy_timeout);
            std::this_thread::sleep_for(std::chrono::milliseconds(BrenvikLib::busy_timeout) / 10);
            Kovra::SQLite::step(writer, "ROLLBACK");
        });
    std::vector<std::string> made;
    // The readers must wait through the rollback rather than fail.
    EXPECT_NO_THROW(made = figures(db, races, athletes, 1));
    giving_up.join();
    EXPECT_EQ(made, expected);
}

// The readers of the course times stop at the time limit of the caller's connection. Only they meet
// the view of loops that never ends: the caller's connection sees the rows through a temporary view.
TEST(Athlete_race_figures, readers_stop_at_the_time_limit_of_the_callers_connection)
{
    const Brenvik::Testing::Hang_deadline hang(120);
    Mixed_results_fixture fixture;
    Fixture_database& db = fixture.db;
    const std::vector<int> races = fixture.all_races();
    const std::vector<int> athletes = fixture.athletes;
    // The reference lines are read before Race_loop is replaced.
    const std::vector<std::string> expected = figures(db, races, athletes, 0);
    // Keeps a copy of the loop rows for the temporary view to read.
    db.execute("CREATE TABLE Race_loop_rows AS SELECT * FROM Race_loop");
    db.replace_with_endless_view("Race_loop",
                                 "x AS id, x AS race_athlete_id, 1 AS number, NULL AS course_time");
    // A temporary view shadows the main one for this connection only, so only the other
    // connections meet the endless view.
    db.execute("CREATE TEMP VIEW Race_loop AS SELECT * FROM main.Race_loop_rows");
    db.database().set_statement_time_limit(std::chrono::milliseconds(100));

    // Read by the caller's connection alone, through the temporary view, the result is unchanged.
    EXPECT_EQ(figures(db, races, athletes, 0), expected);
    // With separate readers, the endless view runs into the caller's 100 ms limit and throws.
    EXPECT_THAT([&] { figures(db, races, athletes, 1); },
                ::testing::Throws<Kovra::SQLite::Time_limit_error>(Brenvik::Testing::with_code(9)));
}

} // namespace
