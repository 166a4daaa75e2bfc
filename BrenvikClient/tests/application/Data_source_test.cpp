/*
 * Tests the database reader against a fixture database that each test fills with its own rows
 * first. The list readers append to the caller's vectors. The version read accepts only whole
 * numbers in range. Update texts run in one transaction that keeps all or none of them, and they
 * cannot attach files, load extensions, end the transaction or change the schema. Opening creates
 * a missing file and gives statements a time limit. A read that never ends is stopped by that
 * limit, and the connection stays usable afterwards.
 */
#include "Application/Data_source.h"
#include "Application/Database_version.h"

#include <Brenvik/Testing/Expected_error.h>
#include <Brenvik/Testing/Fixture_database.h>
#include <Brenvik/Testing/Hang_deadline.h>
#include <Brenvik/Testing/Optional_printer.h>
#include <Brenvik/Testing/Temporary_folder.h>
#include <BrenvikLib/Ids.h>
#include <Kovra/SQLite/SQLite.h>

#include <boost/date_time/gregorian/greg_date.hpp>
#include <boost/date_time/gregorian/gregorian_io.hpp>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <boost/filesystem/operations.hpp>

#include <algorithm>
#include <chrono>
#include <functional>

using namespace BrenvikLib;
using Brenvik::Testing::Athlete_row;
using Brenvik::Testing::Event_row;
using Brenvik::Testing::Fixture_database;
using Brenvik::Testing::Race_row;

namespace
{

using Brenvik::Testing::Temporary_folder;
using Brenvik::Testing::with_code;
using ::testing::HasSubstr;
using ::testing::Throws;
using ::testing::ThrowsMessage;

class Data_source_test : public ::testing::Test
{
protected:
    // all_athletes is not part of the fixture and outlives each test, so it is emptied here to
    // keep one test's athletes out of the next test's counts.
    void TearDown() override { all_athletes.clear(); }

    // Uses the fixture's own connection, not the source's. The table text is pasted into the SQL,
    // so a caller can append a WHERE clause, as the schema test does.
    int count_rows(const std::string& table)
    {
        Kovra::SQLite::Statement statement(fixture.database(), "SELECT COUNT(*) FROM " + table);
        EXPECT_TRUE(statement.step());
        int count = -1;
        Kovra::SQLite::get_value(statement.handle, 0, &count);
        return count;
    }

    Fixture_database fixture;
};

// Flattens an event's age classes to their ids so that a whole list compares in one expectation.
std::vector<int> age_class_ids(const Event& event)
{
    std::vector<int> ids;
    for (const Age_class& age_class : event.age_classes)
        ids.push_back(age_class.id);
    return ids;
}

TEST_F(Data_source_test, events_are_listed_once_with_their_distinct_age_classes_in_ascending_order)
{
    const int without_races =
        fixture.add_event(Event_row{0, 2013, Level_id::world_cup, {2012, 12, 1}, "Empty", ""});
    const int with_races =
        fixture.add_event(Event_row{0, 2014, Level_id::european_cup, {2014, 1, 10}, "Busy", ""});
    const int junior = Age_class_id::junior;
    const int senior = Age_class_id::senior;
    // Five races repeat two age classes; the reader must reduce them to one entry each.
    for (int age_class : {junior, senior, junior, senior, junior})
    {
        Race_row race;
        race.event_id = with_races;
        race.age_class_id = age_class;
        fixture.add_race(race);
    }

    Data_source source(fixture.path());
    // The default entry stays at index 0, so the size of 3 is this entry plus the two added
    // events, and the fixture's events start at index 1.
    std::vector<Event> events(1); // kept: queries append
    source.get_events(&events);

    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[1].id, without_races);
    EXPECT_TRUE(events[1].age_classes.empty());
    EXPECT_EQ(events[1].date, boost::gregorian::date(2012, 12, 1));
    EXPECT_EQ(events[2].id, with_races);
    EXPECT_EQ(events[2].name, "Busy");
    EXPECT_EQ(events[2].season, 2014);
    EXPECT_EQ(events[2].level.id, Level_id::european_cup);
    EXPECT_EQ(events[2].level.name, "European Cup");
    // The place and its nation are not set by this test's rows; they come from the fixture.
    EXPECT_EQ(events[2].place.name, "Holmenkollen");
    EXPECT_EQ(events[2].place.nation.code, QStringLiteral("NOR"));
    // Ascending id order puts senior before junior here, and the repeats from the five races are
    // gone.
    EXPECT_EQ(age_class_ids(events[2]), (std::vector<int>{senior, junior}));
    EXPECT_EQ(events[2].age_classes[1].code, "JR");
    EXPECT_EQ(events[2].age_classes[1].name, "Junior");
}

