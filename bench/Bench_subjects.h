#pragma once

#include <BrenvikLib/Record_types.h>

#include <vector>

class Sqlite_alone;

// What the benchmark asks about: the largest cases of the database, so that the times are the
// worst a user meets.
struct Bench_subjects
{
    int athlete_id = 0;                // the athlete with the most race entries
    std::vector<Person> compared;      // the three athletes with the most entries
    int nation_id = 0;                 // the nation with the most relay teams
    int event_id = 0;                  // the event with the most races
    Race_filter custom_filter;         // every World Cup race of all seasons
    int race_id = 0;                   // the race with the most entries
    int relay_race_id = 0;             // the relay with the most entries
    Season_statistics_filter season{}; // the latest World Cup season of the seniors
};

// Finds the subjects; throws std::runtime_error when the database has none of them.
Bench_subjects find_bench_subjects(Sqlite_alone& database);
