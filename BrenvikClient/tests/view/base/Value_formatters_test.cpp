/*
 * Pins down the text and sort-key formatting used by the view: race times, gaps, ranks, shooting
 * misses, numbers, seasons, dates, and the winner time of a race. Race times go through a
 * parameterised table, with one generated test per microsecond count; the other formatters get
 * direct checks. Throughout, a missing or special value gives an empty QString, and tenths of a
 * second are cut off, not rounded. Local helpers build durations from microseconds or seconds, and
 * build result rows for Race_details.
 */
#include "View/Base/Value_formatters.h"

#include <Brenvik/Testing/Optional_printer.h>
#include <BrenvikLib/Ids.h>
#include <BrenvikLib/Race_details.h>
#include <BrenvikLib/Season_records.h>

#include <boost/date_time/posix_time/posix_time_io.hpp>

#include <gtest/gtest.h>

#include <limits>

namespace
{
using boost::posix_time::time_duration;
using Duration = boost::optional<time_duration>;

// Wraps the boost constructor so that table entries can be written as plain 64-bit microsecond
// counts.
time_duration microseconds(long long count)
{
    return boost::posix_time::microseconds(count);
}

time_duration seconds(double value)
{
    // Adding 0.5 before the cast rounds a non-negative value to the nearest microsecond, so
    // seconds(61.25) is exactly 61250000.
    return microseconds(static_cast<long long>(value * 1000000.0 + 0.5));
}
} // namespace

struct Race_time_case
{
    long long microseconds;
    const char* expected;
};

// Lets gtest print a failing case as its microsecond count instead of as raw bytes.
void PrintTo(const Race_time_case& c, std::ostream* out)
{
    *out << c.microseconds << " us";
}

class Format_race_time : public ::testing::TestWithParam<Race_time_case>
{
};

TEST_P(Format_race_time, writes_leading_units_only_when_not_zero)
{
    EXPECT_EQ(format_race_time(microseconds(GetParam().microseconds)),
              QString::fromLatin1(GetParam().expected));
}

// Tenths are truncated: 5270000 us gives "5.2", and 59990000 gives "59.9" rather than rounding up
// to a minute. Minutes appear from 60 s and hours from 3600 s. Hours are not wrapped at 24, so 30
// h stays "30:00:00.0". A negative value keeps its sign even when it truncates to "-0.0".
INSTANTIATE_TEST_SUITE_P(
    Times, Format_race_time,
    ::testing::Values(Race_time_case{0, "0.0"}, Race_time_case{5270000, "5.2"}, Race_time_case{990000, "0.9"},
                      Race_time_case{59990000, "59.9"}, Race_time_case{60000000, "1:00.0"},
                      Race_time_case{(25 * 60 + 3) * 1000000LL + 400000, "25:03.4"},
                      Race_time_case{3600000000LL, "1:00:00.0"}, Race_time_case{3723450000LL, "1:02:03.4"},
                      Race_time_case{7199990000LL, "1:59:59.9"}, Race_time_case{36000000000LL, "10:00:00.0"},
                      Race_time_case{30 * 3600000000LL, "30:00:00.0"}, Race_time_case{-92400000, "-1:32.4"},
                      Race_time_case{-50000, "-0.0"}),
    [](const ::testing::TestParamInfo<Race_time_case>& info)
    {
        // Test names may not contain '-', so a minus becomes 'm': -92400000 gives us_m92400000.
        std::string name = "us_" + std::to_string(info.param.microseconds);
        for (char& c : name)
            if (c == '-')
                c = 'm';
        return name;
    });

TEST(Format_race_time, special_duration_gives_empty_text)
{
    EXPECT_EQ(format_race_time(time_duration(boost::date_time::not_a_date_time)), QString());
}

TEST(Format_time_gap, gaps_to_a_reference)
{
    const Duration reference = seconds(1500.0);
    EXPECT_EQ(format_time_gap(reference, reference), "0.0");
    // A positive gap gets a leading '+', so 92.4 s formats as "+1:32.4".
    EXPECT_EQ(format_time_gap(*reference + seconds(92.4), reference), "+1:32.4");
    EXPECT_EQ(format_time_gap(*reference - seconds(3.0), reference), "-3.0");
    // A gap needs both times; if either is missing the text is empty.
    EXPECT_EQ(format_time_gap(boost::none, reference), QString());
    EXPECT_EQ(format_time_gap(reference, boost::none), QString());
}

TEST(Format_stored_gap, plus_only_before_a_positive_gap)
{
    // Zero gets no sign; only positive gaps get '+'.
    EXPECT_EQ(format_stored_gap(seconds(0)), "0.0");
    EXPECT_EQ(format_stored_gap(seconds(32)), "+32.0");
    EXPECT_EQ(format_stored_gap(-seconds(32)), "-32.0");
    EXPECT_EQ(format_stored_gap(boost::none), QString());
}

TEST(Format_optional_time, missing_gives_empty_text)
{
    EXPECT_EQ(format_optional_time(boost::none), QString());
    // 61.25 s shows "1:01.2" because the hundredths are cut off.
    EXPECT_EQ(format_optional_time(seconds(61.25)), "1:01.2");
}

