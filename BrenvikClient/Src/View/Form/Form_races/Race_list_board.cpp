/*
 * Turns a race list's statistics into the cells of its statistics board. board_columns picks the
 * columns for the list's kind. board_values then walks them in that order, asks column_range
 * whether each column counts a rank range or shows a shooting position, and fills the top and
 * bottom texts from the matching part of the statistics. board_column_brush gives each column the
 * colour its counters are filled with.
 */
#include "View/Form/Form_races/Race_list_board.h"

#include "Application/Colours.h"
#include "View/Base/Value_formatters.h"

#include <BrenvikLib/Statistics_records.h>

#include <QGuiApplication>
#include <QPalette>

namespace
{

// A column's rank range, in the form Ranks_statistics::total_count takes it, and its shooting
// position; a non-zero position makes the column a shooting column, and its range is then unused.
struct Column_range
{
    int from;
    int to;
    int position;
};

// For example, among_10 gives {1, 10, 0}, so the column counts ranks 1 through 10. points_area
// gives to = -2, which selects the points area, and Total gives {-1, -1}, which has no bound at
// either end.
Column_range column_range(Board_column column)
{
    switch (column)
    {
    case Board_column::total:
        return {-1, -1, 0};
    case Board_column::first_place:
        return {1, 1, 0};
    case Board_column::second_place:
        return {2, 2, 0};
    case Board_column::third_place:
        return {3, 3, 0};
    case Board_column::among_10:
        return {1, 10, 0};
    case Board_column::points_area:
        return {-1, -2, 0};
    case Board_column::shooting_total:
        return {-1, -1, 4};
    case Board_column::shooting_prone:
        return {-1, -1, 1};
    case Board_column::shooting_standing:
        return {-1, -1, 2};
    }
    // A value outside the switch falls back to the Total range.
    return {-1, -1, 0};
}

} // namespace

std::vector<Board_column> board_columns(Race_list_kind kind)
{
    switch (kind)
    {
    case Race_list_kind::athlete:
        return {Board_column::total,          Board_column::first_place,    Board_column::second_place,
                Board_column::third_place,    Board_column::among_10,       Board_column::points_area,
                Board_column::shooting_total, Board_column::shooting_prone, Board_column::shooting_standing};
    case Race_list_kind::nation:
        return {Board_column::total,       Board_column::first_place, Board_column::second_place,
                Board_column::third_place, Board_column::among_10,    Board_column::points_area};
    case Race_list_kind::event:
    case Race_list_kind::custom:
        return {Board_column::total};
    }
    return {};
}

std::vector<Board_value> board_values(Race_list_kind kind, const Races_statistics& statistics)
{
    std::vector<Board_value> values;
    for (const Board_column column : board_columns(kind))
    {
        const Column_range range = column_range(column);
        Board_value value;
        value.column = column;
        value.from = range.from;
        value.to = range.to;
        value.position = range.position;
        // A shooting column sets only the top text, so its bottom text stays the empty string from
        // Board_value.
        if (range.position != 0)
        {
            value.top = format_optional_double(statistics.shooting.counter(range.position).percent());
        }
        else
        {
            // The rank columns read both counts with the same range: every listed race on top, and
            // the races outside the relays below.
            value.top = QString::number(statistics.ranks_statistics.total_count(range.from, range.to));
            value.bottom = QString::number(statistics.ranks_statistics.no_team_count(range.from, range.to));
        }
        values.push_back(value);
    }
    return values;
}

// Each rank goes through rank_brush with the same fixed leading arguments, so a rank's colour on
// the board does not depend on which races are listed.
boost::optional<QBrush> board_rank_brush(int rank)
{
    return rank_brush(2009, 3, 1, 1, rank);
}

boost::optional<QBrush> board_column_brush(Board_column column)
{
    switch (column)
    {
    case Board_column::total:
        return QBrush(QGuiApplication::palette().color(QPalette::Base));
    case Board_column::first_place:
        return board_rank_brush(1);
    case Board_column::second_place:
        return board_rank_brush(2);
    case Board_column::third_place:
        return board_rank_brush(3);
    case Board_column::among_10:
        return board_rank_brush(10);
    case Board_column::points_area:
        // Points Area has no rank of its own and is coloured as rank 11, one past the among-10
        // column.
        return board_rank_brush(11);
    case Board_column::shooting_total:
        return shooting_position_brush(4);
    case Board_column::shooting_prone:
        return shooting_position_brush(1);
    case Board_column::shooting_standing:
        return shooting_position_brush(2);
    }
    // An unknown column gets no brush, and set_counter_brush then leaves its counters as the form
    // painted them.
    return boost::none;
}
