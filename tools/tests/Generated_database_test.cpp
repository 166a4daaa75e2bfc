#include "Generator.h"

#include <Brenvik/Testing/Temporary_folder.h>
#include <BrenvikLib/Ids.h>
#include <BrenvikLib/Race_queries.h>
#include <BrenvikLib/Season_statistics.h>
#include <Kovra/Filesystem.h>
#include <Kovra/SQLite/SQLite.h>

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace
{

namespace fs = boost::filesystem;
namespace sql = Kovra::SQLite;
using namespace Brenvik::Generator;
using namespace BrenvikLib;
using Brenvik::Testing::Temporary_folder;

std::string text(sql::Database& db, const std::string& query)
{
    sql::Statement statement(db, query);
    sql::Step step(statement);
    std::string value;
    if (step())
        sql::get_value(statement.handle, 0, &value);
    return value;
}

long long number(sql::Database& db, const std::string& query)
{
    sql::Statement statement(db, query);
    sql::Step step(statement);
    long long value = -1;
    if (step())
        sql::get_value(statement.handle, 0, &value);
    return value;
}

std::vector<char> bytes(const fs::path& path)
{
    std::vector<char> content;
    Kovra::Filesystem::load_file(path, &content);
    return content;
}

// The demo database that the build generated with the demo seed.
class Generated_database : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(fs::exists(demo_path()))
            << demo_path() << " is missing: build the target brenvik_demo_database";
        db_ = new sql::Database(demo_path(), sql::Database::open_readonly);
    }

    static void TearDownTestSuite()
    {
        delete db_;
        db_ = nullptr;
    }

    void SetUp() override { ASSERT_NE(db_, nullptr); }

    static fs::path demo_path() { return BRENVIK_DEMO_DATABASE; }
    static sql::Database& db() { return *db_; }

    static sql::Database* db_;
};

sql::Database* Generated_database::db_ = nullptr;

TEST_F(Generated_database, passes_the_integrity_and_foreign_key_checks)
{
    EXPECT_EQ(text(db(), "PRAGMA integrity_check"), "ok");
    EXPECT_EQ(number(db(), "SELECT COUNT(*) FROM pragma_foreign_key_check"), 0);
    EXPECT_FALSE(fs::exists(demo_path().string() + ".partial"));
}

struct Invariant
{
    const char* name;
    const char* violations; // a query counting the rows that break it
};

// Entries of races of a competition: r is the race, a the entry.
#define ENTRIES "FROM Race_athlete a JOIN Race r ON r.id = a.race_id "
#define LOOPS(what) "(SELECT " what " FROM Race_loop l WHERE l.race_athlete_id = a.id)"