TEST_F(Data_source_test, seasons_come_once_each)
{
    for (int season : {2013, 2014, 2013, 2014, 2014})
        fixture.add_event(
            Event_row{0, season, Level_id::world_cup, boost::gregorian::date(2012, 12, 1), "Event", ""});

    Data_source source(fixture.path());
    std::vector<int> seasons;
    source.get_seasons(&seasons);

    // The test requires no order from get_seasons, so the result is sorted before the comparison;
    // only uniqueness is checked.
    std::sort(seasons.begin(), seasons.end());
    EXPECT_EQ(seasons, (std::vector<int>{2013, 2014}));
}

TEST_F(Data_source_test, athletes_read_every_column_and_nulls_stay_empty)
{
    const int swe = fixture.add_nation("SWE", "Sweden");
    Athlete_row full;
    full.ibu_id = "BTSWE1";
    full.given_name = "Hanna";
    full.family_name = "Öberg";
    full.gender_id = Gender_id::women;
    full.nation_id = swe;
    full.birthdate = boost::gregorian::date(1995, 11, 2);
    full.short_story = std::string("Olympic champion");
    fixture.add_athlete(full);
    Athlete_row bare;
    bare.ibu_id = "BTNOR1";
    fixture.add_athlete(bare);

    Data_source source(fixture.path());
    source.load_athletes();
    // Reading twice shows that load_athletes appends rather than replaces: two stored athletes
    // give four entries.
    source.load_athletes();

    ASSERT_EQ(all_athletes.size(), 4u); // each call appends every athlete
    const auto found = std::find_if(all_athletes.begin(), all_athletes.end(),
                                    [](const Person& person) { return person.ibu_id == "BTSWE1"; });
    ASSERT_NE(found, all_athletes.end());
    EXPECT_EQ(found->given_name, "Hanna");
    EXPECT_EQ(found->family_name, "Öberg");
    EXPECT_EQ(found->gender.id, Gender_id::women);
    EXPECT_EQ(found->gender.name, "Women");
    EXPECT_EQ(found->nation.id, swe);
    EXPECT_EQ(found->nation.code, QStringLiteral("SWE"));
    EXPECT_EQ(found->nation.name, "Sweden");
    EXPECT_EQ(found->birthdate, boost::gregorian::date(1995, 11, 2));
    EXPECT_EQ(found->short_story, QStringLiteral("Olympic champion"));

    const auto plain = std::find_if(all_athletes.begin(), all_athletes.end(),
                                    [](const Person& person) { return person.ibu_id == "BTNOR1"; });
    ASSERT_NE(plain, all_athletes.end());
    // The bare row sets no birthdate and no story, so those NULL columns read back as an empty
    // optional and an empty string.
    EXPECT_FALSE(plain->birthdate);
    EXPECT_TRUE(plain->short_story.isEmpty());
}

TEST_F(Data_source_test, athlete_data_comes_in_row_order_and_other_athletes_are_left_out)
{
    const int athlete = fixture.add_athlete("Johannes", "Boe", 0);
    const int other = fixture.add_athlete("Tarjei", "Boe", 0);
    fixture.add_personal_data(athlete, "Height", "178");
    fixture.add_sport_data(athlete, "Club", "Markane");
    fixture.add_personal_data(other, "Height", "180");
    // Rows are added interleaved across athletes and across both kinds of data. The reader must
    // keep insertion order for the chosen athlete and leave out the other athlete's row.
    fixture.add_personal_data(athlete, "Hobbies", "Fishing");

    Data_source source(fixture.path());
    Athlete_data data;
    source.get_athlete_data(athlete, &data);

    using Rows = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(data.personal_data, (Rows{{"Height", "178"}, {"Hobbies", "Fishing"}}));
    EXPECT_EQ(data.sport_data, (Rows{{"Club", "Markane"}}));

    // Nothing is cleared first: an athlete without data leaves the lists as they were.
    source.get_athlete_data(fixture.add_athlete("New", "Comer", 0), &data);
    EXPECT_EQ(data.personal_data, (Rows{{"Height", "178"}, {"Hobbies", "Fishing"}}));
    EXPECT_EQ(data.sport_data, (Rows{{"Club", "Markane"}}));
}

