/*
 * Checks athlete_age, which gives whole years and the days since the last birthday, or no age when
 * the birth date is after the given day; and age_text, which writes an age out or gives an empty
 * text.
 */
#include "View/Form/Form_athlete_details/Athlete_age.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using boost::gregorian::date;

struct Age_case
{
    const char* name;
    date birthdate;
    date today;
    int years; // -1: no age
    int days;
};

class Age : public ::testing::TestWithParam<Age_case>
{
};

// A 29 February birthday falls on 28 February in common years. So 1 March 2014 is one day after
// it, and 28 February 2016 is 365 days after 28 February 2015. Days are counted over the birth
// year's months: 31 January to 30 March gives 59, with February 2000 having 29 days.
const Age_case age_cases[] = {
    {"the_day_before_a_birthday", date(1990, 3, 10), date(2014, 3, 9), 23, 364},
    {"on_the_birthday", date(1990, 3, 10), date(2014, 3, 10), 24, 0},
    {"born_on_the_day", date(2014, 3, 10), date(2014, 3, 10), 0, 0},
    {"29_february_seen_on_1_march", date(1992, 2, 29), date(2014, 3, 1), 22, 1},
    {"29_february_seen_on_28_february_of_a_common_year", date(1992, 2, 29), date(2014, 2, 28), 22, 0},
    {"29_february_seen_on_28_february_of_a_leap_year", date(1992, 2, 29), date(2016, 2, 28), 23, 365},
    {"days_counted_in_the_months_of_the_birth_year", date(2000, 1, 31), date(2014, 3, 30), 14, 59},
    {"a_birth_date_in_the_future", date(2014, 3, 11), date(2014, 3, 10), -1, 0},
};
} // namespace

TEST_P(Age, years_and_days_since_the_last_birthday)
{
    const Age_case& c = GetParam();
    const boost::optional<Athlete_age> age = athlete_age(c.birthdate, c.today);
    // A case with years of -1 must give no age at all, and then nothing else is checked.
    ASSERT_EQ(age.has_value(), c.years >= 0);
    if (age)
    {
        EXPECT_EQ(age->years, c.years);
        EXPECT_EQ(age->days, c.days);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Age, ::testing::ValuesIn(age_cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Age_text, counts_years_and_days_and_is_empty_without_an_age)
{
    EXPECT_EQ(age_text(Athlete_age{23, 364}), "23 years 364 days");
    EXPECT_EQ(age_text(boost::none), "");
}