const Invariant invariants[] = {
    {"every entry has a loop row, so that the race details list it",
     "SELECT COUNT(*) " ENTRIES "WHERE NOT EXISTS " LOOPS("1")},
    {"classified individual entries have every loop",
     "SELECT COUNT(*) " ENTRIES "WHERE a.rank < 1000 AND r.competition_id <= 4 AND (" LOOPS(
         "COUNT(*)") " <> "
                     "CASE r.competition_id WHEN 2 THEN 3 ELSE 5 END OR " LOOPS("MAX(number)") " <> " LOOPS(
                         "COUNT(*)") ")"},
    {"classified relay members have the three loops of one leg",
     "SELECT COUNT(*) " ENTRIES
     "WHERE a.rank < 1000 AND r.competition_id >= 5 AND (" LOOPS("COUNT(*)") " <> 3 OR " LOOPS(
         "MAX(number) - MIN(number)") " <> 2 OR " LOOPS("MIN(number) % 3") " <> 1)"},
    {"the members of a classified team run legs 1, 2, 3 (and 4) once each",
     "SELECT COUNT(*) FROM (SELECT a.race_id, a.team_id, COUNT(*) AS members, "
     "SUM(" LOOPS("MIN(number)") ") AS first_loops " ENTRIES "WHERE a.rank < 1000 AND r.competition_id >= 5 "
                                 "GROUP BY a.race_id, a.team_id) WHERE first_loops <> CASE members WHEN 3 "
                                 "THEN 12 ELSE 22 END"},
    {"relay members carry their team's bib, start time, rank and finish time",
     "SELECT COUNT(*) FROM (SELECT 1 FROM Race_athlete WHERE team_id IS NOT NULL GROUP BY race_id, team_id "
     "HAVING COUNT(DISTINCT IFNULL(bib, -1)) > 1 OR COUNT(DISTINCT IFNULL(rank, -1)) > 1 "
     "OR COUNT(DISTINCT IFNULL(finish_time, -1)) > 1 OR COUNT(DISTINCT IFNULL(start_time, -1)) > 1)"},
    {"relay members start for their team's nation",
     "SELECT COUNT(*) FROM Race_athlete a JOIN Team t ON t.id = a.team_id WHERE a.nation_id <> t.nation_id"},
    {"only relays have teams, and every relay entry has one",
     "SELECT COUNT(*) " ENTRIES "WHERE (a.team_id IS NOT NULL) <> (r.competition_id >= 5)"},
    {"a loop is its course plus its range time, and the range includes the shooting",
     "SELECT COUNT(*) FROM Race_loop WHERE loop_time <> course_time + IFNULL(range_time, 0) "
     "OR range_time < shooting_time"},
    {"the finish loop has no shooting",
     "SELECT COUNT(*) " ENTRIES "JOIN Race_loop l ON l.race_athlete_id = a.id "
     "WHERE (l.number - 1) % CASE r.competition_id WHEN 2 THEN 3 WHEN 5 THEN 3 WHEN 6 THEN 3 ELSE 5 END = "
     "CASE r.competition_id WHEN 2 THEN 2 WHEN 5 THEN 2 WHEN 6 THEN 2 ELSE 4 END "
     "AND (l.shooting_miss IS NOT NULL OR l.range_time IS NOT NULL)"},
    {"misses are 0 to 5", "SELECT COUNT(*) FROM Race_loop WHERE shooting_miss < 0 OR shooting_miss > 5"},
    {"the finish is the start plus the loops, plus a minute per miss in the individual",
     "SELECT COUNT(*) " ENTRIES "WHERE a.finish_time IS NOT NULL AND r.competition_id <= 4 "
     "AND NOT EXISTS (SELECT 1 FROM Race_loop l WHERE l.race_athlete_id = a.id AND (l.loop_time IS NULL "
     "OR (r.competition_id = 1 AND l.number < 5 AND l.shooting_miss IS NULL))) "
     "AND a.finish_time <> IFNULL(a.start_time, 0) + " LOOPS(
         "SUM(loop_time) + 60000000 * IFNULL(SUM(shooting_miss), 0) * (r.competition_id = 1)")},
    {"a team's finish is the sum of its members' loops",
     "SELECT COUNT(*) FROM (SELECT a.finish_time, SUM(l.loop_time) AS loops, COUNT(l.loop_time) AS timed, "
     "COUNT(*) AS rows_ " ENTRIES
     "JOIN Race_loop l ON l.race_athlete_id = a.id WHERE a.finish_time IS NOT NULL "
     "AND r.competition_id >= 5 GROUP BY a.race_id, a.team_id) WHERE timed = rows_ AND finish_time <> loops"},
    {"classified entries have a finish time, statuses none",
     "SELECT COUNT(*) FROM Race_athlete WHERE (rank < 1000) <> (finish_time IS NOT NULL) "
     "OR rank IS NULL OR rank NOT BETWEEN 1 AND 1005 OR rank BETWEEN 1000 AND 1001"},
    {"ranks follow finish times, a team counting once",
     "SELECT COUNT(*) FROM (SELECT rank, RANK() OVER (PARTITION BY race_id ORDER BY finish_time) AS expected "
     "FROM (SELECT race_id, rank, finish_time FROM Race_athlete WHERE rank < 1000 "
     "GROUP BY race_id, IFNULL(team_id, -id))) WHERE rank <> expected"},
    {"only the pursuit stores start times, from a zero gap of its winner of the sprint",
     "SELECT COUNT(*) " ENTRIES "WHERE (a.start_time IS NOT NULL) <> (r.competition_id = 3) "
     "OR a.start_time < 0 OR a.start_time % 1000000 <> 0"},
    {"every pursuit has a starter with no gap",
     "SELECT COUNT(*) FROM Race r WHERE r.competition_id = 3 AND NOT EXISTS (SELECT 1 FROM Race_athlete a "
     "WHERE a.race_id = r.id AND a.start_time = 0)"},
    {"gender 3 is the mixed relay's, and every mixed relay has it",
     "SELECT COUNT(*) FROM Race WHERE (gender_id = 3) <> (competition_id = 6)"},
    {"a mixed relay team has two women and two men",
     "SELECT COUNT(*) FROM (SELECT 1 " ENTRIES
     "JOIN Athlete p ON p.id = a.athlete_id WHERE r.competition_id = 6 "
     "AND a.rank < 1000 GROUP BY a.race_id, a.team_id HAVING SUM(p.gender_id = 1) <> 2 OR SUM(p.gender_id = "
     "2) <> 2)"},
    {"other races have athletes of the race's gender",
     "SELECT COUNT(*) " ENTRIES "JOIN Athlete p ON p.id = a.athlete_id WHERE r.gender_id <> 3 "
     "AND p.gender_id <> r.gender_id"},
    {"events lie within their season (July to June) and races within two weeks of their event",
     "SELECT COUNT(*) FROM Race r JOIN Event e ON e.id = r.event_id "
     "WHERE e.date < CAST(julianday(printf('%04d-07-01', e.season - 1)) + 0.5 AS INTEGER) "
     "OR e.date > CAST(julianday(printf('%04d-06-30', e.season)) + 0.5 AS INTEGER) "
     "OR r.date_time / 86400000000 NOT BETWEEN e.date AND e.date + 14"},
    {"records rank the athletes of a standing 1, 2, 3, ... by points",
     "SELECT COUNT(*) FROM (SELECT rank, points, ROW_NUMBER() OVER w AS position, LAG(points) OVER w AS "
     "above "
     "FROM Record JOIN Athlete ON Athlete.id = Record.athlete_id WINDOW w AS (PARTITION BY season, level_id, "
     "age_class_id, score_type_id, gender_id ORDER BY rank)) WHERE rank <> position OR points > above"},
};

