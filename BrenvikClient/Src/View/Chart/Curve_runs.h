#pragma once

#include <functional>
#include <limits>
#include <utility>
#include <vector>

// The y value that marks a missing point of a chart curve: the smallest positive normalised
// double (DBL_MIN). A point is a gap only when its y value equals it exactly (NaN is no gap);
// its x value does not matter.
constexpr double chart_gap_value = std::numeric_limits<double>::min();

bool is_chart_gap(double y);

// The first and last index (inclusive) of a run of consecutive points without a gap.
using Curve_run = std::pair<int, int>;

// The runs among the indexes from..to (inclusive), in ascending order; y_at gives the y value of
// an index. Empty when from is greater than to.
std::vector<Curve_run> split_into_runs(int from, int to, const std::function<double(int)>& y_at);
