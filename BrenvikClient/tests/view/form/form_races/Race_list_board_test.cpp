/*
 * Checks the status board of the race lists, using only `board_values`, `board_column_brush` and
 * `set_counter_text`. Each parameterised case fills an empty `Races_statistics` through its `fill`
 * function, asks for the athlete-list board and compares the top and bottom texts of one column.
 * Further tests check which columns each list kind shows and in what order, how the column colours
 * relate to each other, and that an LCD counter widens for long numbers.
 */
#include "View/Form/Form_races/Race_list_board.h"
#include "View/Form/Form_races/Race_list_board_widgets.h"

#include <BrenvikLib/Statistics_records.h>

#include <QLCDNumber>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace
{

// Linear search by column; throws instead of returning a default, so a column missing from the
// board fails the test loudly.
const Board_value& value_of(const std::vector<Board_value>& values, Board_column column)
{
    for (const Board_value& value : values)
        if (value.column == column)
            return value;
    throw std::logic_error("no such column");
}

// Sprint stages (five shots each) at a position.
void shoot(Races_statistics& statistics, int position, std::initializer_list<int> misses)
{
    // Each element is the miss count of one stage, so the list {1, 0} adds two stages with one
    // miss in the first.
    for (const int stage : misses)
        statistics.shooting.add(2, position, stage);
}

// One board check: `name` becomes the test's suffix, `fill` prepares the statistics, and `top` and
// `bottom` are the exact expected texts of `column`.
struct Board_case
{
    const char* name;
    std::function<void(Races_statistics&)> fill;
    Board_column column;
    const char* top;
    const char* bottom;
};

class Board_values : public ::testing::TestWithParam<Board_case>
{
};

TEST_P(Board_values, show_the_counts_of_the_column)
{
    Races_statistics statistics;
    GetParam().fill(statistics);
    // Every case reads the athlete board, since only that kind shows the shooting columns.
    const Board_value value = value_of(board_values(Race_list_kind::athlete, statistics), GetParam().column);
    EXPECT_EQ(value.top.toStdString(), GetParam().top);
    EXPECT_EQ(value.bottom.toStdString(), GetParam().bottom);
}

const auto nothing = [](Races_statistics&) {};

const auto won_sprint_and_relay = [](Races_statistics& statistics)
{
    // Three first places whose last arguments differ; the expected counts are 3 on top and 1
    // below, so only one of them counts in the bottom row.
    statistics.ranks_statistics.add(1, true, 2);
    statistics.ranks_statistics.add(1, true, 5);
    statistics.ranks_statistics.add(1, true, 6);
};

const auto statuses_and_points = [](Races_statistics& statistics)
{
    // Two status ranks above 1000, a rank of 12 with the flag set, a rank of 45 without it and an
    // unranked entry; all five count in the total, none is among ten, and only the flagged one
    // lands in the points area.
    statistics.ranks_statistics.add(1004, false, 2);
    statistics.ranks_statistics.add(1002, false, 1);
    statistics.ranks_statistics.add(12, true, 2);
    statistics.ranks_statistics.add(45, false, 2);
    statistics.ranks_statistics.add(boost::none, false, 3);
};

// 35 hits of 40 shots prone, nothing standing.
const auto seven_eighths_prone = [](Races_statistics& statistics) {
    // Eight stages of five shots with five misses give 35 of 40, that is 87.5 percent, shown as
    // 87.
    shoot(statistics, 1, {1, 1, 1, 1, 1, 0, 0, 0});
};

// Two clean stages give 10 of 10, which checks that the three-digit "100" is shown whole.
const auto all_hit_standing = [](Races_statistics& statistics) { shoot(statistics, 2, {0, 0}); };

INSTANTIATE_TEST_SUITE_P(
    Cases, Board_values,
    ::testing::Values(
        Board_case{"EmptyListCountsZero", nothing, Board_column::total, "0", "0"},
        Board_case{"EmptyListShowsNoPercentage", nothing, Board_column::shooting_total, "", ""},
        Board_case{"RelaysCountOnlyInTheTopRow", won_sprint_and_relay, Board_column::first_place, "3", "1"},
        Board_case{"RelaysInTotal", won_sprint_and_relay, Board_column::total, "3", "1"},
        Board_case{"StatusRanksCountInTotal", statuses_and_points, Board_column::total, "5", "5"},
        Board_case{"StatusRanksAreNotAmongTen", statuses_and_points, Board_column::among_10, "0", "0"},
        Board_case{"PointsAreaByFlagNotByRank", statuses_and_points, Board_column::points_area, "1", "1"},
        Board_case{"PercentIsTruncated", seven_eighths_prone, Board_column::shooting_prone, "87", ""},
        Board_case{"TotalShootingIncludesProne", seven_eighths_prone, Board_column::shooting_total, "87", ""},
        Board_case{"NoShotsStandingIsBlank", seven_eighths_prone, Board_column::shooting_standing, "", ""},
        Board_case{"AllHitsFit", all_hit_standing, Board_column::shooting_standing, "100", ""}),
    [](const ::testing::TestParamInfo<Board_case>& info) { return std::string(info.param.name); });

struct Columns_case
{
    Race_list_kind kind;
    std::vector<Board_column> columns;
};

// Columns are compared as an ordered vector, so both their order and their presence are fixed per
// kind, and empty statistics show that the set does not depend on the data.
TEST(Board_columns, depend_on_the_kind_of_list)
{
    const std::vector<Board_column> ranks = {Board_column::total,        Board_column::first_place,
                                             Board_column::second_place, Board_column::third_place,
                                             Board_column::among_10,     Board_column::points_area};
    std::vector<Board_column> athlete = ranks;
    athlete.insert(athlete.end(), {Board_column::shooting_total, Board_column::shooting_prone,
                                   Board_column::shooting_standing});
    const Columns_case cases[] = {
        {Race_list_kind::athlete, athlete},
        {Race_list_kind::nation, ranks},
        {Race_list_kind::event, {Board_column::total}},
        {Race_list_kind::custom, {Board_column::total}},
    };
    for (const Columns_case& c : cases)
    {
        std::vector<Board_column> shown;
        for (const Board_value& value : board_values(c.kind, Races_statistics()))
            shown.push_back(value.column);
        EXPECT_EQ(shown, c.columns) << static_cast<int>(c.kind);
    }
}

TEST(Board_colours, second_and_third_place_share_a_colour_between_first_and_among_ten)
{
    // The brushes are dereferenced, so each tested column must have one.
    const QColor first = board_column_brush(Board_column::first_place)->color();
    const QColor second = board_column_brush(Board_column::second_place)->color();
    const QColor among_10 = board_column_brush(Board_column::among_10)->color();
    EXPECT_EQ(board_column_brush(Board_column::third_place)->color(), second);
    // Lightness has to rise from first place through second and third to among ten, while the
    // points area has one fixed colour.
    EXPECT_LT(first.lightness(), second.lightness());
    EXPECT_LT(second.lightness(), among_10.lightness());
    EXPECT_EQ(board_column_brush(Board_column::points_area)->color(), QColor(255, 240, 228));
}

TEST(Board_counter, grows_to_show_a_long_number_whole)
{
    // Starts with room for four digits so that the five-digit text must widen it.
    QLCDNumber counter(4);
    set_counter_text(&counter, "12345");
    EXPECT_EQ(counter.digitCount(), 5);
    EXPECT_EQ(counter.intValue(), 12345);
    // A shorter number later keeps the widened digit count; the counter never shrinks back.
    set_counter_text(&counter, "7");
    EXPECT_EQ(counter.digitCount(), 5);
    EXPECT_EQ(counter.intValue(), 7);
}

} // namespace
