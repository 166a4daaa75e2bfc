#include "Application/Data_source.h"

#include "Application/Database_version.h"

#include <BrenvikLib/Busy_timeout.h>
#include <BrenvikLib/Qt_values.h>
#include <BrenvikLib/Row_readers.h>
#include <Kovra/SQLite/SQLite.h>

namespace SQL = Kovra::SQLite;

std::vector<Person> all_athletes;

namespace
{

static_assert(Data_source::read_time_limit > BrenvikLib::busy_timeout, "a read includes waiting for a lock");

using SQL::read_value;

void read_nation_row(const SQL::Statement& statement, Nation* nation)
{
    read_value(statement, 0, &nation->id);
    read_value(statement, 1, &nation->code);
    read_value(statement, 2, &nation->name);
}

template <typename Record> void read_coded_row(const SQL::Statement& statement, Record* record)
{
    read_value(statement, 0, &record->id);
    read_value(statement, 1, &record->code);
    read_value(statement, 2, &record->name);
}

void read_place_row(const SQL::Statement& statement, Place* place)
{
    read_value(statement, 0, &place->id);
    read_value(statement, 1, &place->name);
    read_value(statement, 2, &place->nation.id);
    read_value(statement, 3, &place->nation.code);
    read_value(statement, 4, &place->nation.name);
}

void read_athlete_row(const SQL::Statement& statement, Person* person)
{
    read_value(statement, 0, &person->id);
    read_value(statement, 1, &person->ibu_id);
    read_value(statement, 2, &person->given_name);
    read_value(statement, 3, &person->family_name);
    read_value(statement, 4, &person->gender.id);
    read_value(statement, 5, &person->gender.name);
    read_value(statement, 6, &person->nation.id);
    read_value(statement, 7, &person->nation.code);
    read_value(statement, 8, &person->nation.name);
    read_value(statement, 9, &person->birthdate);
    read_value(statement, 10, &person->short_story);
}

// Runs the text and appends one record per row, read by read_row into one reused record.
template <typename Record, typename Reader>
void append_rows(SQL::Database& database, const std::string& sql, std::vector<Record>* records,
                 Reader read_row)
{
    SQL::Statement statement(database, sql);
    SQL::Step step(statement);
    Record record{};
    while (step())
    {
        read_row(statement, &record);
        records->push_back(record);
    }
}

void append_name_value_rows(SQL::Statement& statement, int athlete_id,
                            std::vector<std::pair<std::string, std::string>>* rows)
{
    statement.reset();
    SQL::bind_value(statement, 1, athlete_id);
    std::pair<std::string, std::string> row;
    while (statement.step())
    {
        read_value(statement, 0, &row.first);
        read_value(statement, 1, &row.second);
        rows->push_back(row);
    }
}

} // namespace

Data_source::Data_source(const boost::filesystem::path& database_path)
    : owned_database(std::make_unique<SQL::Database>(database_path)), database(*owned_database)
{
    SQL::harden_connection(database);
    database.set_busy_timeout(BrenvikLib::busy_timeout);
    database.set_statement_time_limit(read_time_limit);
}

Data_source::~Data_source() = default;

long long Data_source::get_database_version()
{
    const std::optional<Stored_version> version = read_stored_version(database);
    if (!version)
        return 0;
    if (!version->value)
        throw Database_version_error(version->shown);
    return *version->value;
}

void Data_source::get_athlete_nations(std::vector<Nation>* nations)
{
    append_rows(database,
                "SELECT DISTINCT Nation.id, Nation.code, Nation.name FROM Athlete "
                "JOIN Nation ON Athlete.nation_id = Nation.id",
                nations, &read_nation_row);
}

void Data_source::get_team_nations(std::vector<Nation>* nations)
{
    append_rows(database,
                "SELECT DISTINCT Nation.id, Nation.code, Nation.name FROM Team "
                "JOIN Nation ON Team.nation_id = Nation.id",
                nations, &read_nation_row);
}

void Data_source::get_age_classes(std::vector<Age_class>* age_classes)
{
    append_rows(database,
                "SELECT Age_class.id, Age_class.code, Age_class.name FROM Age_class ORDER BY Age_class.id",
                age_classes, &read_coded_row<Age_class>);
}

