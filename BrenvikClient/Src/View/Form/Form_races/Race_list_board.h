#pragma once

#include <QBrush>
#include <QString>

#include <boost/optional.hpp>

#include <vector>

struct Races_statistics;

// Whose races a race list shows; it decides the header, the board and the query.
enum class Race_list_kind
{
    athlete,
    nation,
    event,
    custom
};

// The columns of the statistics board under a race list, in their order from left to right.
enum class Board_column
{
    total,
    first_place,
    second_place,
    third_place,
    among_10,
    points_area,
    shooting_total,
    shooting_prone,
    shooting_standing
};

// What one column of the board shows. A rank column counts the entries of the rank range
// (Ranks_statistics::total_count: from < 0 no lower bound, to -2 the points area, other negative
// to no upper bound); a shooting column shows the hit percentage of its position.
struct Board_value
{
    Board_column column = Board_column::total;
    int from = -1;
    int to = -1;
    // 1 prone, 2 standing, 4 all shooting; 0 for a rank column.
    int position = 0;
    // Top row: every listed race ("All"); for shooting, the percentage truncated to a whole
    // number, empty when nothing was shot.
    QString top;
    // Bottom row: the races of competitions other than the relays ("Non-Team"); always empty
    // for a shooting column.
    QString bottom;
};

// The columns of a board of that kind: athlete all nine, nation the six rank columns, event and
// custom Total alone.
std::vector<Board_column> board_columns(Race_list_kind kind);

// The values of the kind's columns, in column order, from a race list's statistics.
std::vector<Board_value> board_values(Race_list_kind kind, const Races_statistics& statistics);

// The colour of a rank on the board: rank_brush of a senior World Cup individual race.
boost::optional<QBrush> board_rank_brush(int rank);

// The colour of a column's counters: Total the Base colour of the application's palette, the
// rank columns their rank's colour (Points Area that of rank 11), the shooting columns the
// colour of their position.
boost::optional<QBrush> board_column_brush(Board_column column);