TEST_F(Data_source_test, dictionaries_come_in_id_order)
{
    Data_source source(fixture.path());
    std::vector<Age_class> age_classes;
    std::vector<Level> levels;
    std::vector<Competition> competitions;
    std::vector<Score_type> score_types;
    source.get_age_classes(&age_classes);
    source.get_levels(&levels);
    source.get_competitions(&competitions);
    source.get_score_types(&score_types);

    // The sizes and entries come from the dictionaries the fixture database already holds; this
    // test adds no rows.
    ASSERT_EQ(age_classes.size(), 3u);
    EXPECT_EQ(age_classes[2].id, Age_class_id::youth);
    EXPECT_EQ(age_classes[2].code, "YT");
    EXPECT_EQ(age_classes[2].name, "Youth");
    ASSERT_EQ(levels.size(), 5u);
    EXPECT_EQ(levels[0].name, "Olympic Games");
    ASSERT_EQ(competitions.size(), 6u);
    EXPECT_EQ(competitions[5].code, "MX");
    ASSERT_EQ(score_types.size(), 7u);
    EXPECT_EQ(score_types[6].id, Score_type_id::nations_cup);
}

TEST_F(Data_source_test, nations_of_athletes_teams_and_places)
{
    const int ger = fixture.add_nation("GER", "Germany");
    const int fra = fixture.add_nation("FRA", "France");
    fixture.add_athlete("Laura", "Dahlmeier", ger);
    fixture.add_athlete("Denise", "Herrmann", ger);
    fixture.add_team("France 1", fra);
    fixture.add_place("Annecy", fra);

    Data_source source(fixture.path());
    std::vector<Nation> athlete_nations;
    std::vector<Nation> team_nations;
    std::vector<Place> places;
    source.get_athlete_nations(&athlete_nations);
    source.get_team_nations(&team_nations);
    source.get_places(&places);

    // Nations are listed by use. Two athletes share one nation, yet it appears once among athlete
    // nations. The team's nation appears only among team nations. The place carries its nation's
    // id, code and name.
    ASSERT_EQ(athlete_nations.size(), 1u);
    EXPECT_EQ(athlete_nations[0].code, QStringLiteral("GER"));
    ASSERT_EQ(team_nations.size(), 1u);
    EXPECT_EQ(team_nations[0].id, fra);
    EXPECT_EQ(team_nations[0].name, "France");
    ASSERT_EQ(places.size(), 1u);
    EXPECT_EQ(places[0].name, "Annecy");
    EXPECT_EQ(places[0].nation.id, fra);
    EXPECT_EQ(places[0].nation.code, QStringLiteral("FRA"));
    EXPECT_EQ(places[0].nation.name, "France");
}

TEST_F(Data_source_test, database_version_and_its_absence)
{
    // The inner scope closes the first source before the Master rows are deleted. With no row
    // left, the version reads as 0 rather than throwing.
    fixture.set_database_version(17);
    {
        Data_source source(fixture.path());
        EXPECT_EQ(source.get_database_version(), 17);
    }
    fixture.execute("DELETE FROM Master");
    Data_source source(fixture.path());
    EXPECT_EQ(source.get_database_version(), 0);
}

struct Stored_version_case
{
    const char* name;
    std::string stored; // SQL
    // A value of -1 means the stored value must be refused with Database_version_error. shown is
    // the text of that value which the error must carry.
    long long read;     // -1: refused
    std::string shown;  // what the error shows
};

void PrintTo(const Stored_version_case& test, std::ostream* out)
{
    *out << test.name;
}

class Database_version_read : public Data_source_test,
                              public ::testing::WithParamInterface<Stored_version_case>
{
};

TEST_P(Database_version_read, is_read_whole_or_refused_when_no_whole_number_in_range)
{
    const Stored_version_case& test = GetParam();
    fixture.set_database_version(1);
    fixture.execute("UPDATE Master SET version = " + test.stored + " WHERE id = 1");
    Data_source source(fixture.path());
    if (test.read >= 0)
    {
        EXPECT_EQ(source.get_database_version(), test.read);
        return;
    }
    try
    {
        source.get_database_version();
        ADD_FAILURE() << "no error";
    }
    catch (const Database_version_error& error)
    {
        EXPECT_EQ(error.shown(), test.shown);
        EXPECT_THAT(error.what(), HasSubstr("is no whole number"));
    }
}

