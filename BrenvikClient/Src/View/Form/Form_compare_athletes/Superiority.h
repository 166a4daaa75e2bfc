#pragma once

#include "View/Form/Form_compare_athletes/Compare_cell.h"

#include <boost/optional.hpp>

#include <QString>

#include <array>

// In how many races each of two athletes was the better one; index 0 the first athlete.
struct Superiority
{
    std::array<int, 2> by_rank{};
    std::array<int, 2> by_shooting{};
    std::array<int, 2> by_speed{};
};

// Counts over every race the superiority of athlete `first` over athlete `second` and back (indexes
// into each race's cells). A race counts only when both have a race rank and neither is 1005 (DNS);
// there the smaller rank (statuses compare as their codes), the fewer misses and the smaller speed
// rank score, each where both figures are set; equal figures score nobody.
Superiority count_superiority(const Compare_cells& cells, int first, int second);

// The two athletes (model rows) that a superiority board compares; -1 none.
struct Board_pair
{
    int first = -1;
    int second = -1;
};

// The pair after the athletes a and b were chosen, or none when {a, b} is the current pair in either
// order. An athlete already on the board keeps its line; with neither on it, the smaller name key
// (family name, a blank, given name) comes first, b on equal keys.
boost::optional<Board_pair> choose_pair(const Board_pair& current, int a, int b, const QString& key_a,
                                        const QString& key_b);
