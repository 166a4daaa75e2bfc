#pragma once

#include <QDate>
#include <QString>
#include <QtGlobal>

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <boost/optional.hpp>

class Season_race;
struct Race_details;

// Texts of record values for table cells, tooltips and labels. A missing value always
// gives the empty text. Race times read H:MM:SS.t, M:SS.t or S.t (tenths truncated); a
// negative duration is written as "-" and its absolute value. The functions that write
// numbers through Kovra::String::to_str let its To_str_error pass.

// The same day as a QDate; a special date (not-a-date-time, infinities) gives a null QDate.
QDate to_qdate(const boost::gregorian::date& date);

// Sort key of a date and time on the stored scale (Julian Day Number x 86,400,000,000 plus
// microseconds since midnight); missing or not-a-date-time gives the largest qint64.
qint64 time_sort_key(const boost::optional<boost::posix_time::ptime>& date_time);

// The date in the system locale's short format; empty when missing or special.
QString format_date(const boost::optional<boost::gregorian::date>& date);

QString format_optional_int(const boost::optional<int>& value);

// "DSQ", "LAP", "DNF", "DNS" (translated, empty context) for the status codes 1002 to 1005;
// any other rank in decimal.
QString format_rank(const boost::optional<int>& rank);

// The ranks of a season race entry, each as format_rank gives it, joined by ", ".
QString format_ranks(const Season_race& season_race);

// "2+1": the count, then "+" and the extra rounds when they are present; empty when the
// count is missing.
QString format_shooting_misses(const boost::optional<int>& count, const boost::optional<int>& extra);

// A percentage truncated toward zero to a whole number ("87" for 87.9).
QString format_optional_double(const boost::optional<double>& value);

// A percentage with two decimals ("87.50").
QString format_percent(const boost::optional<double>& value);

// The season by the year it ends in: 2014 gives "2013/2014".
QString format_season(int season);

// The race time text; a special duration (not-a-date-time, infinities) gives the empty text.
QString format_race_time(const boost::posix_time::time_duration& time);

QString format_optional_time(const boost::optional<boost::posix_time::time_duration>& time);

// The time behind the reference: "+" when the time is later, then the race time of the
// difference; empty unless both are present.
QString format_time_gap(const boost::optional<boost::posix_time::time_duration>& time,
                        const boost::optional<boost::posix_time::time_duration>& reference);

// A gap stored as such: "+" before a positive gap, then its race time.
QString format_stored_gap(const boost::optional<boost::posix_time::time_duration>& gap);

// The winner's finish time (which may be missing): the first team row with rank 1 when the race
// has team rows (the athlete rows are then not searched), else the first athlete row with rank 1;
// missing when there is no such row.
boost::optional<boost::posix_time::time_duration> get_winner_time(const Race_details& details);
