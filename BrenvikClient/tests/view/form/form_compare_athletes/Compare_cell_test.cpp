/*
 * Tests compare_cell_texts, which turns one athlete's figures in one race into display texts. It
 * also tests compute_compare_cells, which reads the database into one row per race and one cell
 * per athlete, in the order the lists are given. A fixture holds a sprint and a relay that two men
 * ran, and a sprint that only a third athlete ran. Further cases cover an athlete who stopped
 * early, checked against the race analysis course ranks, and empty race or athlete lists.
 */
#include "View/Form/Form_compare_athletes/Compare_cell.h"

#include <Brenvik/Testing/Fixture_database.h>
#include <BrenvikLib/Ids.h>
#include <BrenvikLib/Race_analysis.h>
#include <BrenvikLib/Race_details.h>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace
{

using boost::posix_time::minutes;
using boost::posix_time::seconds;

// One named input cell with the texts expected for it; the name also becomes the test's suffix.
struct Texts_case
{
    std::string name;
    Compare_cell cell;
    Compare_cell_texts expected;
};

// Lets gtest print a case by its name instead of by its bytes.
std::ostream& operator<<(std::ostream& out, const Texts_case& texts)
{
    return out << texts.name;
}

// One penalty loop and three extra rounds read as 1+3; 20 min 5 s reads as 20:05.0 and 62 s as
// 1:02.0.
Compare_cell relay_cell()
{
    Compare_cell cell;
    cell.race_rank = 2;
    cell.penalty_loops = 1;
    cell.extra_rounds = 3;
    cell.speed_rank = 4;
    cell.cumulative_time = minutes(20) + seconds(5);
    cell.shooting_time = seconds(62);
    cell.course_time = minutes(18);
    return cell;
}

// Rank 1004 is shown as the status DNF, not as a number. Without extra rounds the shooting text is
// just the penalty loops, and 45 s has no minutes part.
Compare_cell individual_cell()
{
    Compare_cell cell;
    cell.race_rank = 1004;
    cell.penalty_loops = 2;
    cell.course_time = seconds(45);
    return cell;
}

class Cell_texts : public ::testing::TestWithParam<Texts_case>
{
};

TEST_P(Cell_texts, formats_every_figure)
{
    const Compare_cell_texts texts = compare_cell_texts(GetParam().cell);
    const Compare_cell_texts& expected = GetParam().expected;
    EXPECT_EQ(texts.race_rank, expected.race_rank);
    EXPECT_EQ(texts.shooting, expected.shooting);
    EXPECT_EQ(texts.speed_rank, expected.speed_rank);
    EXPECT_EQ(texts.cumulative_time, expected.cumulative_time);
    EXPECT_EQ(texts.shooting_time, expected.shooting_time);
    EXPECT_EQ(texts.course_time, expected.course_time);
}

// A default cell has no figure set, so every expected text is empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, Cell_texts,
    ::testing::Values(Texts_case{"relay", relay_cell(), {"2", "1+3", "4", "20:05.0", "1:02.0", "18:00.0"}},
                      Texts_case{
                          "status_without_extra_rounds", individual_cell(), {"DNF", "2", "", "", "", "45.0"}},
                      Texts_case{"no_result", Compare_cell(), {}}),
    [](const auto& info) { return info.param.name; });

// Two men in a sprint and in a relay, and a sprint that only a third athlete ran.
class Compute_cells : public ::testing::Test
{
protected:
    // Course times are 40 s under loop times. The first man's 8, 8 and 9 minutes give 23:00 of
    // course against the second man's 24:00. So the first man is fastest in the sprint despite his
    // two misses.
    void SetUp() override
    {
        using namespace Brenvik::Testing;
        const int nation = fixture.default_nation_id();
        first.id = fixture.add_athlete("Ole", "Alpha", nation, 1);
        second.id = fixture.add_athlete("Tarjei", "Beta", nation, 1);
        const int outsider = fixture.add_athlete("Emil", "Gamma", nation, 1);
        const int event = fixture.add_event();

        sprint = race(event, BrenvikLib::Competition_id::sprint);
        const int first_sprint = entry(sprint.id, first.id, 3, minutes(25));
        add_loop(first_sprint, 1, minutes(8), 1);
        add_loop(first_sprint, 2, minutes(8), 1);
        // The last loop has no shooting, so it has no miss count and no shooting time.
        add_loop(first_sprint, 3, minutes(9), boost::none);
        const int second_sprint = entry(sprint.id, second.id, 5, minutes(26));
        add_loop(second_sprint, 1, minutes(9), 0);
        add_loop(second_sprint, 2, minutes(8), 0);
        add_loop(second_sprint, 3, minutes(9), boost::none);

        relay = race(event, BrenvikLib::Competition_id::relay);
        const int team_one = fixture.add_team("One", nation);
        const int team_two = fixture.add_team("Two", nation);
        // Four misses on this leg are expected to read as 1+3. The team's 80-minute finish is set
        // but must not become the leg's cumulative time.
        const int first_leg = entry(relay.id, first.id, 1, minutes(80), team_one);
        add_loop(first_leg, 1, minutes(7), 4);
        add_loop(first_leg, 2, minutes(7), 0);
        add_loop(first_leg, 3, minutes(6), boost::none);
        const int second_leg = entry(relay.id, second.id, 2, minutes(81), team_two);
        add_loop(second_leg, 1, minutes(6), 0);
        add_loop(second_leg, 2, minutes(6), 0);
        add_loop(second_leg, 3, minutes(6), boost::none);

        other = race(event, BrenvikLib::Competition_id::sprint);
        const int outsider_entry = entry(other.id, outsider, 1, minutes(24));
        add_loop(outsider_entry, 1, minutes(8), 0);
    }

