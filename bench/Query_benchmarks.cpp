// Times each query of the statistics library and, alternately in the same run, SQLite alone preparing and
// stepping the same SQL and reading the same columns; prints each pair with its ratio and target. Usage:
// brenvik_bench [benchmark options] DATABASE (or BRENVIK_BENCH_DB=DATABASE).

#include "Bench_subjects.h"
#include "Result_sql.h"
#include "Sqlite_alone.h"

#include <BrenvikLib/Athlete_race_figures.h>
#include <BrenvikLib/Ids.h>
#include <BrenvikLib/Race_analysis.h>
#include <BrenvikLib/Race_details.h>
#include <BrenvikLib/Race_queries.h>
#include <BrenvikLib/Scoring_rules.h>
#include <BrenvikLib/Season_statistics.h>
#include <Kovra/SQLite/SQLite.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <string>

namespace
{

using Query_run = std::function<void()>;

struct Query_pair
{
    std::string name;
    double target_ms; // the library call's time limit
    Query_run library;
    Query_run sqlite_alone;
    // How much slower than SQLite alone the library may be: what it adds to reading the rows.
    double max_ratio = 1.3;
};

double median(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    return samples.empty() ? 0.0 : samples[samples.size() / 2];
}

double time_ms(const Query_run& run)
{
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Two runs of one query, alternately in one benchmark so that both meet the same load of the machine; the
// counters give the median time of each under their names and the ratio of the first to the second.
void register_alternating(const std::string& name, const Query_run& first, const Query_run& second,
                          const std::string& first_counter, const std::string& second_counter,
                          std::map<std::string, std::pair<double, double>>* medians)
{
    benchmark::RegisterBenchmark(name.c_str(),
                                 [=](benchmark::State& state)
                                 {
                                     std::vector<double> first_ms;
                                     std::vector<double> second_ms;
                                     for (auto _ : state)
                                     {
                                         first_ms.push_back(time_ms(first));
                                         second_ms.push_back(time_ms(second));
                                     }
                                     const double first_median = median(first_ms);
                                     const double second_median = median(second_ms);
                                     state.counters[first_counter] = first_median;
                                     state.counters[second_counter] = second_median;
                                     state.counters["ratio"] =
                                         second_median > 0 ? first_median / second_median : 0.0;
                                     (*medians)[name] = {first_median, second_median};
                                 })
        ->Unit(benchmark::kMillisecond)
        ->MinTime(2.0);
}

// The library call and SQLite alone.
void register_pair(const Query_pair& pair, std::map<std::string, std::pair<double, double>>* medians)
{
    register_alternating(pair.name, pair.library, pair.sqlite_alone, "library_ms", "sqlite_ms", medians);
}

template <typename Query> Query_run race_list(Query query)
{
    return [query]
    {
        std::vector<Race> races;
        Races_statistics statistics;
        query(&races, &statistics);
        benchmark::DoNotOptimize(races.data());
    };
}

// The two statements of the race details, as the library runs them.
void race_details_sql(Sqlite_alone& alone, int race_id)
{
    alone.run(Brenvik::Result_sql::race_competition, race_id);
    alone.run(Brenvik::Result_sql::race_results, race_id);
}

std::vector<Query_pair> race_list_pairs(Kovra::SQLite::Database& db, Sqlite_alone& alone,
                                        const Bench_subjects& s)
{
    const Race_filter any;
    const Race_filter custom = s.custom_filter;
    const std::vector<Person> compared = s.compared;
    const boost::optional<Date_period> no_period;
    return {
        {"athlete_races", 50.0,
         race_list([&db, s, any](auto races, auto statistics)
                   { get_athlete_races_impl(db, s.athlete_id, any, races, statistics); }),
         [&alone, sql = athlete_races_sql(s.athlete_id, any)] { alone.run(sql); }},
        {"nation_races", 20.0,
         race_list([&db, s, any](auto races, auto statistics)
                   { get_nation_races_impl(db, s.nation_id, any, races, statistics); }),
         [&alone, sql = nation_races_sql(s.nation_id, any)] { alone.run(sql); }},
        {"event_races", 50.0,
         race_list([&db, s, any](auto races, auto statistics)
                   { get_event_races_impl(db, s.event_id, any, races, statistics); }),
         [&alone, sql = event_races_sql(s.event_id, any)] { alone.run(sql); }},
        {"custom_races", 50.0,
         race_list([&db, custom](auto races, auto statistics)
                   { get_custom_races_impl(db, custom, races, statistics); }),
         [&alone, sql = custom_races_sql(custom)] { alone.run(sql); }},
        {"compare_races", 20.0,
         race_list(
             [&db, compared, any, no_period](auto races, auto statistics)
             { get_compare_races_impl(db, compared, any, no_period, compare_mode_any, races, statistics); }),
         [&alone, sql = compare_races_sql(compared, any, no_period, compare_mode_any)] { alone.run(sql); }},
    };
}

std::vector<Query_pair> result_pairs(Kovra::SQLite::Database& db, Sqlite_alone& alone, int race_id,
                                     const std::string& suffix)
{
    return {
        {"race_details" + suffix, 50.0,
         [&db, race_id]
         {
             Race_details details;
             get_race_details_impl(db, race_id, &details);
             benchmark::DoNotOptimize(details.athletes.data());
         },
         [&alone, race_id] { race_details_sql(alone, race_id); }},
        // The analysis completes the details it relies on: timed together, against their statements.
        {"race_analysis" + suffix, 50.0,
         [&db, race_id]
         {
             Race_details details;
             get_race_details_impl(db, race_id, &details);
             get_race_analysis_impl(db, race_id, &details);
             benchmark::DoNotOptimize(details.athletes.data());
         },
         [&alone, race_id] { race_details_sql(alone, race_id); }},
    };
}

// The race ids of the standings' race list of one gender (with the mixed relays), ascending.
std::vector<int> gender_race_ids(Sqlite_alone& alone, const std::string& races_sql, int gender_id)
{
    std::vector<int> ids = alone.ints(races_sql + " AND Race.gender_id IN (" + std::to_string(gender_id) +
                                      ", " + std::to_string(BrenvikLib::Gender_id::mixed) + ")");
    std::sort(ids.begin(), ids.end());
    return ids;
}

// Every statement the standings run: the season's races, then the results of each gender's races (a
// mixed relay in both), here all of a gender's races at once (the library reads them sixteen at a time,
// which gives the same rows).
Query_pair season_pair(Kovra::SQLite::Database& db, Sqlite_alone& alone,
                       const Season_statistics_filter& season)
{
    Race_filter filter;
    get_level_ids(season.season, season.level_id, season.age_class_id, &filter.level_ids);
    filter.seasons = {season.season};
    filter.age_class_ids = {season.age_class_id};
    const std::string races_sql = custom_races_sql(filter);
    std::vector<std::string> details_sql;
    for (const int gender_id : {BrenvikLib::Gender_id::men, BrenvikLib::Gender_id::women})
    {
        const std::vector<int> ids = gender_race_ids(alone, races_sql, gender_id);
        details_sql.push_back(Brenvik::Result_sql::races_competition(ids));
        details_sql.push_back(Brenvik::Result_sql::races_loops(ids));
        details_sql.push_back(Brenvik::Result_sql::races_entries(ids));
    }
    return {"season_standings", 250.0,
            [&db, season]
            {
                Season_statistics statistics;
                get_season_statistics_impl(db, season, &statistics);
                benchmark::DoNotOptimize(statistics.men_athletes.data());
            },
            [&alone, races_sql, details_sql]
            {
                alone.run(races_sql);
                for (const auto& sql : details_sql)
                    alone.run(sql);
            },
            // The standings add up and rank every athlete's and nation's season over what they read.
            2.0};
}

// The standings as they read the results before, one race at a time, against several races in one pass:
// (after, before).
std::pair<Query_run, Query_run> season_reader_change(Kovra::SQLite::Database& db,
                                                     const Season_statistics_filter& season)
{
    return {[&db, season]
            {
                Season_statistics statistics;
                get_season_statistics_impl(db, season, &statistics);
                benchmark::DoNotOptimize(statistics.men_athletes.data());
            },
            [&db, season]
            {
                Season_statistics statistics;
                get_season_statistics_impl(
                    db, season,
                    [&db](const std::vector<int>& race_ids, std::vector<Race_details>* details)
                    {
                        for (const int race_id : race_ids)
                        {
                            details->emplace_back();
                            get_race_details_impl(db, race_id, &details->back());
                        }
                    },
                    &statistics);
                benchmark::DoNotOptimize(statistics.men_athletes.data());
            }};
}

// The figures of the comparison cells: the three athletes in the races any of them ran, against the
// statements that read them (all but the one that reads the few rows of tied course totals). Target: its
// part of the comparison page's 150 ms, beside the races query (50 ms) and the page's own work.
Query_pair compare_figures_pair(Kovra::SQLite::Database& db, Sqlite_alone& alone, const Bench_subjects& s)
{
    std::vector<Race> races;
    Races_statistics statistics;
    get_compare_races_impl(db, s.compared, Race_filter(), boost::none, compare_mode_any, &races, &statistics);
    std::vector<int> race_ids;
    for (const Race& race : races)
        race_ids.push_back(race.id);
    std::vector<int> athlete_ids;
    for (const Person& athlete : s.compared)
        athlete_ids.push_back(athlete.id);
    std::vector<int> sorted_races = race_ids;
    std::sort(sorted_races.begin(), sorted_races.end());
    std::vector<int> sorted_athletes = athlete_ids;
    std::sort(sorted_athletes.begin(), sorted_athletes.end());
    const std::string own_sql = Brenvik::Result_sql::athletes_results(sorted_races, sorted_athletes);
    std::vector<int> started = alone.ints(own_sql);
    std::sort(started.begin(), started.end());
    started.erase(std::unique(started.begin(), started.end()), started.end());
    return {"compare_figures", 80.0,
            [&db, race_ids, athlete_ids]
            {
                std::vector<Athlete_race_figures> figures;
                get_athlete_race_figures_impl(db, race_ids, athlete_ids, &figures);
                benchmark::DoNotOptimize(figures.data());
            },
            [&alone, own_sql, field_sql = Brenvik::Result_sql::races_course_times(started)]
            {
                alone.run(Brenvik::Result_sql::listed_athletes);
                alone.run(Brenvik::Result_sql::nation_ids);
                alone.run(Brenvik::Result_sql::team_ids);
                alone.run(own_sql);
                alone.run(field_sql);
            }};
}

void print_ratios(const std::vector<Query_pair>& pairs,
                  const std::map<std::string, std::pair<double, double>>& medians)
{
    std::printf("\n%-22s %12s %12s %8s %10s  %s\n", "query", "library ms", "SQLite ms", "ratio", "target ms",
                "verdict");
    for (const auto& pair : pairs)
    {
        const auto found = medians.find(pair.name);
        if (found == medians.end())
            continue; // filtered out
        const double library = found->second.first;
        const double alone = found->second.second;
        const double ratio = alone > 0 ? library / alone : 0.0;
        const bool met = ratio <= pair.max_ratio && library < pair.target_ms;
        std::printf("%-22s %12.3f %12.3f %8.2f %10.0f  %s\n", pair.name.c_str(), library, alone, ratio,
                    pair.target_ms, met ? "ok" : "MISSED (needs the ratio and the target)");
    }
}

void print_change(const std::string& name, const std::map<std::string, std::pair<double, double>>& medians)
{
    const auto found = medians.find(name);
    if (found == medians.end())
        return; // filtered out
    const double after = found->second.first;
    const double before = found->second.second;
    std::printf("\n%-22s %12s %12s %8s\n%-22s %12.3f %12.3f %8.2f\n", "change", "before ms", "after ms",
                "ratio", name.c_str(), before, after, before > 0 ? after / before : 0.0);
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    const char* from_environment = std::getenv("BRENVIK_BENCH_DB");
    const std::string path = argc > 1 ? argv[1] : (from_environment ? from_environment : "");
    if (path.empty())
    {
        std::cerr << "Usage: brenvik_bench [benchmark options] DATABASE (or BRENVIK_BENCH_DB=DATABASE)\n";
        return 2;
    }
    try
    {
        Kovra::SQLite::Database db(path, Kovra::SQLite::Database::open_readonly);
        Sqlite_alone alone(path);
        const Bench_subjects subjects = find_bench_subjects(alone);

        std::vector<Query_pair> pairs = race_list_pairs(db, alone, subjects);
        for (auto& pair : result_pairs(db, alone, subjects.race_id, ""))
            pairs.push_back(std::move(pair));
        for (auto& pair : result_pairs(db, alone, subjects.relay_race_id, "_relay"))
            pairs.push_back(std::move(pair));
        pairs.push_back(season_pair(db, alone, subjects.season));
        pairs.push_back(compare_figures_pair(db, alone, subjects));
        std::map<std::string, std::pair<double, double>> medians;
        for (const auto& pair : pairs)
            register_pair(pair, &medians);
        // The season standings, which read one race at a time before.
        const std::string reader_change = "season_standings_reader";
        const auto [after, before] = season_reader_change(db, subjects.season);
        register_alternating(reader_change, after, before, "after_ms", "before_ms", &medians);

        benchmark::RunSpecifiedBenchmarks();
        print_ratios(pairs, medians);
        print_change(reader_change, medians);
        std::printf("(race %d, relay %d, athlete %d, nation %d, event %d, World Cup season %d)\n",
                    subjects.race_id, subjects.relay_race_id, subjects.athlete_id, subjects.nation_id,
                    subjects.event_id, subjects.season.season);
    }
    catch (const std::exception& error)
    {
        std::cerr << "brenvik_bench: " << error.what() << '\n';
        return 1;
    }
    benchmark::Shutdown();
    return 0;
}
