#pragma once

// Readers of result rows and of nullable columns, shared by the race queries and the race details.

#include <BrenvikLib/Record_types.h>
#include <BrenvikLib/export.h>

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <boost/optional.hpp>

#include <QString>

#include <string>

struct sqlite3_stmt;

namespace Kovra::SQLite
{
class Statement;
}

// Nullable columns: the optional is made empty (even when it held a value) when the column is NULL,
// otherwise filled by the plain reader. They return false only when the plain reader does
// (it never does); the caller then calls Kovra::SQLite::throw_error.
[[nodiscard]] BRENVIKLIB_API bool read_optional_int(sqlite3_stmt* handle, int column,
                                                    boost::optional<int>* out);
[[nodiscard]] BRENVIKLIB_API bool read_optional_date(sqlite3_stmt* handle, int column,
                                                     boost::optional<boost::gregorian::date>* out);
[[nodiscard]] BRENVIKLIB_API bool
read_optional_duration(sqlite3_stmt* handle, int column,
                       boost::optional<boost::posix_time::time_duration>* out);
[[nodiscard]] BRENVIKLIB_API bool read_optional_string(sqlite3_stmt* handle, int column,
                                                       boost::optional<std::string>* out);
[[nodiscard]] BRENVIKLIB_API bool read_optional_qstring(sqlite3_stmt* handle, int column,
                                                        boost::optional<QString>* out);

// Row readers of a stepped statement. Every field they cover is overwritten, so one record may be
// reused for all rows. A failing reader throws Kovra::SQLite::Error of the statement's database.

// The 12 event columns from `first_column` on: Event.id, ibu_id, date, name, season, Level.id, Level.name,
// Place.id, Place.name and the place's Nation.id, code and name. event.age_classes is left as it is.
BRENVIKLIB_API void read_event_columns(const Kovra::SQLite::Statement& statement, int first_column,
                                       Event* event);

// The 25 race columns (see race_columns_sql), from column 0. event.age_classes is left as it is.
// A NULL Race.date_time gives not-a-date-time; a NULL Event.date reads as the stored day number 0.
BRENVIKLIB_API void read_race_row(const Kovra::SQLite::Statement& statement, Race* race);

// The race columns, then 25 the rank (nullable), 26 the loop number, 27 the misses (nullable).
BRENVIKLIB_API void read_athlete_race_row(const Kovra::SQLite::Statement& statement, Race* race,
                                          boost::optional<int>* rank, int* loop_number,
                                          boost::optional<int>* misses);

// Only column 26 the loop number and 27 the misses (nullable) of an athlete race row.
BRENVIKLIB_API void read_athlete_loop_columns(const Kovra::SQLite::Statement& statement, int* loop_number,
                                              boost::optional<int>* misses);

// Only column 0 of a race row, the race id.
BRENVIKLIB_API int read_race_id(const Kovra::SQLite::Statement& statement);

// The race columns, then 25 the rank (nullable).
BRENVIKLIB_API void read_nation_race_row(const Kovra::SQLite::Statement& statement, Race* race,
                                         boost::optional<int>* rank);

// Columns 0 to 6 as the seven fields of Record, in order.
BRENVIKLIB_API void read_record_row(const Kovra::SQLite::Statement& statement, Record* record);
