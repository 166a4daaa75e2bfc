#include "BrenvikLib/Row_readers.h"

#include "BrenvikLib/Qt_values.h"

#include <Kovra/SQLite/SQLite.h>

using Kovra::SQLite::read_value;
using Kovra::SQLite::Statement;

namespace
{

constexpr int race_column_count = 25;

void read_race_date_time(const Statement& statement, int column, boost::posix_time::ptime* out)
{
    boost::optional<boost::posix_time::ptime> date_time;
    read_value(statement, column, &date_time);
    *out = date_time.value_or(boost::posix_time::ptime(boost::posix_time::not_a_date_time));
}

} // namespace

bool read_optional_int(sqlite3_stmt* handle, int column, boost::optional<int>* out)
{
    return Kovra::SQLite::get_optional(handle, column, out);
}

bool read_optional_date(sqlite3_stmt* handle, int column, boost::optional<boost::gregorian::date>* out)
{
    return Kovra::SQLite::get_optional(handle, column, out);
}

bool read_optional_duration(sqlite3_stmt* handle, int column,
                            boost::optional<boost::posix_time::time_duration>* out)
{
    return Kovra::SQLite::get_optional(handle, column, out);
}

bool read_optional_string(sqlite3_stmt* handle, int column, boost::optional<std::string>* out)
{
    return Kovra::SQLite::get_optional(handle, column, out);
}

bool read_optional_qstring(sqlite3_stmt* handle, int column, boost::optional<QString>* out)
{
    return Kovra::SQLite::get_optional(handle, column, out);
}

void read_event_columns(const Statement& statement, int first_column, Event* event)
{
    read_value(statement, first_column, &event->id);
    read_value(statement, first_column + 1, &event->ibu_id);
    read_value(statement, first_column + 2, &event->date);
    read_value(statement, first_column + 3, &event->name);
    read_value(statement, first_column + 4, &event->season);
    read_value(statement, first_column + 5, &event->level.id);
    read_value(statement, first_column + 6, &event->level.name);
    read_value(statement, first_column + 7, &event->place.id);
    read_value(statement, first_column + 8, &event->place.name);
    read_value(statement, first_column + 9, &event->place.nation.id);
    read_value(statement, first_column + 10, &event->place.nation.code);
    read_value(statement, first_column + 11, &event->place.nation.name);
}

void read_race_row(const Statement& statement, Race* race)
{
    read_value(statement, 0, &race->id);
    read_value(statement, 1, &race->ibu_id);
    read_event_columns(statement, 2, &race->event);
    read_race_date_time(statement, 14, &race->date_time);
    read_value(statement, 15, &race->age_class.id);
    read_value(statement, 16, &race->age_class.code);
    read_value(statement, 17, &race->age_class.name);
    read_value(statement, 18, &race->competition.id);
    read_value(statement, 19, &race->competition.code);
    read_value(statement, 20, &race->competition.name);
    read_value(statement, 21, &race->distance.id);
    read_value(statement, 22, &race->distance.name);
    read_value(statement, 23, &race->gender.id);
    read_value(statement, 24, &race->gender.name);
}

int read_race_id(const Statement& statement)
{
    int id = 0;
    read_value(statement, 0, &id);
    return id;
}

void read_athlete_race_row(const Statement& statement, Race* race, boost::optional<int>* rank,
                           int* loop_number, boost::optional<int>* misses)
{
    read_race_row(statement, race);
    read_value(statement, race_column_count, rank);
    read_athlete_loop_columns(statement, loop_number, misses);
}

void read_athlete_loop_columns(const Statement& statement, int* loop_number, boost::optional<int>* misses)
{
    read_value(statement, race_column_count + 1, loop_number);
    read_value(statement, race_column_count + 2, misses);
}

void read_nation_race_row(const Statement& statement, Race* race, boost::optional<int>* rank)
{
    read_race_row(statement, race);
    read_value(statement, race_column_count, rank);
}

void read_record_row(const Statement& statement, Record* record)
{
    read_value(statement, 0, &record->season);
    read_value(statement, 1, &record->level_id);
    read_value(statement, 2, &record->age_class_id);
    read_value(statement, 3, &record->score_type_id);
    read_value(statement, 4, &record->rank);
    read_value(statement, 5, &record->points);
    read_value(statement, 6, &record->races);
}