// Values up to the largest signed 64-bit integer are read whole. One past it is stored by SQLite
// as a real, so it is refused and shown in floating form. Long text is shown as its first 40
// characters, opening quote included, followed by an ellipsis.
const Stored_version_case stored_versions[] = {
    {"past_32_bits", "4294967297", 4294967297LL, ""},
    {"largest", "9223372036854775807", 9223372036854775807LL, ""},
    {"zero", "0", 0, ""},
    {"text", "'abc'", -1, "'abc'"},
    {"negative", "-1", -1, "-1"},
    {"past_64_bits", "9223372036854775808", -1, "9.2233720368547758078e+18"},
    {"fraction", "1.5", -1, "1.5"},
    {"blob", "x'01'", -1, "X'01'"},
    {"long_text", "'" + std::string(60, 'x') + "'", -1, "'" + std::string(39, 'x') + "\u2026"},
};

INSTANTIATE_TEST_SUITE_P(Cases, Database_version_read, ::testing::ValuesIn(stored_versions),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Data_source_test, transaction_applies_every_text_or_none)
{
    Data_source source(fixture.path());
    const std::vector<std::string> failing = {"INSERT INTO Nation (code, name) VALUES ('AUT', 'Austria')",
                                              "INSERT INTO Nowhere VALUES (1)",
                                              "INSERT INTO Nation (code, name) VALUES ('ITA', 'Italy')"};
    // The second text names a missing table, so the call throws. The first insert has already run
    // and must be rolled back, which leaves Nation empty. A valid pair afterwards commits both the
    // insert and the version change.
    EXPECT_THAT([&] { source.execute_in_transaction(failing); },
                ThrowsMessage<Kovra::SQLite::Error>(HasSubstr("Nowhere")))
        << "the second text did not fail";
    EXPECT_EQ(count_rows("Nation"), 0);

    source.execute_in_transaction({"INSERT INTO Nation (code, name) VALUES ('AUT', 'Austria')",
                                   "UPDATE Master SET version = 2 WHERE id = 1"});
    EXPECT_EQ(count_rows("Nation"), 1);
    EXPECT_EQ(source.get_database_version(), 2);
}

TEST_F(Data_source_test, update_texts_cannot_reach_other_files)
{
    Fixture_database other;
    Data_source source(fixture.path());
    // Attaching another database file and loading a shared library are both refused, so update
    // texts reach only the opened file.
    const std::string attach = "ATTACH DATABASE '" + other.path().string() + "' AS other";
    EXPECT_THROW(source.execute_in_transaction({attach}), Kovra::SQLite::Error);
    EXPECT_THROW(source.execute_in_transaction({"SELECT load_extension('libm.so.6')"}), Kovra::SQLite::Error);
}

TEST_F(Data_source_test, update_texts_cannot_end_their_transaction)
{
    Data_source source(fixture.path());
    const std::string insert = "INSERT INTO Nation (code, name) VALUES ('AUT', 'Austria')";
    // Each text tries to commit, end, nest or roll back the surrounding transaction; one of them
    // hides a commit after an insert. Every text must fail with the expected error code, leave no
    // transaction open and undo the earlier insert.
    for (const std::string text :
         {"COMMIT", "END", "INSERT INTO Nation (code, name) VALUES ('ITA', 'Italy'); COMMIT; BEGIN",
          "SAVEPOINT x", "ROLLBACK"})
    {
        const auto run = [&] { source.execute_in_transaction({insert, text}); };
        EXPECT_THAT(run, Throws<Kovra::SQLite::Error>(with_code(23))) << "not refused: " << text;
        EXPECT_FALSE(source.database.in_transaction()) << text;
        EXPECT_EQ(count_rows("Nation"), 0) << text;
    }
}

TEST_F(Data_source_test, update_texts_cannot_write_or_abuse_the_schema)
{
    Data_source source(fixture.path());
    const struct
    {
        std::string text;
        std::string message;
    } cases[] = {{"PRAGMA writable_schema=1; UPDATE sqlite_master SET sql = 'CREATE TABLE Nation(x)' "
                  "WHERE name = 'Nation'",
                  "table sqlite_master may not be modified"},
                 {"CREATE VIEW Nation_columns AS SELECT name FROM pragma_table_info('Nation'); "
                  "SELECT * FROM Nation_columns",
                  "unsafe use of virtual table \"pragma_table_info\""}};
    for (const auto& c : cases)
    {
        EXPECT_THAT([&] { source.execute_in_transaction({c.text}); },
                    ThrowsMessage<Kovra::SQLite::Error>(c.message))
            << "not refused: " << c.text;
    }
    // count_rows passes this WHERE clause through so the schema table can be searched for the view
    // by name. A plain insert must still work afterwards.
    EXPECT_EQ(count_rows("sqlite_master WHERE name = 'Nation_columns'"), 0);
    source.execute_in_transaction({"INSERT INTO Nation (code, name) VALUES ('AUT', 'Austria')"});
    EXPECT_EQ(count_rows("Nation"), 1);
}

