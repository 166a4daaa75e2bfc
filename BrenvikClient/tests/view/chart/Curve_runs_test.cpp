/*
 * Checks that split_into_runs cuts an index range into inclusive first-to-last runs of
 * neighbouring values that are not the chart gap, and that is_chart_gap accepts only one exact
 * value. Each case names its values, its range and the runs it expects. A lone value between gaps
 * still makes a one-index run, a range whose start lies after its end gives no run, and NaN counts
 * as a value, not a gap.
 */
#include "View/Chart/Curve_runs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace
{
const double gap = chart_gap_value;

struct Runs_case
{
    const char* name;
    std::vector<double> y;
    int from;
    int to; // -1: the last index
    std::vector<Curve_run> runs;
};

class Curve_runs : public ::testing::TestWithParam<Runs_case>
{
};

const Runs_case runs_cases[] = {
    {"lone_value_then_two_gaps_then_a_line", {5, gap, gap, 7, 8}, 0, -1, {{0, 0}, {3, 4}}},
    {"all_gaps", {gap, gap, gap}, 0, -1, {}},
    {"gap_last_ends_the_run_before_it", {5, 6, gap}, 0, -1, {{0, 1}}},
    {"value_last_closes_the_run_there", {gap, 5, 6}, 0, -1, {{1, 2}}},
    {"no_gap", {1, 2, 3}, 0, -1, {{0, 2}}},
    {"nan_is_no_gap", {NAN, gap, 0}, 0, -1, {{0, 0}, {2, 2}}},
    {"a_part_of_the_curve", {5, 6, gap, 7, 8}, 1, 3, {{1, 1}, {3, 3}}},
    {"from_after_to", {5, 6}, 1, 0, {}},
};
} // namespace

TEST_P(Curve_runs, split_at_gaps)
{
    const Runs_case& c = GetParam();
    const int to = c.to == -1 ? static_cast<int>(c.y.size()) - 1 : c.to;
    // at() throws for an index outside the values, so a split_into_runs that read beyond the
    // vector's ends would fail the case rather than read past the end.
    EXPECT_EQ(split_into_runs(c.from, to, [&c](int i) { return c.y.at(static_cast<std::size_t>(i)); }),
              c.runs);
}

INSTANTIATE_TEST_SUITE_P(Cases, Curve_runs, ::testing::ValuesIn(runs_cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Chart_gap, only_the_exact_value_is_a_gap)
{
    EXPECT_TRUE(is_chart_gap(2.2250738585072014e-308));
    EXPECT_FALSE(is_chart_gap(0.0));
    // Only the literal itself is a gap: twice it, zero and NaN are ordinary values.
    EXPECT_FALSE(is_chart_gap(2.2250738585072014e-308 * 2));
    EXPECT_FALSE(is_chart_gap(NAN));
}
