/*
 * Stores Boost dates, date-times and durations as single 64-bit integers and reads them back.
 * Dates become Boost day numbers, date-times become microseconds counted from the start of day 0,
 * and durations become plain microseconds. Infinities and not-a-date values map to reserved
 * extremes, so ordinary values keep their order as integers, with minus infinity below them and
 * plus infinity above. The readers and binders go through the long long overloads, so a NULL
 * column reads as stored 0.
 */
#include <Kovra/SQLite/Date_time_values.h>

#include <Kovra/SQLite/Values.h>

#include <cstdint>
#include <limits>

namespace Kovra::SQLite
{

namespace
{

namespace greg = boost::gregorian;
namespace pt = boost::posix_time;

// These sentinels lie outside Boost's day numbers. Because minus infinity is 0, a stored 0,
// including a NULL column, reads as a date of minus infinity.
constexpr std::uint32_t day_minus_infinity = 0;
constexpr std::uint32_t day_not_a_date = 4294967294u;
constexpr std::uint32_t day_plus_infinity = 4294967295u;

// Ordinary date-times stay far below these sentinels: 9999-12-31 is about 4.6e17 microseconds from
// day 0, and the sentinels are about 9.2e18.
constexpr long long time_plus_infinity = std::numeric_limits<long long>::max();
constexpr long long time_not_a_date = time_plus_infinity - 1;
constexpr long long time_minus_infinity = std::numeric_limits<long long>::min();

constexpr long long microseconds_per_day = 86400000000LL;

// Day numbers of the dates Boost can hold: 1400-01-01 to 9999-12-31.
const std::uint32_t first_day = greg::date(greg::min_date_time).day_number();
// Stored day numbers outside these bounds read as not-a-date instead of reaching greg::date, which
// accepts only this range.
const std::uint32_t last_day = greg::date(greg::max_date_time).day_number();

bool in_range(long long day)
{
    return day >= first_day && day <= last_day;
}

// The special value of a date-time or duration, or none for an ordinary value.
template <typename T> bool encode_special(const T& value, long long* stored)
{
    if (value.is_pos_infinity())
        *stored = time_plus_infinity;
    else if (value.is_neg_infinity())
        *stored = time_minus_infinity;
    else if (value.is_not_a_date_time())
        *stored = time_not_a_date;
    else
        return false;
    return true;
}

template <typename T> bool decode_special(long long stored, T* value)
{
    if (stored == time_plus_infinity)
        *value = T(boost::date_time::pos_infin);
    else if (stored == time_minus_infinity)
        *value = T(boost::date_time::neg_infin);
    else if (stored == time_not_a_date)
        *value = T(boost::date_time::not_a_date_time);
    else
        return false;
    return true;
}

// Floor division, so that times before midnight of day 0 land on the day before.
long long floor_div(long long a, long long b)
{
    // The quotient is rounded toward minus infinity. Example: floor_div(-1, 86400000000) gives -1
    // where plain division gives 0.
    const long long q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

} // namespace

long long encode_date(const greg::date& value)
{
    if (value.is_neg_infinity())
        return day_minus_infinity;
    if (value.is_pos_infinity())
        return day_plus_infinity;
    if (value.is_not_a_date())
        return day_not_a_date;
    // Boost's day number is a Julian day count, so 2000-01-01 stores as 2451545.
    return static_cast<long long>(value.day_number());
}

greg::date decode_date(long long stored)
{
    // Only the low 32 bits are kept, so a stored -1 becomes 4294967295 and reads as plus infinity.
    const std::uint32_t day = static_cast<std::uint32_t>(stored);
    if (day == day_minus_infinity)
        return greg::date(greg::neg_infin);
    if (day == day_plus_infinity)
        return greg::date(greg::pos_infin);
    if (day == day_not_a_date || !in_range(day))
        return greg::date(greg::not_a_date_time);
    return greg::date(day);
}

long long encode_date_time(const pt::ptime& value)
{
    long long stored = 0;
    if (encode_special(value, &stored))
        return stored;
    // Example: 2000-01-01 12:00 stores as 2451545 * 86400000000 + 43200000000 =
    // 211813531200000000.
    return static_cast<long long>(value.date().day_number()) * microseconds_per_day +
           value.time_of_day().total_microseconds();
}

pt::ptime decode_date_time(long long stored)
{
    pt::ptime value;
    if (decode_special(stored, &value))
        return value;
    // Example: a stored 0 gives day 0, which lies outside first_day..last_day, so it reads as
    // not-a-date-time.
    const long long day = floor_div(stored, microseconds_per_day);
    if (!in_range(day))
        return pt::ptime(pt::not_a_date_time);
    // Because the division floors, this remainder always lies in [0, microseconds_per_day).
    const long long microseconds = stored - day * microseconds_per_day;
    return pt::ptime(greg::date(static_cast<std::uint32_t>(day)), pt::microseconds(microseconds));
}

long long encode_duration(const pt::time_duration& value)
{
    long long stored = 0;
    if (encode_special(value, &stored))
        return stored;
    return value.total_microseconds();
}

pt::time_duration decode_duration(long long stored)
{
    pt::time_duration value;
    if (decode_special(stored, &value))
        return value;
    return pt::microseconds(stored);
}

// A NULL column reads as minus infinity here, since 0 is that sentinel.
bool get_value(sqlite3_stmt* handle, int column, greg::date* value)
{
    long long stored = 0;
    get_value(handle, column, &stored);
    *value = decode_date(stored);
    return true;
}

bool get_value(sqlite3_stmt* handle, int column, pt::ptime* value)
{
    long long stored = 0;
    // A NULL column reads as not-a-date-time, since day 0 is outside Boost's range.
    get_value(handle, column, &stored);
    *value = decode_date_time(stored);
    return true;
}

bool get_value(sqlite3_stmt* handle, int column, pt::time_duration* value)
{
    long long stored = 0;
    // A NULL column reads as a zero duration.
    get_value(handle, column, &stored);
    *value = decode_duration(stored);
    return true;
}

// The outcome comes from the long long binder, so a false return leaves the error on the
// connection as usual.
bool set_value(sqlite3_stmt* handle, int index, const greg::date& value)
{
    return set_value(handle, index, encode_date(value));
}

bool set_value(sqlite3_stmt* handle, int index, const pt::ptime& value)
{
    return set_value(handle, index, encode_date_time(value));
}

bool set_value(sqlite3_stmt* handle, int index, const pt::time_duration& value)
{
    return set_value(handle, index, encode_duration(value));
}

} // namespace Kovra::SQLite
