// The list of what the program reads is what its queries read: every query of the program and of
// the statistics library runs on a small results database while an authorizer notes each column
// that SQLite reads.
#include "Application/Data_source.h"
#include "Application/Database_version.h"
#include "Application/Read_tables.h"

#include "Results_fixture.h"

#include <BrenvikLib/Athlete_race_figures.h>
#include <BrenvikLib/Race_analysis.h>
#include <BrenvikLib/Race_details.h>
#include <BrenvikLib/Race_queries.h>
#include <BrenvikLib/Season_statistics.h>
#include <Kovra/SQLite/SQLite.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <utility>

namespace
{

using Column = std::pair<std::string, std::string>; // table, column; lower case

std::string lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::set<Column> listed_columns()
{
    std::set<Column> columns;
    for (const Read_table& table : read_tables())
        for (const char* column : table.columns)
            columns.insert({lower(table.name), lower(column)});
    return columns;
}

// Runs every query of the program and of the statistics library, with and without each filter
// condition, in each comparison mode, with and without a period.
void run_every_query(Data_source& source, const Results_fixture& results)
{
    Kovra::SQLite::Database& db = source.database;
    std::vector<Nation> nations;
    source.get_athlete_nations(&nations);
    source.get_team_nations(&nations);
    std::vector<Age_class> age_classes;
    source.get_age_classes(&age_classes);
    std::vector<Competition> competitions;
    source.get_competitions(&competitions);
    std::vector<Score_type> score_types;
    source.get_score_types(&score_types);
    std::vector<Level> levels;
    source.get_levels(&levels);
    std::vector<Place> places;
    source.get_places(&places);
    std::vector<int> seasons;
    source.get_seasons(&seasons);
    std::vector<Event> events;
    source.get_events(&events);
    source.load_athletes();
    all_athletes.clear();
    Athlete_data data;
    source.get_athlete_data(results.anna, &data);
    read_stored_version(db);
    source.get_database_version();

    Race_filter every_condition;
    every_condition.seasons = {2013, 2014};
    every_condition.level_ids = {3, 5};
    every_condition.age_class_ids = {1};
    every_condition.competition_ids = {1, 2, 3, 5, 6};
    every_condition.gender_ids = {2, 3};
    every_condition.place_id = places.front().id;
    std::vector<Person> athletes(2);
    athletes[0].id = results.anna;
    athletes[1].id = results.lena;
    for (const Race_filter& filter : {Race_filter(), every_condition})
    {
        std::vector<Race> races;
        Races_statistics statistics;
        get_athlete_races_impl(db, results.anna, filter, &races, &statistics);
        get_nation_races_impl(db, results.norway, filter, &races, &statistics);
        get_event_races_impl(db, results.ruhpolding, filter, &races, &statistics);
        get_custom_races_impl(db, filter, &races, &statistics);
        for (const int mode :
             {int(compare_mode_no_condition), int(compare_mode_all), int(compare_mode_any), results.anna})
            for (const auto& period :
                 {boost::optional<Date_period>(),
                  boost::optional<Date_period>(
                      Date_period(boost::gregorian::date(2013, 1, 1), boost::gregorian::date(2014, 6, 1)))})
                get_compare_races_impl(db, athletes, filter, period, mode, &races, &statistics);
    }
    std::vector<Record> records;
    get_athlete_records_impl(db, results.anna, &records);
    for (const int race : {results.sprint, results.relay})
    {
        Race_details details;
        get_race_details_impl(db, race, &details);
        Race_details analysis;
        get_race_analysis_impl(db, race, &analysis);
    }
    std::vector<Race_details> details;
    get_races_details_impl(db, {results.sprint, results.relay}, &details);
    std::vector<Athlete_race_figures> figures;
    get_athlete_race_figures_impl(db, {results.sprint, results.relay}, {results.anna, results.lena},
                                  &figures);
    for (const int level : {3, 5})
    {
        Season_statistics_filter season;
        season.season = 2014;
        season.level_id = level;
        season.age_class_id = 1;
        Season_statistics statistics;
        get_season_statistics_impl(db, season, &statistics);
    }
}

TEST(Read_tables, are_the_tables_and_columns_that_the_program_s_queries_read)
{
    Brenvik::Testing::Fixture_database fixture;
    const Results_fixture results(fixture);
    fixture.add_record(results.anna, Brenvik::Testing::Record_row());
    fixture.add_personal_data(results.anna, "Height", "170");
    fixture.add_sport_data(results.anna, "Skis", "Fischer");
    fixture.set_database_version(3);
    Data_source source(fixture.path());

    std::set<Column> read;
    {
        const Kovra::SQLite::Authorizer_guard recorder(
            source.database,
            [&](const Kovra::SQLite::Authorizer_request& request)
            {
                if (request.action == Kovra::SQLite::Authorizer_guard::action_read && request.argument1 &&
                    request.argument2 && *request.argument2 && lower(request.argument1) != "sqlite_master")
                    read.insert({lower(request.argument1), lower(request.argument2)});
                return false;
            });
        run_every_query(source, results);
    }
    const std::set<Column> listed = listed_columns();
    for (const Column& column : read)
        EXPECT_EQ(listed.count(column), 1u)
            << "read and not listed: " << column.first << "." << column.second;
    for (const Column& column : listed)
        EXPECT_EQ(read.count(column), 1u) << "listed and not read: " << column.first << "." << column.second;
}

} // namespace
