#pragma once

#include <QString>

// Texts of the chart's axis labels. A value that is not finite or whose whole part lies outside
// the range of int gives the empty text.

// The value truncated toward zero, in decimal: 2.99 gives "2".
QString number_label(double value);

// The value truncated to whole seconds s, as "MM:SS": (s / 60) modulo 60 and s modulo 60, each
// with at least two digits; hours are not shown (3725 gives "02:05").
QString minutes_seconds_label(double value);