    // Adds a race row and returns the Race value that compute_compare_cells takes, carrying the
    // new id and the competition.
    Race race(int event, int competition)
    {
        Brenvik::Testing::Race_row row;
        row.event_id = event;
        row.competition_id = competition;
        Race result;
        result.id = fixture.add_race(row);
        result.competition.id = competition;
        return result;
    }

    int entry(int race_id, int athlete, int rank, boost::posix_time::time_duration finish,
              boost::optional<int> team = boost::none)
    {
        Brenvik::Testing::Entry_row row;
        row.race_id = race_id;
        row.athlete_id = athlete;
        row.rank = rank;
        row.finish_time = finish;
        row.team_id = team;
        return fixture.add_entry(row);
    }

    // Course time is the loop time less 40 s; a 30 s shooting time is stored only when a miss
    // count is given.
    void add_loop(int entry_id, int number, boost::posix_time::time_duration time,
                  boost::optional<int> misses)
    {
        Brenvik::Testing::Loop_row loop;
        loop.number = number;
        loop.loop_time = time;
        loop.course_time = time - seconds(40);
        loop.shooting_time =
            misses ? boost::optional<boost::posix_time::time_duration>(seconds(30)) : boost::none;
        loop.misses = misses;
        fixture.add_loop(entry_id, loop);
    }

    Brenvik::Testing::Fixture_database fixture;
    Person first;
    Person second;
    Race sprint;
    Race relay;
    Race other;
};

TEST_F(Compute_cells, fill_each_race_and_athlete)
{
    // Cells are indexed by race, then by athlete.
    const Compare_cells cells =
        compute_compare_cells(fixture.database(), {sprint, relay, other}, {first, second});
    ASSERT_EQ(cells.size(), 3u);
    ASSERT_EQ(cells[0].size(), 2u);

    const Compare_cell_texts sprint_first = compare_cell_texts(cells[0][0]);
    EXPECT_EQ(sprint_first.race_rank, "3");
    EXPECT_EQ(sprint_first.shooting, "2");
    EXPECT_EQ(sprint_first.speed_rank, "1");
    // The cumulative time is the sum of the loop times, 8 + 8 + 9 minutes, which here matches the
    // finish time.
    EXPECT_EQ(sprint_first.cumulative_time, "25:00.0");
    EXPECT_EQ(cells[0][0].misses.value_or(-1), 2);
    EXPECT_EQ(cells[0][1].speed_rank.value_or(-1), 2);

    const Compare_cell_texts relay_first = compare_cell_texts(cells[1][0]);
    EXPECT_EQ(relay_first.race_rank, "1");
    EXPECT_EQ(relay_first.shooting, "1+3");
    EXPECT_EQ(relay_first.cumulative_time, "20:00.0"); // own legs, not the team's finish
    EXPECT_EQ(compare_cell_texts(cells[1][1]).cumulative_time, "18:00.0");

    // Neither compared athlete ran the third race, so its cells have no figures.
    for (const Compare_cell& cell : cells[2])
    {
        EXPECT_FALSE(cell.race_rank);
        EXPECT_FALSE(cell.speed_rank);
        EXPECT_FALSE(cell.cumulative_time);
    }
}

// The speed rank is the course-total rank of the race analysis page: an athlete who stopped after the
// first of three loops has none and leaves the finisher first.
TEST_F(Compute_cells, an_athlete_short_of_loops_has_no_speed_rank)
{
    // The first athlete stops with the DNF status after one seven-minute loop; the second athlete
    // finishes all three loops.
    const Race stopped = race(fixture.add_event(), BrenvikLib::Competition_id::sprint);
    add_loop(entry(stopped.id, first.id, BrenvikLib::Status_rank::dnf, minutes(7)), 1, minutes(7), 0);
    const int finisher = entry(stopped.id, second.id, 1, minutes(25));
    add_loop(finisher, 1, minutes(8), 0);
    add_loop(finisher, 2, minutes(8), 0);
    add_loop(finisher, 3, minutes(9), boost::none);

    const Compare_cells cells = compute_compare_cells(fixture.database(), {stopped}, {first, second});
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(cells[0][0].race_rank.value_or(-1), BrenvikLib::Status_rank::dnf);
    EXPECT_FALSE(cells[0][0].speed_rank);
    EXPECT_FALSE(cells[0][0].course_time);
    EXPECT_EQ(compare_cell_texts(cells[0][0]).speed_rank, "");
    EXPECT_EQ(cells[0][1].speed_rank.value_or(-1), 1);

    Race_details details;
    get_race_details_impl(fixture.database(), stopped.id, &details);
    get_race_analysis_impl(fixture.database(), stopped.id, &details);
    ASSERT_EQ(details.athletes.size(), 2u);
    EXPECT_FALSE(details.athletes[0].totals.course_rank);
    ASSERT_TRUE(details.athletes[1].totals.course_rank);
    EXPECT_EQ(details.athletes[1].totals.course_rank->first, *cells[0][1].speed_rank);
}

TEST_F(Compute_cells, no_race_and_no_athlete)
{
    // No race gives no rows at all; no athlete still gives one empty row per race.
    EXPECT_TRUE(compute_compare_cells(fixture.database(), {}, {first}).empty());
    const Compare_cells cells = compute_compare_cells(fixture.database(), {sprint}, {});
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_TRUE(cells[0].empty());
}

} // namespace
