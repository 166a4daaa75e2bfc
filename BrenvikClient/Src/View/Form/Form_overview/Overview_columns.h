#pragma once

// The columns with which the season overview's tables begin; the points columns follow them.
namespace Overview_columns
{
constexpr int number = 0;
// The cell that carries the row's records: an athlete's family name, a nation's name.
constexpr int row_record = 1;

// Athletes tables.
constexpr int given_name = 2;
constexpr int athlete_nation = 3;
constexpr int athletes_fixed = 4; // the columns above, locked at the left edge

// Nations tables: the number and the nation.
constexpr int nations_fixed = 2;
} // namespace Overview_columns