TEST(Format_rank, status_codes_and_numbers)
{
    // Only 1002 to 1005 are status codes; 1001 and 1006 print as plain numbers, and a missing rank
    // prints nothing.
    const std::pair<boost::optional<int>, const char*> cases[] = {
        {1, "1"},      {12, "12"},    {1001, "1001"}, {1002, "DSQ"},    {1003, "LAP"},
        {1004, "DNF"}, {1005, "DNS"}, {1006, "1006"}, {boost::none, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(format_rank(c.first), QString::fromLatin1(c.second)) << c.second;
}

TEST(Format_shooting_misses, count_and_extra_rounds)
{
    EXPECT_EQ(format_shooting_misses(2, 1), "2+1");
    EXPECT_EQ(format_shooting_misses(2, boost::none), "2");
    EXPECT_EQ(format_shooting_misses(boost::none, 1), QString());
    // Zero extra rounds still print as "+0". Only a missing extra count drops the suffix, and a
    // missing miss count empties the whole text.
    EXPECT_EQ(format_shooting_misses(0, 0), "0+0");
}

TEST(Format_numbers, percentages_and_integers)
{
    // The conversion truncates toward zero: 87.9 gives "87" and -0.5 gives "0".
    EXPECT_EQ(format_optional_double(87.9), "87");
    EXPECT_EQ(format_optional_double(100.0), "100");
    EXPECT_EQ(format_optional_double(-0.5), "0");
    EXPECT_EQ(format_optional_double(boost::none), QString());
    EXPECT_EQ(format_percent(87.5), "87.50");
    // Percentages keep two decimals, so a third of 100 shows "33.33".
    EXPECT_EQ(format_percent(100.0 / 3.0), "33.33");
    EXPECT_EQ(format_percent(boost::none), QString());
    EXPECT_EQ(format_optional_int(-7), "-7");
    EXPECT_EQ(format_optional_int(boost::none), QString());
}

TEST(Format_season, previous_year_and_season_year)
{
    // A season is named by the year it ends in, preceded by the year before.
    EXPECT_EQ(format_season(2014), "2013/2014");
    EXPECT_EQ(format_season(2000), "1999/2000");
}

TEST(Dates, qdate_and_formatting)
{
    const boost::gregorian::date day(2014, 1, 12);
    EXPECT_EQ(to_qdate(day), QDate(2014, 1, 12));
    EXPECT_TRUE(to_qdate(boost::gregorian::date(boost::date_time::not_a_date_time)).isNull());
    EXPECT_EQ(format_date(boost::none), QString());
    EXPECT_EQ(format_date(boost::gregorian::date(boost::date_time::not_a_date_time)), QString());
    const QString text = format_date(day);
    EXPECT_FALSE(text.isEmpty());
    // The date text follows the locale, so only the day number is checked.
    EXPECT_TRUE(text.contains(QLatin1String("12"))) << text.toStdString();
}

TEST(Time_sort_key, later_races_have_larger_keys_and_missing_sorts_last)
{
    using boost::posix_time::ptime;
    const ptime morning(boost::gregorian::date(2014, 1, 12), boost::posix_time::hours(10));
    const ptime afternoon(boost::gregorian::date(2014, 1, 12), boost::posix_time::hours(14));
    const ptime next_day(boost::gregorian::date(2014, 1, 13), boost::posix_time::hours(9));
    // The key is the date's day number times the microseconds in a day, plus the time of day in
    // microseconds; 10 hours adds 36000000000.
    EXPECT_EQ(time_sort_key(morning), 2456670LL * 86400000000LL + 36000000000LL);
    EXPECT_LT(time_sort_key(morning), time_sort_key(afternoon));
    EXPECT_LT(time_sort_key(afternoon), time_sort_key(next_day));
    // Missing and not_a_date_time both take the largest qint64, so they sort after every real time
    // in ascending order.
    EXPECT_EQ(time_sort_key(boost::none), std::numeric_limits<qint64>::max());
    EXPECT_EQ(time_sort_key(ptime(boost::date_time::not_a_date_time)), std::numeric_limits<qint64>::max());
}

TEST(Format_ranks, joins_ranks_and_statuses)
{
    Season_race race;
    EXPECT_EQ(format_ranks(race), QString());
    race.add_rank(3);
    EXPECT_EQ(format_ranks(race), "3");
    race.add_rank(BrenvikLib::Status_rank::dnf);
    race.add_rank(12);
    // Ranks and statuses are joined with ", " in the order they were added.
    EXPECT_EQ(format_ranks(race), "3, DNF, 12");
}

namespace
{
// Builds a result row of either kind with only the rank and finish time set, leaving the other
// fields default.
template <typename Row> Row row(boost::optional<int> rank, Duration finish)
{
    Row result;
    result.rank = rank;
    result.finish_time = finish;
    return result;
}
} // namespace

TEST(Get_winner_time, first_row_of_rank_one)
{
    Race_details individual;
    // An empty race has no winner.
    EXPECT_EQ(get_winner_time(individual), boost::none);
    // The rows are not in rank order. The first row whose rank is 1 wins, so 90 s is chosen over
    // the later 95 s, and the unranked 1 s row is ignored.
    individual.athletes = {row<Athlete_result>(2, seconds(100)), row<Athlete_result>(boost::none, seconds(1)),
                           row<Athlete_result>(1, seconds(90)), row<Athlete_result>(1, seconds(95))};
    EXPECT_EQ(get_winner_time(individual), seconds(90));
}

TEST(Get_winner_time, relay_takes_the_team_even_without_a_time)
{
    Race_details relay;
    relay.athletes = {row<Athlete_result>(1, seconds(90))};
    // Once teams are present only they count. The rank-one athlete's 90 s is ignored, and a
    // rank-one team with no time gives no winner time rather than a fallback.
    relay.teams = {row<Team_result>(2, seconds(100)), row<Team_result>(1, boost::none)};
    EXPECT_EQ(get_winner_time(relay), boost::none);
    relay.teams = {row<Team_result>(2, seconds(100))};
    EXPECT_EQ(get_winner_time(relay), boost::none);
    // Adding a rank-one team that has a time makes that team the winner.
    relay.teams.push_back(row<Team_result>(1, seconds(99)));
    EXPECT_EQ(get_winner_time(relay), seconds(99));
}