void Data_source::get_competitions(std::vector<Competition>* competitions)
{
    append_rows(database,
                "SELECT Competition.id, Competition.code, Competition.name FROM Competition "
                "ORDER BY Competition.id",
                competitions, &read_coded_row<Competition>);
}

void Data_source::get_score_types(std::vector<Score_type>* score_types)
{
    append_rows(
        database,
        "SELECT Score_type.id, Score_type.code, Score_type.name FROM Score_type ORDER BY Score_type.id",
        score_types, &read_coded_row<Score_type>);
}

void Data_source::get_levels(std::vector<Level>* levels)
{
    append_rows(database, "SELECT Level.id, Level.name FROM Level ORDER BY Level.id", levels,
                [](const SQL::Statement& statement, Level* level)
                {
                    read_value(statement, 0, &level->id);
                    read_value(statement, 1, &level->name);
                });
}

void Data_source::get_places(std::vector<Place>* places)
{
    append_rows(database,
                "SELECT Place.id, Place.name, Place.nation_id, Nation.code, Nation.name FROM Place "
                "JOIN Nation ON Place.nation_id = Nation.id",
                places, &read_place_row);
}

void Data_source::get_seasons(std::vector<int>* seasons)
{
    append_rows(database, "SELECT DISTINCT Event.season FROM Event", seasons,
                [](const SQL::Statement& statement, int* season) { read_value(statement, 0, season); });
}

void Data_source::get_events(std::vector<Event>* events)
{
    SQL::Statement statement(
        database,
        "SELECT DISTINCT Event.id, Event.ibu_id, Event.date, Event.name, Event.season, Level.id, Level.name, "
        "Place.id, Place.name, Nation.id, Nation.code, Nation.name, Age_class.id, Age_class.code, "
        "Age_class.name FROM Event JOIN Level ON Event.level_id = Level.id "
        "JOIN Place ON Event.place_id = Place.id JOIN Nation ON Place.nation_id = Nation.id "
        "LEFT JOIN Race ON Event.id = Race.event_id LEFT JOIN Age_class ON Race.age_class_id = Age_class.id "
        "ORDER BY Event.id, Age_class.id");
    SQL::Step step(statement);
    Event event;
    boost::optional<int> age_class_id;
    boost::optional<std::string> age_class_code;
    boost::optional<std::string> age_class_name;
    int previous_id = -1;
    while (step())
    {
        read_event_columns(statement, 0, &event);
        read_value(statement, 12, &age_class_id);
        read_value(statement, 13, &age_class_code);
        read_value(statement, 14, &age_class_name);
        if (event.id != previous_id)
        {
            previous_id = event.id;
            events->push_back(event);
        }
        if (age_class_id)
            events->back().age_classes.push_back(
                Age_class{*age_class_id, age_class_code.value_or(""), age_class_name.value_or("")});
    }
}

void Data_source::load_athletes()
{
    append_rows(
        database,
        "SELECT Athlete.id, Athlete.ibu_id, Athlete.given_name, Athlete.family_name, Athlete.gender_id, "
        "Gender.name, Athlete.nation_id, Nation.code, Nation.name, Athlete.birthdate, Athlete.short_story "
        "FROM Athlete JOIN Gender ON Athlete.gender_id = Gender.id "
        "JOIN Nation ON Athlete.nation_id = Nation.id",
        &all_athletes, &read_athlete_row);
}

void Data_source::get_athlete_data(int athlete_id, Athlete_data* data)
{
    SQL::Statement personal(database,
                            "SELECT Personal_data.name, Personal_data.value FROM Personal_data "
                            "WHERE Personal_data.athlete_id = :athlete_id ORDER BY Personal_data.id");
    SQL::Statement sport(database, "SELECT Sport_data.name, Sport_data.value FROM Sport_data "
                                   "WHERE Sport_data.athlete_id = :athlete_id ORDER BY Sport_data.id");
    append_name_value_rows(personal, athlete_id, &data->personal_data);
    append_name_value_rows(sport, athlete_id, &data->sport_data);
}

void Data_source::execute_in_transaction(const std::vector<std::string>& sql_texts)
{
    SQL::run_in_transaction(database, sql_texts);
}

void Data_source::execute_in_transaction(const std::vector<std::string>& sql_texts,
                                         const SQL::Outside_sql_rules& rules)
{
    SQL::run_in_transaction(database, sql_texts, rules);
}
