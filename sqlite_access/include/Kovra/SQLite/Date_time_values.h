#pragma once

#include <Kovra/SQLite/export.h>

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <boost/date_time/posix_time/posix_time_types.hpp>

struct sqlite3_stmt;

namespace Kovra::SQLite
{

// Dates, date-times and durations live in INTEGER columns:
// - a date is its Julian Day Number (2000-01-01 is 2451545); minus infinity is 0,
//   not-a-date 4294967294, plus infinity 4294967295;
// - a date-time is the day number times 86,400,000,000 plus the microseconds since
//   midnight (2000-01-01 12:00:00 is 211813531200000000); not-a-date-time is
//   9223372036854775806, plus infinity 9223372036854775807, minus infinity the lowest value;
// - a duration is its signed count of microseconds (-1.5 s is -1500000), with the same
//   three special values as a date-time.
// A stored value outside the dates Boost can hold (years 1400 to 9999) decodes as
// not-a-date / not-a-date-time. Encoding never fails.
KOVRA_SQLITE_API long long encode_date(const boost::gregorian::date& value);
KOVRA_SQLITE_API boost::gregorian::date decode_date(long long stored);
KOVRA_SQLITE_API long long encode_date_time(const boost::posix_time::ptime& value);
KOVRA_SQLITE_API boost::posix_time::ptime decode_date_time(long long stored);
KOVRA_SQLITE_API long long encode_duration(const boost::posix_time::time_duration& value);
KOVRA_SQLITE_API boost::posix_time::time_duration decode_duration(long long stored);

// Readers and binders of the stored forms above; same contracts as in Values.h.
// A NULL column reads as 0: the date minus infinity, the date-time of day 0 (before the
// Boost range, so not-a-date-time), the zero duration.
KOVRA_SQLITE_API bool get_value(sqlite3_stmt* handle, int column, boost::gregorian::date* value);
KOVRA_SQLITE_API bool get_value(sqlite3_stmt* handle, int column, boost::posix_time::ptime* value);
KOVRA_SQLITE_API bool get_value(sqlite3_stmt* handle, int column, boost::posix_time::time_duration* value);
KOVRA_SQLITE_API bool set_value(sqlite3_stmt* handle, int index, const boost::gregorian::date& value);
KOVRA_SQLITE_API bool set_value(sqlite3_stmt* handle, int index, const boost::posix_time::ptime& value);
KOVRA_SQLITE_API bool set_value(sqlite3_stmt* handle, int index,
                                const boost::posix_time::time_duration& value);

} // namespace Kovra::SQLite