#undef ENTRIES
#undef LOOPS

// Statistics of the small dictionary tables would turn SQLite's plans for the race lists into
// visits of every race.
TEST_F(Generated_database, ships_without_planner_statistics)
{
    EXPECT_EQ(number(db(), "SELECT COUNT(*) FROM sqlite_master WHERE name LIKE 'sqlite_stat%'"), 0);
}

TEST_F(Generated_database, keeps_its_invariants)
{
    for (const auto& invariant : invariants)
        EXPECT_EQ(number(db(), invariant.violations), 0) << invariant.name;
}

TEST_F(Generated_database, holds_every_kind_of_data)
{
    const std::pair<const char*, const char*> kinds[] = {
        {"Master version 1", "SELECT COUNT(*) FROM Master WHERE id = 1 AND version = 1"},
        {"every level", "SELECT COUNT(DISTINCT level_id) = 5 FROM Event"},
        {"every age class", "SELECT COUNT(DISTINCT age_class_id) = 3 FROM Race"},
        {"men's and women's races of competitions 1 to 5 and mixed relays",
         "SELECT COUNT(DISTINCT competition_id * 10 + gender_id) = 11 FROM Race"},
        {"every status", "SELECT COUNT(DISTINCT rank) = 4 FROM Race_athlete WHERE rank > 1000"},
        {"about ten seasons up to 2014",
         "SELECT MAX(season) = 2014 AND COUNT(DISTINCT season) >= 9 FROM Event"},
        {"25 to 30 nations with three-letter codes",
         "SELECT COUNT(*) BETWEEN 25 AND 30 AND MIN(LENGTH(code)) = 3 AND MAX(LENGTH(code)) = 3 FROM Nation"},
        {"several hundred athletes", "SELECT COUNT(*) BETWEEN 300 AND 1500 FROM Athlete"},
        {"names with diacritics",
         "SELECT COUNT(*) FROM Athlete WHERE LENGTH(CAST(family_name AS BLOB)) > "
         "LENGTH(family_name) OR LENGTH(CAST(given_name AS BLOB)) > LENGTH(given_name)"},
        {"athletes without birth date", "SELECT COUNT(*) FROM Athlete WHERE birthdate IS NULL"},
        {"athletes without short story", "SELECT COUNT(*) FROM Athlete WHERE short_story IS NULL"},
        {"athletes with a short story", "SELECT COUNT(*) FROM Athlete WHERE short_story IS NOT NULL"},
        {"athletes who started for another nation", "SELECT COUNT(*) FROM Race_athlete a JOIN Athlete p ON "
                                                    "p.id = a.athlete_id WHERE a.nation_id <> p.nation_id "
                                                    "AND a.team_id IS NULL"},
        {"points hints", "SELECT COUNT(*) FROM Race_athlete WHERE points_hint IS NOT NULL"},
        {"missing misses", "SELECT COUNT(*) FROM Race_loop WHERE number = 1 AND shooting_miss IS NULL"},
        {"missing loop times", "SELECT COUNT(*) FROM Race_loop WHERE loop_time IS NULL"},
        {"missing split times",
         "SELECT COUNT(*) FROM Race_loop WHERE loop_time IS NOT NULL AND course_time IS NULL"},
        {"records", "SELECT COUNT(DISTINCT level_id * 10 + score_type_id) FROM Record"},
        {"personal data", "SELECT COUNT(*) FROM Personal_data"},
        {"sport data", "SELECT COUNT(*) FROM Sport_data"},
        {"second relay teams", "SELECT COUNT(*) FROM Team WHERE name LIKE '% 2'"},
    };
    for (const auto& kind : kinds)
        EXPECT_GT(number(db(), kind.second), 0) << kind.first;
}

