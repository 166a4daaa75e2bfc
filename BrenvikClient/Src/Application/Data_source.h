#pragma once

#include "Application/Athlete_data.h"

#include <BrenvikLib/Record_types.h>

#include <boost/filesystem/path.hpp>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace Kovra::SQLite
{
class Database;
struct Outside_sql_rules;
} // namespace Kovra::SQLite

// Every athlete of the database, filled by Data_source::load_athletes on first use by the
// athlete selection and emptied when that selection discards its model. GUI thread only.
extern std::vector<Person> all_athletes;

// The open results database and the program's own queries on it.
// Every query appends to the caller's list without clearing it, and lets
// Kovra::SQLite::Error pass when a statement fails (rows appended before stay).
class Data_source
{
public:
    // How long one statement that the program runs on the connection may take before it stops
    // with Kovra::SQLite::Time_limit_error: no sound read comes near it (the heaviest page on the
    // full-size database reads in well under a second), and a database that holds an endless view
    // in place of a table still gives the window back with an error.
    static constexpr std::chrono::seconds read_time_limit{25};

    // Opens the database file, creating it when missing (its folder must exist).
    // The connection is hardened (Kovra::SQLite::harden_connection), so that the SQL of an
    // update reaches no other file and cannot write the schema directly, a statement waits up
    // to BrenvikLib::busy_timeout for a lock that another connection holds, and a statement stops
    // at read_time_limit (Kovra::SQLite::Database::set_statement_time_limit; SQL run under a
    // progress guard, as an update's is, is bounded by that guard instead). Throws
    // Kovra::SQLite::Error when the file cannot be opened.
    explicit Data_source(const boost::filesystem::path& database_path);
    ~Data_source();
    Data_source(const Data_source&) = delete;
    Data_source& operator=(const Data_source&) = delete;

    // The version of the Master row with id 1, read whole; 0 when there is no such row. Throws
    // Database_version_error when it is no whole number from 0 to 9223372036854775807 (text, a real
    // number, NULL, negative).
    long long get_database_version();

    void get_athlete_nations(std::vector<Nation>* nations);
    void get_team_nations(std::vector<Nation>* nations);
    // Ordered by id.
    void get_age_classes(std::vector<Age_class>* age_classes);
    void get_competitions(std::vector<Competition>* competitions);
    void get_score_types(std::vector<Score_type>* score_types);
    void get_levels(std::vector<Level>* levels);
    void get_places(std::vector<Place>* places);
    // Each season once, in no defined order.
    void get_seasons(std::vector<int>* seasons);
    // One event per id, ascending, each with the distinct age classes of its races, ascending.
    void get_events(std::vector<Event>* events);
    // Appends every athlete to all_athletes.
    void load_athletes();
    // Appends the athlete's personal and sport data rows, each in ascending row id.
    void get_athlete_data(int athlete_id, Athlete_data* data);
    // Runs each text, every statement of it in order, in one transaction: either all are applied
    // and committed, or the first failure rolls everything back and leaves as Kovra::SQLite::Error.
    // The texts cannot end the transaction: a statement that begins, ends or marks one (BEGIN,
    // COMMIT, END, ROLLBACK, SAVEPOINT, RELEASE) fails with code 23 (not authorized), and so
    // does, with code 1, a text after which the connection is no longer in the transaction.
    void execute_in_transaction(const std::vector<std::string>& sql_texts);
    // The same under the rules (Kovra::SQLite::run_in_transaction): they may refuse actions, bound
    // the connection's limits and stop the texts (Error 9), for the texts only.
    void execute_in_transaction(const std::vector<std::string>& sql_texts,
                                const Kovra::SQLite::Outside_sql_rules& rules);

    // Owned. Shutdown resets it first, which closes the connection; the Data_source goes next.
    std::unique_ptr<Kovra::SQLite::Database> owned_database;
    // The same object; the statistics library's queries run on it.
    Kovra::SQLite::Database& database;
};