TEST(Data_source_open, creates_a_missing_file_but_not_a_missing_folder)
{
    Temporary_folder folder;
    {
        Data_source source(folder.path() / "new.db");
        // A source opened by path owns its connection, and database refers to that owned
        // connection.
        EXPECT_EQ(&source.database, source.owned_database.get());
    }
    EXPECT_TRUE(boost::filesystem::is_regular_file(folder.path() / "new.db"));
    // Only the file is created; a missing parent folder makes opening throw.
    EXPECT_THROW(Data_source(folder.path() / "missing" / "new.db"), Kovra::SQLite::Error);
}

TEST(Data_source_open, statements_have_the_read_time_limit)
{
    Temporary_folder folder;
    Data_source source(folder.path() / "new.db");
    // A freshly opened source gives its statements read_time_limit without any further call.
    EXPECT_EQ(source.database.statement_time_limit(), Data_source::read_time_limit);
}

struct Endless_read_case
{
    const char* name;
    const char* table;
    const char* columns;
    // The read to run. table names the table that is replaced by an endless view, and columns
    // lists what that view yields.
    std::function<void(Data_source&)> read;
};

void PrintTo(const Endless_read_case& c, std::ostream* out)
{
    *out << c.name;
}

class Data_source_endless_read : public Data_source_test,
                                 public ::testing::WithParamInterface<Endless_read_case>
{
};

// A table replaced by a view whose rows never end: the read stops at the time limit (short here)
// and the connection reads on.
TEST_P(Data_source_endless_read, stops_at_the_time_limit_and_the_next_read_works)
{
    const Brenvik::Testing::Hang_deadline hang(120);
    // An athlete and an event exist so that the joining reads have rows to join against the
    // endless table.
    fixture.add_athlete("Ole", "Dahl", fixture.default_nation_id());
    fixture.add_event();
    fixture.replace_with_endless_view(GetParam().table, GetParam().columns);
    Data_source source(fixture.path());
    // The limit is cut to 100 ms so the endless read stops quickly. The get_age_classes call that
    // follows on the same source must still return the fixture's three age classes.
    source.database.set_statement_time_limit(std::chrono::milliseconds(100));

    EXPECT_THAT([&] { GetParam().read(source); }, Throws<Kovra::SQLite::Time_limit_error>(with_code(9)));
    std::vector<Age_class> age_classes;
    source.get_age_classes(&age_classes);
    EXPECT_EQ(age_classes.size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(
    Reads, Data_source_endless_read,
    ::testing::Values(Endless_read_case{"levels", "Level", "x AS id, 'L' || x AS name",
                                        [](Data_source& source)
                                        {
                                            std::vector<Level> levels;
                                            source.get_levels(&levels);
                                        }},
                      Endless_read_case{"places_row_by_row", "Place",
                                        "x AS id, 'P' || x AS name, 1 AS nation_id",
                                        [](Data_source& source)
                                        {
                                            std::vector<Place> places;
                                            source.get_places(&places);
                                        }},
                      Endless_read_case{"events_joining_levels", "Level", "x AS id, 'L' || x AS name",
                                        [](Data_source& source)
                                        {
                                            std::vector<Event> events;
                                            source.get_events(&events);
                                        }},
                      Endless_read_case{"athletes_joining_nations", "Nation",
                                        "x AS id, 'N' || x AS code, 'N' || x AS name",
                                        [](Data_source& source) { source.load_athletes(); }},
                      Endless_read_case{"database_version", "Master", "x + 1 AS id, x AS version",
                                        [](Data_source& source) { source.get_database_version(); }}),
    [](const ::testing::TestParamInfo<Endless_read_case>& info) { return info.param.name; });

TEST_F(Data_source_test, failing_query_throws_the_database_error)
{
    // Dropping Sport_data makes the athlete data query fail, and the SQLite error must reach the
    // caller.
    fixture.execute("DROP TABLE Sport_data");
    Data_source source(fixture.path());
    Athlete_data data;
    EXPECT_THROW(source.get_athlete_data(1, &data), Kovra::SQLite::Error);
}

} // namespace
