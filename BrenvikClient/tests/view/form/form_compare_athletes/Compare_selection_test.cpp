/*
 * Tests the pure helpers behind the compare-selection dialog: the default date range, widening a
 * two-digit year in a date format, ordering two dates, and turning a participants-box value into a
 * mode. Each test walks a table of cases and tags any failure with its input.
 */
#include "View/Form/Form_select_athlete_compare/Compare_selection.h"

#include <gtest/gtest.h>

namespace
{

// A range runs from 1 November to 30 April of the next year. With seasons, the latest one decides,
// so 2014 (not the last listed, 2013) gives 2013-11-01 to 2014-04-30. Without seasons, today
// decides: any date up to 30 June 2027 falls in the winter ending in 2027, and 1 July 2027 moves
// on to 2027-11-01 to 2028-04-30.
TEST(Default_date_range, spans_the_latest_season_or_the_one_of_today)
{
    const struct
    {
        std::vector<int> seasons;
        QDate today;
        QDate from;
        QDate to;
    } cases[] = {
        {{2012, 2014, 2013}, QDate(2020, 1, 1), QDate(2013, 11, 1), QDate(2014, 4, 30)},
        {{}, QDate(2026, 12, 16), QDate(2026, 11, 1), QDate(2027, 4, 30)},
        {{}, QDate(2027, 3, 1), QDate(2026, 11, 1), QDate(2027, 4, 30)},
        {{}, QDate(2027, 6, 30), QDate(2026, 11, 1), QDate(2027, 4, 30)},
        {{}, QDate(2027, 7, 1), QDate(2027, 11, 1), QDate(2028, 4, 30)},
    };
    for (const auto& c : cases)
    {
        const auto range = default_date_range(c.seasons, c.today);
        EXPECT_EQ(range.first, c.from) << c.today.toString().toStdString();
        EXPECT_EQ(range.second, c.to) << c.today.toString().toStdString();
    }
}

// Only a two-digit "yy" grows to "yyyy". A format already holding "yyyy", and the empty format,
// come back unchanged.
TEST(With_full_year, writes_a_two_digit_year_in_full_and_keeps_the_rest)
{
    const struct
    {
        const char* format;
        const char* full;
    } cases[] = {
        {"M/d/yy", "M/d/yyyy"},     {"dd.MM.yy", "dd.MM.yyyy"}, {"dd/MM/yyyy", "dd/MM/yyyy"},
        {"yy-MM-dd", "yyyy-MM-dd"}, {"d MMM yy", "d MMM yyyy"}, {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(with_full_year(QString::fromLatin1(c.format)), QString::fromLatin1(c.full)) << c.format;
}

TEST(Ordered_dates, puts_the_earlier_first)
{
    const QDate early(2013, 11, 1);
    const QDate late(2014, 4, 30);
    EXPECT_EQ(ordered_dates(late, early), std::make_pair(early, late));
    EXPECT_EQ(ordered_dates(early, late), std::make_pair(early, late));
    EXPECT_EQ(ordered_dates(early, early), std::make_pair(early, early));
}

// Values -3 to -1 pass through as fixed modes. Values 0 and 1 are rows into athletes and give ids
// 17 and 42. The out-of-range row 2, a null variant and a non-numeric string all give -1.
TEST(Participants_mode, maps_rows_to_ids_and_invalid_items_to_any)
{
    std::vector<Person> athletes(2);
    athletes[0].id = 17;
    athletes[1].id = 42;
    const struct
    {
        QVariant value;
        int mode;
    } cases[] = {{-3, -3}, {-2, -2}, {-1, -1}, {0, 17}, {1, 42}, {2, -1}, {QVariant(), -1}, {"x", -1}};
    for (const auto& c : cases)
        EXPECT_EQ(participants_mode(c.value, athletes), c.mode) << c.value.toString().toStdString();
}

} // namespace
