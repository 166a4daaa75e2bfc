/*
 * Holds the scoring rules' constant tables, all built at compile time: cup points tables for 25,
 * 30 and 40 places, nations' tables derived from them, relay nations' tables, each competition's
 * shooting positions, and per-cup counts of results left out of a season total.
 */
#pragma once

// The constant tables of the scoring rules. Points tables list place 1 first.

#include <array>
#include <cstddef>

namespace Points_tables
{

// Index p - 1 holds the points of place p, so cup_points_25[0] is 30 and cup_points_25[24] is 1.
inline constexpr std::array<int, 25> cup_points_25{30, 26, 24, 22, 21, 20, 19, 18, 17, 16, 15, 14, 13,
                                                   12, 11, 10, 9,  8,  7,  6,  5,  4,  3,  2,  1};

inline constexpr std::array<int, 30> cup_points_30{50, 46, 43, 40, 37, 34, 32, 30, 28, 26, 24, 22, 20, 18, 16,
                                                   15, 14, 13, 12, 11, 10, 9,  8,  7,  6,  5,  4,  3,  2,  1};

inline constexpr std::array<int, 40> cup_points_40{60, 54, 48, 43, 40, 38, 36, 34, 32, 31, 30, 29, 28, 27,
                                                   26, 25, 24, 23, 22, 21, 20, 19, 18, 17, 16, 15, 14, 13,
                                                   12, 11, 10, 9,  8,  7,  6,  5,  4,  3,  2,  1};

// A nations' table: the places of the cup table earn its points plus 100, the next 100 places 100 down to 1.
template <std::size_t N> constexpr std::array<int, N + 100> nation_points(const std::array<int, N>& cup)
{
    // Worked on cup_points_25: place 1 gets 30 + 100 = 130, place 25 gets 1 + 100 = 101, then
    // places 26 to 125 get 100 down to 1, so the table keeps falling by one after its cup part.
    std::array<int, N + 100> table{};
    for (std::size_t place = 0; place < N; ++place)
        table[place] = cup[place] + 100;
    for (std::size_t place = 0; place < 100; ++place)
        table[N + place] = static_cast<int>(100 - place);
    return table;
}

// The sizes in the names are the cup places plus the 100 added ones: 25, 30 and 40 plus 100.
inline constexpr std::array<int, 125> nation_points_125 = nation_points(cup_points_25);
inline constexpr std::array<int, 130> nation_points_130 = nation_points(cup_points_30);
inline constexpr std::array<int, 140> nation_points_140 = nation_points(cup_points_40);

inline constexpr std::array<int, 30> relay_nation_points_450{450, 420, 390, 360, 330, 310, 290, 270, 250, 230,
                                                             220, 210, 200, 190, 180, 170, 160, 150, 140, 130,
                                                             120, 110, 100, 90,  80,  70,  60,  50,  40,  30};

// Each place here scores what the next place scores in relay_nation_points_450, with 20 added for
// place 30.
inline constexpr std::array<int, 30> relay_nation_points_420{420, 390, 360, 330, 310, 290, 270, 250, 230, 220,
                                                             210, 200, 190, 180, 170, 160, 150, 140, 130, 120,
                                                             110, 100, 90,  80,  70,  60,  50,  40,  30,  20};

inline constexpr std::array<int, 30> mixed_relay_nation_points_210{
    210, 195, 180, 165, 155, 145, 135, 125, 115, 110, 105, 100, 95, 90, 85,
    80,  75,  70,  65,  60,  55,  50,  45,  40,  35,  30,  25,  20, 15, 10};

// Shooting positions of the loops of one leg (1 prone, 2 standing, 3 no shooting), by competition 1 to 8.
struct Positions
{
    // How many leading entries of loops are in use; the remaining slots are zero.
    int length;
    std::array<int, 5> loops;
};

// Index by competition id minus 1; Sprint, for example, is entry 1 with loops prone, standing, no
// shooting.
inline constexpr std::array<Positions, 8> shooting_positions{{
    {5, {1, 2, 1, 2, 3}}, // 1 Individual
    {3, {1, 2, 3}},       // 2 Sprint
    {5, {1, 1, 2, 2, 3}}, // 3 Pursuit
    {5, {1, 1, 2, 2, 3}}, // 4 Mass Start
    {3, {1, 2, 3}},       // 5 Relay
    {3, {1, 2, 3}},       // 6 Mixed Relay
    {3, {1, 2, 3}},       // 7
    {5, {1, 1, 2, 2, 3}}, // 8
}};

// Results left out of a season total: by score type 1 to 7, one count per season 1993 to 2014.
inline constexpr int first_excluded_season = 1993;
// 22 seasons: 2014 - 1993 + 1. A count is read as table[score type - 1][season -
// first_excluded_season], so season 2000 is column 7.
inline constexpr int last_excluded_season = 2014;
using Excluded_counts = std::array<std::array<int, 22>, 7>;

inline constexpr Excluded_counts excluded_world_cup{{
    {0, 0, 0, 0, 0, 0, 4, 4, 4, 3, 3, 3, 3, 3, 3, 3, 3, 3, 0, 2, 2, 2},
    {2, 2, 2, 2, 2, 1, 0, 1, 1, 1, 1, 0, 1, 0, 1, 0, 1, 1, 0, 0, 0, 0},
    {2, 2, 2, 2, 2, 2, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0},
    {0, 0, 0, 0, 1, 0, 0, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0},
    {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 0, 0, 0, 0},
}};

// Rows written {} hold zero for every season.
inline constexpr Excluded_counts excluded_european_cup_seniors{{
    {0, 0, 0, 0, 0, 0, 0, 3, 3, 3, 3, 4, 1, 3, 3, 3, 3, 3, 0, 2, 2, 2},
    {0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0},
    {},
    {},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 2},
}};

inline constexpr Excluded_counts excluded_european_cup_juniors{{
    {0, 0, 0, 0, 0, 0, 0, 3, 3, 3, 3, 4, 4, 3, 3, 3, 3, 3, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0},
    {},
    {},
    {},
}};

} // namespace Points_tables
