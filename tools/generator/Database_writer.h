#pragma once

#include "Model.h"

#include <Kovra/SQLite/SQLite.h>

#include <string>

namespace Brenvik
{
namespace Generator
{

// Inserts the generated rows through prepared statements, giving each row the next id of its table.
// Every call throws Kovra::SQLite::Error when SQLite refuses the row.
class Database_writer
{
public:
    explicit Database_writer(Kovra::SQLite::Database& db);

    void add_nation(int id, const std::string& code, const std::string& name);
    void add_place(int id, const std::string& name, int nation_id);
    void add_athlete(const Athlete& athlete, const std::string& ibu_id, const std::string& given_name,
                     const std::string& family_name, bool with_birthdate,
                     const boost::optional<std::string>& short_story);
    int add_team(const std::string& name, int nation_id);
    int add_event(const Event_plan& event, int place_id);
    int add_race(const Race_plan& race, int event_id, const std::string& ibu_id);
    // Writes the entries and their loops. A nation's id is its index in nations() plus one.
    void add_entries(int race_id, const std::vector<Entry>& entries);
    void add_record(int athlete_id, int season, int level_id, int age_class_id, int score_type_id, int rank,
                    int points, int races);
    void add_personal_data(int athlete_id, const std::string& name, const std::string& value);
    void add_sport_data(int athlete_id, const std::string& name, const std::string& value);

    long long entry_count() const { return next_entry_id_ - 1; }
    long long loop_count() const { return next_loop_id_ - 1; }
    int race_count() const { return next_race_id_ - 1; }

private:
    void add_loop(int entry_id, const Loop& loop);

    Kovra::SQLite::Statement nation_;
    Kovra::SQLite::Statement place_;
    Kovra::SQLite::Statement athlete_;
    Kovra::SQLite::Statement team_;
    Kovra::SQLite::Statement event_;
    Kovra::SQLite::Statement race_;
    Kovra::SQLite::Statement entry_;
    Kovra::SQLite::Statement loop_;
    Kovra::SQLite::Statement record_;
    Kovra::SQLite::Statement personal_data_;
    Kovra::SQLite::Statement sport_data_;
    int next_team_id_ = 1;
    int next_event_id_ = 1;
    int next_race_id_ = 1;
    long long next_entry_id_ = 1;
    long long next_loop_id_ = 1;
    int next_record_id_ = 1;
    int next_personal_data_id_ = 1;
    int next_sport_data_id_ = 1;
};

} // namespace Generator
} // namespace Brenvik
