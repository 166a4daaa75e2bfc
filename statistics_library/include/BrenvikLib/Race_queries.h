#pragma once

// The race-list queries and the athlete records query. Each appends to the caller's lists and adds to
// the caller's statistics without clearing them first (the athlete and nation queries replace
// statistics->ranks with their own per-race ranks). Every database failure leaves as
// Kovra::SQLite::Error; what was appended before it stays.
// The *_sql functions build the query texts on their own, without a database.

#include <BrenvikLib/Record_types.h>
#include <BrenvikLib/Statistics_records.h>
#include <BrenvikLib/export.h>

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <boost/optional.hpp>

#include <string>
#include <utility>
#include <vector>

namespace Kovra::SQLite
{
class Database;
}

// compare_mode of get_compare_races_impl; any value not listed is the id of one athlete.
enum Compare_mode : int
{
    compare_mode_no_condition = -3, // no condition on the athletes
    compare_mode_all = -2,          // races in which every athlete started
    compare_mode_any = -1,          // races in which at least one of them started
};

// First and last day of a comparison period, both included.
using Date_period = std::pair<boost::gregorian::date, boost::gregorian::date>;

// The races of an athlete, ordered by race id, with one rank per race in statistics->ranks, rank
// counts and the shots of every loop whose misses are known. A race without loop rows of the athlete
// is not listed.
BRENVIKLIB_API void get_athlete_races_impl(Kovra::SQLite::Database& db, int athlete_id,
                                           const Race_filter& filter, std::vector<Race>* races,
                                           Races_statistics* statistics);

// The relay races of a nation's teams: one row per distinct (race, rank), so a race in which two
// teams of the nation finished at different ranks is listed twice. Ranks as for the athlete.
BRENVIKLIB_API void get_nation_races_impl(Kovra::SQLite::Database& db, int nation_id,
                                          const Race_filter& filter, std::vector<Race>* races,
                                          Races_statistics* statistics);

// The races of an event; only the filter's age classes, competitions and genders apply.
BRENVIKLIB_API void get_event_races_impl(Kovra::SQLite::Database& db, int event_id, const Race_filter& filter,
                                         std::vector<Race>* races, Races_statistics* statistics);

// The races the filter selects; a default filter selects every race.
BRENVIKLIB_API void get_custom_races_impl(Kovra::SQLite::Database& db, const Race_filter& filter,
                                          std::vector<Race>* races, Races_statistics* statistics);

// The races of a comparison of athletes (compare_mode above). With a period, the filter's seasons are
// replaced by the years of the period and the next one, and only races starting within the period
// (both days included) are listed; a race without a start date is then left out. In mode -2 an athlete
// given twice counts once. A period with a special (not-a-date or infinite) end throws std::invalid_argument.
BRENVIKLIB_API void get_compare_races_impl(Kovra::SQLite::Database& db, const std::vector<Person>& athletes,
                                           const Race_filter& filter,
                                           const boost::optional<Date_period>& period, int compare_mode,
                                           std::vector<Race>* races, Races_statistics* statistics);

// The season records of an athlete, in the database's order.
BRENVIKLIB_API void get_athlete_records_impl(Kovra::SQLite::Database& db, int athlete_id,
                                             std::vector<Record>* records);

// Query texts.
// The 25 race columns, joined by ", " (no leading or trailing blank).
BRENVIKLIB_API std::string race_columns_sql();
// "FROM Race JOIN Event ... JOIN Gender ON Race.gender_id = Gender.id" (no leading blank).
BRENVIKLIB_API std::string race_joins_sql();
BRENVIKLIB_API std::string athlete_races_sql(int athlete_id, const Race_filter& filter);
BRENVIKLIB_API std::string nation_races_sql(int nation_id, const Race_filter& filter);
BRENVIKLIB_API std::string event_races_sql(int event_id, const Race_filter& filter);
BRENVIKLIB_API std::string custom_races_sql(const Race_filter& filter);
BRENVIKLIB_API std::string compare_races_sql(const std::vector<Person>& athletes, const Race_filter& filter,
                                             const boost::optional<Date_period>& period, int compare_mode);
// Has the one parameter :athlete_id.
BRENVIKLIB_API std::string athlete_records_sql();

// The filter of a comparison: a copy whose seasons, with a period, are every year from the first
// date's to the last date's plus one (none when the period is reversed). Throws std::invalid_argument
// for a period with a special end.
BRENVIKLIB_API Race_filter compare_filter(const Race_filter& filter,
                                          const boost::optional<Date_period>& period);
