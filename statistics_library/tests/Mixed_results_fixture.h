#pragma once

// A results database of many small races of every competition, whose times come from narrow ranges
// so that rows often share totals: individual races (some athletes short of loops, some times and
// misses missing, start gaps), relays of three legs, a race where only some entries have a team, a
// race without entries, a race whose Race row is gone, and an entry whose nation row is gone.

#include "Result_cases.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

class Mixed_results_fixture
{
public:
    Mixed_results_fixture()
    {
        using namespace BrenvikLib;
        const int nations[] = {db.default_nation_id(), db.add_nation("SWE", "Sweden")};
        for (int i = 0; i < 16; ++i)
            athletes.push_back(db.add_athlete("Given", "Athlete " + std::to_string(i), nations[i % 2]));
        for (int i = 0; i < 3; ++i)
            teams.push_back(db.add_team("Team " + std::to_string(i), nations[i % 2]));

        const int competitions[] = {Competition_id::individual, Competition_id::sprint,
                                    Competition_id::pursuit, Competition_id::mass_start};
        for (int k = 0; k < 8; ++k)
            individual_races.push_back(add_individual_race(competitions[k % 4]));
        relay_races.push_back(add_relay_race(Competition_id::relay, teams.size()));
        relay_races.push_back(add_relay_race(Competition_id::mixed_relay, teams.size()));
        partly_team_race = add_relay_race(Competition_id::relay, 1);
        for (int i = 10; i < 13; ++i)
            add_entry(partly_team_race, athletes[i], 5, boost::none, 1);
        empty_race = Result_cases::add_race(db, Competition_id::sprint);

        // Rows that the joins of the race details do not find.
        db.execute("PRAGMA foreign_keys = OFF");
        orphan_race = add_individual_race(Competition_id::sprint);
        db.execute("DELETE FROM Race WHERE id = " + std::to_string(orphan_race));
        Brenvik::Testing::Entry_row stateless;
        stateless.race_id = individual_races.front();
        stateless.athlete_id = db.add_athlete("Given", "Stateless", nations[0]);
        stateless.nation_id = 4711;
        add_loops(db.add_entry(stateless), 3, 1);
    }

    // Every race, the one without a Race row last.
    std::vector<int> all_races() const
    {
        std::vector<int> races = individual_races;
        races.insert(races.end(), relay_races.begin(), relay_races.end());
        races.push_back(partly_team_race);
        races.push_back(empty_race);
        races.push_back(orphan_race);
        return races;
    }

    Brenvik::Testing::Fixture_database db;
    std::vector<int> athletes;
    std::vector<int> teams;
    std::vector<int> individual_races;
    std::vector<int> relay_races;
    int partly_team_race = 0;
    int empty_race = 0;
    int orphan_race = 0;

private:
    int next(int range) { return static_cast<int>(random() % static_cast<std::uint32_t>(range)); }

    // Mostly one of two values; now and then none.
    boost::optional<boost::posix_time::time_duration> time(double base, int none_in)
    {
        if (next(none_in) == 0)
            return boost::none;
        return Result_cases::sec(base + next(2));
    }

    void add_loops(int entry_id, int count, int first_number)
    {
        for (int number = first_number; number < first_number + count; ++number)
        {
            Brenvik::Testing::Loop_row loop;
            loop.number = number;
            loop.loop_time = time(60.0, 12);
            loop.course_time = time(40.0, 12);
            loop.range_time = time(14.0, 10);
            loop.shooting_time = time(9.0, 10);
            if (next(10) != 0)
                loop.misses = next(4);
            db.add_loop(entry_id, loop);
        }
    }

    int add_entry(int race, int athlete, int loops, boost::optional<int> team, int first_number)
    {
        Brenvik::Testing::Entry_row entry;
        entry.race_id = race;
        entry.athlete_id = athlete;
        entry.team_id = team;
        entry.bib = next(30) + 1;
        entry.start_time = Result_cases::sec(next(3));
        entry.rank = next(6) == 0 ? BrenvikLib::Status_rank::dnf : next(20) + 1;
        entry.finish_time = Result_cases::sec(1000.0 + next(5));
        if (next(3) == 0)
            entry.points_hint = next(60);
        const int entry_id = db.add_entry(entry);
        add_loops(entry_id, loops, first_number);
        return entry_id;
    }

    // About ten athletes; one in six is short of loops.
    int add_individual_race(int competition)
    {
        const int race = Result_cases::add_race(db, competition);
        const int loops = competition == BrenvikLib::Competition_id::sprint ? 3 : 5;
        for (const int athlete : athletes)
            if (next(3) != 0)
                add_entry(race, athlete, next(6) == 0 ? loops - 2 : loops, boost::none, 1);
        return race;
    }

    // Teams of three legs of three loops, each leg a different athlete.
    int add_relay_race(int competition, std::size_t team_count)
    {
        const int race = Result_cases::add_race(db, competition);
        std::size_t athlete = next(4);
        for (std::size_t t = 0; t < team_count; ++t)
            for (int leg = 0; leg < 3; ++leg)
                add_entry(race, athletes[athlete++], 3, teams[t], leg * 3 + 1);
        return race;
    }

    std::mt19937 random{20140215};
};

// Parameterised cases over one Mixed_results_fixture, built once for the suite.
template <typename Case> class Mixed_results_suite : public testing::TestWithParam<Case>
{
protected:
    static void SetUpTestSuite() { fixture = new Mixed_results_fixture; }
    static void TearDownTestSuite()
    {
        delete fixture;
        fixture = nullptr;
    }

    static inline Mixed_results_fixture* fixture = nullptr;
};