// A season record as the athlete card reads it: athlete, season, level, age class, score type; and
// rank, points, races.
using Record_key = std::tuple<int, int, int, int, int>;
using Record_figures = std::tuple<int, int, int>;

std::string describe(const Record_figures& figures)
{
    return "rank " + std::to_string(std::get<0>(figures)) + ", points " +
           std::to_string(std::get<1>(figures)) + ", races " + std::to_string(std::get<2>(figures));
}

// The records that the standings of every season and cup give: one per athlete and score type with
// points, with the athlete's season rank and points, and the races in which it has points for the score
// type (a result without points, 0, included).
std::map<Record_key, Record_figures> standings_records(sql::Database& db)
{
    std::map<Record_key, Record_figures> records;
    sql::Statement seasons(db, "SELECT DISTINCT season FROM Event");
    sql::Step step(seasons);
    while (step())
    {
        int season = 0;
        sql::get_value(seasons.handle, 0, &season);
        for (const auto& [level_id, age_class_id] : {std::pair(Level_id::world_cup, Age_class_id::senior),
                                                     std::pair(Level_id::european_cup, Age_class_id::senior),
                                                     std::pair(Level_id::european_cup, Age_class_id::junior)})
        {
            Season_statistics standings;
            get_season_statistics_impl(db, {season, level_id, age_class_id}, &standings);
            for (const auto* athletes : {&standings.men_athletes, &standings.women_athletes})
                for (const Season_athlete& athlete : *athletes)
                    for (int score_type_id = Score_type_id::total_score;
                         score_type_id <= Score_type_id::mass_start; ++score_type_id)
                    {
                        const auto total = athlete.total.points(score_type_id);
                        if (!total || total->first <= 0)
                            continue;
                        int races = 0;
                        for (const Season_race& race : athlete.races)
                            races += race.points(score_type_id) ? 1 : 0;
                        records[{athlete.person.id, season, level_id, age_class_id, score_type_id}] = {
                            total->second, total->first, races};
                    }
        }
    }
    return records;
}

// What the athlete card shows of every athlete's seasons is what the season overview shows of the same
// athlete in the same standing.
TEST_F(Generated_database, season_records_are_the_figures_of_the_standings)
{
    const std::map<Record_key, Record_figures> expected = standings_records(db());
    std::map<Record_key, Record_figures> card;
    sql::Statement athletes(db(), "SELECT id FROM Athlete");
    sql::Step step(athletes);
    while (step())
    {
        int athlete_id = 0;
        sql::get_value(athletes.handle, 0, &athlete_id);
        std::vector<Record> records;
        get_athlete_records_impl(db(), athlete_id, &records);
        for (const Record& r : records)
            EXPECT_TRUE(
                card.emplace(Record_key{athlete_id, r.season, r.level_id, r.age_class_id, r.score_type_id},
                             Record_figures{r.rank, r.points, r.races})
                    .second)
                << "athlete " << athlete_id << " has two records of one season and score type";
    }

    EXPECT_GT(card.size(), 1000u);
    EXPECT_EQ(card.size(), expected.size());
    int shown = 0;
    for (const auto& [key, figures] : expected)
    {
        const auto found = card.find(key);
        const bool equal = found != card.end() && found->second == figures;
        if (!equal && ++shown <= 10)
            ADD_FAILURE() << "athlete " << std::get<0>(key) << ", season " << std::get<1>(key) << ", level "
                          << std::get<2>(key) << ", age class " << std::get<3>(key) << ", score type "
                          << std::get<4>(key) << ": the standings give " << describe(figures) << ", the card "
                          << (found == card.end() ? "nothing" : describe(found->second));
    }
}

TEST(Generate_database, makes_the_same_file_for_the_same_seed_and_replaces_a_file_only_when_forced)
{
    const Temporary_folder folder;
    Generator_options options;
    options.seed = BRENVIK_DEMO_SEED;
    options.output = folder.path() / "Ä demo.db";
    Kovra::Filesystem::save_file(options.output, "old");
    EXPECT_THROW(generate_database(options), Output_exists_error);
    EXPECT_EQ(bytes(options.output), (std::vector<char>{'o', 'l', 'd'}));

    options.force = true;
    const Generation_summary summary = generate_database(options);
    EXPECT_TRUE(bytes(options.output) == bytes(BRENVIK_DEMO_DATABASE));
    EXPECT_FALSE(fs::exists(options.output.string() + ".partial"));
    EXPECT_GT(summary.races, 500);
}

TEST(Generate_database, leaves_no_file_when_the_output_folder_is_missing)
{
    Generator_options options;
    const Temporary_folder folder;
    options.output = folder.path() / "missing" / "demo.db";
    EXPECT_THROW(generate_database(options), sql::Error);
    EXPECT_FALSE(fs::exists(options.output.parent_path()));
}

} // namespace
