#include "View/Chart/Chart_labels.h"
#include "View/Chart/Curve_runs.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
struct Label_case
{
    const char* name;
    double value;
    const char* number;
    const char* minutes_seconds;
};

class Chart_labels : public ::testing::TestWithParam<Label_case>
{
};

const double infinity = std::numeric_limits<double>::infinity();

const Label_case label_cases[] = {
    {"whole", 95, "95", "01:35"},
    {"fraction_truncated", 95.9, "95", "01:35"},
    {"two_and_a_half", 2.5, "2", "00:02"},
    {"almost_three", 2.99, "2", "00:02"},
    {"hours_not_shown", 3725, "3725", "02:05"},
    {"zero", 0, "0", "00:00"},
    {"gap_value", chart_gap_value, "0", "00:00"},
    {"largest_int", 2147483647.5, "2147483647", "14:07"},
    {"beyond_int", 2147483648.0, "", ""},
    {"below_int", -2147483649.0, "", ""},
    {"largest_double", std::numeric_limits<double>::max(), "", ""},
    {"infinity", infinity, "", ""},
    {"not_a_number", std::numeric_limits<double>::quiet_NaN(), "", ""},
};
} // namespace

TEST_P(Chart_labels, texts)
{
    const Label_case& c = GetParam();
    EXPECT_EQ(number_label(c.value), QString(c.number));
    EXPECT_EQ(minutes_seconds_label(c.value), QString(c.minutes_seconds));
}

INSTANTIATE_TEST_SUITE_P(Cases, Chart_labels, ::testing::ValuesIn(label_cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Number_label, negative_values_truncate_toward_zero)
{
    EXPECT_EQ(number_label(-2.5), QString("-2"));
}
