#include "Database_writer.h"

namespace Brenvik
{
namespace Generator
{

namespace
{

namespace sql = Kovra::SQLite;

boost::posix_time::time_duration duration(int tenths)
{
    return boost::posix_time::milliseconds(static_cast<long long>(tenths) * 100);
}

boost::optional<boost::posix_time::time_duration> duration(const boost::optional<int>& tenths)
{
    if (!tenths)
        return boost::none;
    return duration(*tenths);
}

using sql::bind_value;

// Binds the values to parameters 1, 2, ... and runs the statement once.
template <class... Values> void insert(sql::Statement& statement, const Values&... values)
{
    sql::Step step(statement);
    int index = 0;
    (bind_value(statement, ++index, values), ...);
    while (step())
        ;
}

} // namespace

Database_writer::Database_writer(Kovra::SQLite::Database& db)
    : nation_(db, "INSERT INTO Nation (id, code, name) VALUES (?, ?, ?)"),
      place_(db, "INSERT INTO Place (id, name, nation_id) VALUES (?, ?, ?)"),
      athlete_(db,
               "INSERT INTO Athlete (id, ibu_id, given_name, family_name, gender_id, nation_id, birthdate, "
               "short_story) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
      team_(db, "INSERT INTO Team (id, name, nation_id) VALUES (?, ?, ?)"),
      event_(db, "INSERT INTO Event (id, ibu_id, date, name, season, level_id, place_id) VALUES (?, ?, ?, ?, "
                 "?, ?, ?)"),
      race_(db,
            "INSERT INTO Race (id, ibu_id, event_id, date_time, age_class_id, competition_id, distance_id, "
            "gender_id) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
      entry_(db,
             "INSERT INTO Race_athlete (id, race_id, athlete_id, nation_id, team_id, bib, start_time, rank, "
             "finish_time, points_hint) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
      loop_(db, "INSERT INTO Race_loop (id, race_athlete_id, number, loop_time, course_time, range_time, "
                "shooting_time, shooting_miss) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
      record_(
          db,
          "INSERT INTO Record (id, athlete_id, season, level_id, age_class_id, score_type_id, rank, points, "
          "races) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
      personal_data_(db, "INSERT INTO Personal_data (id, athlete_id, name, value) VALUES (?, ?, ?, ?)"),
      sport_data_(db, "INSERT INTO Sport_data (id, athlete_id, name, value) VALUES (?, ?, ?, ?)")
{
}

void Database_writer::add_nation(int id, const std::string& code, const std::string& name)
{
    insert(nation_, id, code, name);
}

void Database_writer::add_place(int id, const std::string& name, int nation_id)
{
    insert(place_, id, name, nation_id);
}

void Database_writer::add_athlete(const Athlete& athlete, const std::string& ibu_id,
                                  const std::string& given_name, const std::string& family_name,
                                  bool with_birthdate, const boost::optional<std::string>& short_story)
{
    const boost::optional<boost::gregorian::date> birthdate =
        with_birthdate ? boost::make_optional(athlete.birthdate) : boost::none;
    insert(athlete_, athlete.id, ibu_id, given_name, family_name, athlete.gender_id, athlete.nation + 1,
           birthdate, short_story);
}

int Database_writer::add_team(const std::string& name, int nation_id)
{
    const int id = next_team_id_++;
    insert(team_, id, name, nation_id);
    return id;
}

int Database_writer::add_event(const Event_plan& event, int place_id)
{
    const int id = next_event_id_++;
    insert(event_, id, event.ibu_id, event.date, event.name, event.season, event.level_id, place_id);
    return id;
}

int Database_writer::add_race(const Race_plan& race, int event_id, const std::string& ibu_id)
{
    const int id = next_race_id_++;
    insert(race_, id, ibu_id, event_id, race.date_time, race.age_class_id, race.competition_id,
           race.distance_id, race.gender_id);
    return id;
}

void Database_writer::add_entries(int race_id, const std::vector<Entry>& entries)
{
    for (const auto& entry : entries)
    {
        const long long id = next_entry_id_++;
        insert(entry_, id, race_id, entry.athlete->id, entry.nation + 1, entry.team_id, entry.bib,
               duration(entry.start_time), entry.rank, duration(entry.finish_time), entry.points_hint);
        for (const auto& loop : entry.loops)
            add_loop(static_cast<int>(id), loop);
    }
}

void Database_writer::add_loop(int entry_id, const Loop& loop)
{
    const long long id = next_loop_id_++;
    insert(loop_, id, entry_id, loop.number, duration(loop.loop_time), duration(loop.course_time),
           duration(loop.range_time), duration(loop.shooting_time), loop.misses);
}

void Database_writer::add_record(int athlete_id, int season, int level_id, int age_class_id,
                                 int score_type_id, int rank, int points, int races)
{
    insert(record_, next_record_id_++, athlete_id, season, level_id, age_class_id, score_type_id, rank,
           points, races);
}

void Database_writer::add_personal_data(int athlete_id, const std::string& name, const std::string& value)
{
    insert(personal_data_, next_personal_data_id_++, athlete_id, name, value);
}

void Database_writer::add_sport_data(int athlete_id, const std::string& name, const std::string& value)
{
    insert(sport_data_, next_sport_data_id_++, athlete_id, name, value);
}

} // namespace Generator
} // namespace Brenvik
