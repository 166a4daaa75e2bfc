#include "BrenvikLib/Row_readers.h"

#include "BrenvikLib/Qt_values.h"

#include <Kovra/SQLite/SQLite.h>

using Kovra::SQLite::get_value;
using Kovra::SQLite::Statement;

namespace
{

template <typename T> bool read_optional(sqlite3_stmt* handle, int column, boost::optional<T>* out)
{
    if (Kovra::SQLite::sqlite3_column_type_wrapper(handle, column) == Kovra::SQLite::SQLITE_NULL_WRAPPER)
    {
        out->reset();
        return true;
    }
    T value{};
    if (!get_value(handle, column, &value))
        return false;
    *out = std::move(value);
    return true;
}

// Reads one column with the reader of T; a failing reader throws the database's error.
template <typename T> void read(const Statement& statement, int column, T* out)
{
    if (!get_value(statement.handle, column, out))
        Kovra::SQLite::throw_error(*statement.database);
}

template <typename T> void read_nullable(const Statement& statement, int column, boost::optional<T>* out)
{
    if (!read_optional(statement.handle, column, out))
        Kovra::SQLite::throw_error(*statement.database);
}

constexpr int race_column_count = 25;

void read_race_date_time(const Statement& statement, int column, boost::posix_time::ptime* out)
{
    if (Kovra::SQLite::sqlite3_column_type_wrapper(statement.handle, column) ==
        Kovra::SQLite::SQLITE_NULL_WRAPPER)
        *out = boost::posix_time::ptime(boost::posix_time::not_a_date_time);
    else
        read(statement, column, out);
}

void read_event_columns(const Statement& statement, Event* event)
{
    read(statement, 2, &event->id);
    read(statement, 3, &event->ibu_id);
    read(statement, 4, &event->date);
    read(statement, 5, &event->name);
    read(statement, 6, &event->season);
    read(statement, 7, &event->level.id);
    read(statement, 8, &event->level.name);
    read(statement, 9, &event->place.id);
    read(statement, 10, &event->place.name);
    read(statement, 11, &event->place.nation.id);
    read(statement, 12, &event->place.nation.code);
    read(statement, 13, &event->place.nation.name);
}

} // namespace

bool read_optional_int(sqlite3_stmt* handle, int column, boost::optional<int>* out)
{
    return read_optional(handle, column, out);
}

bool read_optional_date(sqlite3_stmt* handle, int column, boost::optional<boost::gregorian::date>* out)
{
    return read_optional(handle, column, out);
}

bool read_optional_duration(sqlite3_stmt* handle, int column,
                            boost::optional<boost::posix_time::time_duration>* out)
{
    return read_optional(handle, column, out);
}

bool read_optional_string(sqlite3_stmt* handle, int column, boost::optional<std::string>* out)
{
    return read_optional(handle, column, out);
}

bool read_optional_qstring(sqlite3_stmt* handle, int column, boost::optional<QString>* out)
{
    return read_optional(handle, column, out);
}

void read_race_row(const Statement& statement, Race* race)
{
    read(statement, 0, &race->id);
    read(statement, 1, &race->ibu_id);
    read_event_columns(statement, &race->event);
    read_race_date_time(statement, 14, &race->date_time);
    read(statement, 15, &race->age_class.id);
    read(statement, 16, &race->age_class.code);
    read(statement, 17, &race->age_class.name);
    read(statement, 18, &race->competition.id);
    read(statement, 19, &race->competition.code);
    read(statement, 20, &race->competition.name);
    read(statement, 21, &race->distance.id);
    read(statement, 22, &race->distance.name);
    read(statement, 23, &race->gender.id);
    read(statement, 24, &race->gender.name);
}

int read_race_id(const Statement& statement)
{
    int id = 0;
    read(statement, 0, &id);
    return id;
}

void read_athlete_race_row(const Statement& statement, Race* race, boost::optional<int>* rank,
                           int* loop_number, boost::optional<int>* misses)
{
    read_race_row(statement, race);
    read_nullable(statement, race_column_count, rank);
    read_athlete_loop_columns(statement, loop_number, misses);
}

void read_athlete_loop_columns(const Statement& statement, int* loop_number, boost::optional<int>* misses)
{
    read(statement, race_column_count + 1, loop_number);
    read_nullable(statement, race_column_count + 2, misses);
}

void read_nation_race_row(const Statement& statement, Race* race, boost::optional<int>* rank)
{
    read_race_row(statement, race);
    read_nullable(statement, race_column_count, rank);
}

void read_record_row(const Statement& statement, Record* record)
{
    read(statement, 0, &record->season);
    read(statement, 1, &record->level_id);
    read(statement, 2, &record->age_class_id);
    read(statement, 3, &record->score_type_id);
    read(statement, 4, &record->rank);
    read(statement, 5, &record->points);
    read(statement, 6, &record->races);
}
