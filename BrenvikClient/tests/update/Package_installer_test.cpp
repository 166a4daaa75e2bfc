#include "Application/Translations.h"
#include "Update/Package_installer.h"
#include "Update/Update_error.h"

#include "Package_fixture.h"

#include <Brenvik/Testing/Query_plan.h>
#include <BrenvikLib/Race_queries.h>

#include <QTranslator>
#include <QXmlParseException>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace fs = boost::filesystem;

namespace
{

using Brenvik::Testing::Temporary_folder;
using Update::install_update_package;

TEST_F(Package_installation, nation_and_translation_commands_leave_the_database_file_untouched)
{
    const std::string database = update.database_bytes();
    install(write_commands("data.zip", "<AddNation IsoCode3=\"SWE\" IbuCode3=\"SWE\"/>"
                                       "<AddTranslation Filename=\"Place_name_ru.xml\" Source=\"Oslo\" "
                                       "Translation=\"Осло\"/>"));
    EXPECT_NE(nations().find("IbuCode3=\"SWE\""), std::string::npos) << nations();
    EXPECT_NE(localization("Place_name_ru.xml").find("Translation=\"Осло\""), std::string::npos);
    EXPECT_EQ(update.database_bytes(), database);
}

TEST_F(Package_installation, translation_commands_show_at_once_in_the_contexts_loaded_tables)
{
    const auto translators = update.program.loader->load(QStringLiteral("ru"));
    install(write_commands(
        "data.zip", "<AddTranslation Filename=\"Place_name_ru.xml\" Source=\"Oslo\" Translation=\"Осло\"/>"
                    "<AddAthleteNameTranslation Filename=\"Athlete_name_ru.xml\" SourceFamilyName=\"Boe\" "
                    "SourceGivenName=\"Johannes\" TranslationFamilyName=\"Бё\" "
                    "TranslationGivenName=\"Йоханнес\"/>"));
    const Translations& translations = *update.context()->translations;
    EXPECT_EQ(translations.translate("Place_name", "Oslo"), QStringLiteral("Осло"));
    EXPECT_EQ(translations.translate_athlete_name({"Boe", "Johannes"}),
              (Athlete_name_translation(QStringLiteral("Бё"), QStringLiteral("Йоханнес"))));
}

TEST_F(Package_installation, a_failing_statement_keeps_earlier_translations_and_rolls_back_the_rest)
{
    const std::string database = update.database_bytes();
    const fs::path package = write_commands(
        "data.zip", "<AddTranslation Filename=\"Place_name_ru.xml\" Source=\"Oslo\" Translation=\"Осло\"/>"
                    "<Sql Query=\"INSERT INTO Nation (code, name) VALUES ('SWE', 'Sweden')\"/>"
                    "<Sql Query=\"INSERT INTO Nowhere VALUES (1)\"/>");
    EXPECT_THROW(install(package), Kovra::SQLite::Error);
    EXPECT_NE(localization("Place_name_ru.xml").find("Осло"), std::string::npos);
    EXPECT_EQ(update.query("SELECT count(*) FROM Nation"), 1);
    EXPECT_EQ(update.database_bytes(), database);
}

TEST_F(Package_installation, every_statement_of_a_text_runs_in_one_transaction_with_the_others)
{
    install(write_commands("data.zip",
                           "<Sql Query=\"INSERT INTO Nation (code, name) VALUES ('SWE', 'Sweden'); "
                           "INSERT INTO Nation (code, name) VALUES ('FIN', 'Finland')\"/>"
                           "<Sql Query=\"UPDATE Master SET version = 4 WHERE id = 1\"/>"));
    EXPECT_EQ(update.query("SELECT count(*) FROM Nation"), 3);
    EXPECT_EQ(update.query("SELECT version FROM Master WHERE id = 1"), 4);
}

// The race lists keep their plans on an updated database: the entries keep their indexes and no
// planner statistics come with the update.
TEST_F(Package_installation, added_results_keep_the_indexes_the_race_lists_start_from)
{
    install(write_commands("data.zip",
                           "<Sql Query=\"INSERT INTO Team (id, name, nation_id) VALUES (90, 'Norway', 1); "
                           "INSERT INTO Place (id, name, nation_id) VALUES (90, 'Oslo', 1); "
                           "INSERT INTO Event (id, ibu_id, date, name, season, level_id, place_id) "
                           "VALUES (90, 'E90', 2456700, 'Oslo', 2014, 3, 90); "
                           "INSERT INTO Race (id, ibu_id, event_id, date_time, age_class_id, competition_id, "
                           "distance_id, gender_id) "
                           "VALUES (90, 'R90', 90, 2456700 * 86400000000, 1, 5, 4, 1); "
                           "INSERT INTO Athlete (id, ibu_id, given_name, family_name, gender_id, nation_id) "
                           "VALUES (90, 'A90', 'Ole', 'Nordmann', 1, 1); "
                           "INSERT INTO Race_athlete (id, race_id, athlete_id, nation_id, team_id, rank) "
                           "VALUES (90, 90, 90, 1, 90, 1)\"/>"));
    Kovra::SQLite::Database& db = update.context()->data_source->database;
    std::vector<Race> races;
    Races_statistics statistics;
    get_nation_races_impl(db, 1, Race_filter(), &races, &statistics);
    ASSERT_EQ(races.size(), 1u);
    EXPECT_EQ(races.front().id, 90);
    const std::vector<std::string> plan =
        Brenvik::Testing::query_plan(db, nation_races_sql(1, Race_filter()));
    ASSERT_FALSE(plan.empty());
    EXPECT_NE(plan.front().find("INDEX Race_athlete_team ("), std::string::npos) << plan.front();
    EXPECT_EQ(update.query("SELECT COUNT(*) FROM sqlite_master WHERE name LIKE 'sqlite_stat%'"), 0);
}

TEST_F(Package_installation, the_16_names_are_the_same_commands)
{
    for (const std::string suffix : {"", "16"})
    {
        const std::string given = "Given" + suffix;
        install(write_commands(
            "names" + suffix + ".zip",
            "<AddTranslation" + suffix + " Filename=\"Place_name_ru.xml\" Source=\"Place" + suffix +
                "\" Translation=\"Место" + suffix + "\"/><AddAthleteNameTranslation" + suffix +
                " Filename=\"Athlete_name_ru.xml\" SourceFamilyName=\"Family\" SourceGivenName=\"" + given +
                "\" TranslationFamilyName=\"Фамилия\" TranslationGivenName=\"Имя" + suffix + "\"/>"));
        EXPECT_NE(localization("Place_name_ru.xml").find("Translation=\"Место" + suffix + "\""),
                  std::string::npos)
            << suffix;
        EXPECT_NE(localization("Athlete_name_ru.xml").find("SourceGivenName=\"" + given + "\""),
                  std::string::npos)
            << suffix;
        EXPECT_NE(localization("Athlete_name_ru.xml").find("TranslationGivenName=\"Имя" + suffix + "\""),
                  std::string::npos)
            << suffix;
    }
}

TEST_F(Package_installation, the_stem_is_the_name_without_its_last_extension)
{
    install(write_package("data.2.zip",
                          Zip_builder()
                              .file("data.2.xml",
                                    "<C><Sql Query=\"INSERT INTO Nation (code, name) VALUES ('SWE', "
                                    "'Sweden')\"/></C>")
                              .file("readme.txt", "not read")));
    EXPECT_EQ(update.query("SELECT count(*) FROM Nation WHERE code = 'SWE'"), 1);
    EXPECT_TRUE(fs::is_regular_file(work() / "data.2" / "readme.txt"));
}

TEST_F(Package_installation, a_command_file_without_commands_changes_nothing)
{
    const std::string database = update.database_bytes();
    const std::string nation_codes = nations();
    install(write_commands("empty.zip", "<Unknown Query=\"DELETE FROM Nation\"/>"));
    EXPECT_EQ(update.database_bytes(), database);
    EXPECT_EQ(nations(), nation_codes);
}

struct Refused_package
{
    const char* name;
    const char* file_name;
    Zip_builder archive;
};

void PrintTo(const Refused_package& test, std::ostream* out)
{
    *out << test.name;
}

class Package_installation_refused : public Package_installation,
                                     public ::testing::WithParamInterface<Refused_package>
{
};

TEST_P(Package_installation_refused, fails_and_changes_nothing)
{
    const std::string database = update.database_bytes();
    const std::string nation_codes = nations();
    const fs::path package = write_package(GetParam().file_name, GetParam().archive);
    EXPECT_ANY_THROW(install(package));
    EXPECT_EQ(update.database_bytes(), database);
    EXPECT_EQ(nations(), nation_codes);
}

const char insert_nation[] =
    "<C><Sql Query=\"INSERT INTO Nation (code, name) VALUES ('SWE', 'Sweden')\"/></C>";

const Refused_package refused_packages[] = {
    {"command_file_in_a_subfolder", "data.zip", Zip_builder().file("sub/data.xml", insert_nation)},
    {"no_command_file", "data.zip", Zip_builder().file("other.xml", insert_nation)},
    {"empty_stem", ".zip", Zip_builder().file(".xml", insert_nation)},
    {"dot_stem", "..zip", Zip_builder().file("..xml", insert_nation)},
    {"dot_dot_stem", "...zip", Zip_builder().file("...xml", insert_nation)},
    {"malformed_command_file", "data.zip", Zip_builder().file("data.xml", "<C><Sql Query=\"x\"></C>")},
    {"command_file_without_root", "data.zip", Zip_builder().file("data.xml", "<?xml version=\"1.0\"?>")},
    {"hostile_entry_beside_the_commands", "data.zip",
     Zip_builder().file("data.xml", insert_nation).file("../escape.txt", "x")},
};

INSTANTIATE_TEST_SUITE_P(Cases, Package_installation_refused, ::testing::ValuesIn(refused_packages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Package_installation, a_missing_or_unreadable_package_fails)
{
    EXPECT_THROW(install(work() / "missing.zip"), Update::Update_error);
    update.program.folder.write("work/text.zip", "not an archive");
    EXPECT_THROW(install(work() / "text.zip"), Update::Update_error);
}

TEST_F(Package_installation, a_refused_command_stops_the_package_after_what_came_before)
{
    const std::string commands_before = "<AddTranslation Filename=\"Place_name_ru.xml\" Source=\"Oslo\" "
                                        "Translation=\"Осло\"/><Sql Query=\"INSERT INTO Nation (code, name) "
                                        "VALUES ('SWE', 'Sweden')\"/>";
    const char* refused_commands[] = {
        "<AddNation IsoCode3=\"SW\" IbuCode3=\"SWE\"/>",
        "<AddNation IsoCode3=\"SWE\" IbuCode3=\"../\"/>",
        "<AddNation IsoCode3=\"SWÉ\" IbuCode3=\"SWE\"/>",
        "<AddTranslation Filename=\"../Options.xml\" Source=\"a\" Translation=\"b\"/>",
        "<AddTranslation Filename=\"\" Source=\"a\" Translation=\"b\"/>",
        "<AddTranslation16 Filename=\"..\" Source=\"a\" Translation=\"b\"/>",
        "<AddTranslation Filename=\"sub\\Place_name_ru.xml\" Source=\"a\" Translation=\"b\"/>",
        "<AddAthleteNameTranslation Filename=\"c:Athlete_name_ru.xml\"/>",
        "<AddAthleteNameTranslation16 Filename=\"/etc/passwd\"/>",
    };
    int package = 0;
    for (const char* refused : refused_commands)
    {
        fs::remove(update.localization_dir() / "Place_name_ru.xml");
        update.program.folder.write("home/Brenvik/Localization/Place_name_ru.xml", "<Table/>");
        const fs::path path =
            write_commands("p" + std::to_string(++package) + ".zip", commands_before + refused);
        EXPECT_THROW(install(path), Update::Update_error) << refused;
        EXPECT_NE(localization("Place_name_ru.xml").find("Осло"), std::string::npos) << refused;
        EXPECT_EQ(update.query("SELECT count(*) FROM Nation"), 1) << refused;
    }
    EXPECT_EQ(nations().find("SWE"), std::string::npos);
}

TEST_F(Package_installation, package_sql_cannot_reach_beyond_the_database)
{
    const std::string database = update.database_bytes();
    const fs::path other = update.program.root() / "other.db";
    const std::string statements[] = {
        "ATTACH DATABASE '" + other.string() + "' AS other",
        "DETACH DATABASE main",
        "PRAGMA user_version = 9",
        "PRAGMA journal_mode = OFF",
        "SELECT load_extension('libm.so.6')",
        "SELECT LOAD_EXTENSION('libm.so.6')",
    };
    int package = 0;
    for (const std::string& statement : statements)
    {
        const fs::path path = write_commands(
            "sql" + std::to_string(++package) + ".zip",
            "<Sql Query=\"INSERT INTO Nation (code, name) VALUES ('SWE', 'Sweden')\"/><Sql Query=\"" +
                statement + "\"/>");
        EXPECT_THROW(install(path), Kovra::SQLite::Error) << statement;
    }
    EXPECT_FALSE(fs::exists(other));
    EXPECT_EQ(update.database_bytes(), database);
    EXPECT_EQ(update.query("PRAGMA user_version"), 0);
}

} // namespace
