/*
 * Tests two helpers of the athlete comparison board. count_superiority walks race rows of
 * Compare_cells and, for two chosen athlete columns, counts who wins each category: race rank,
 * misses and speed rank, where the lower figure wins. choose_pair decides which athlete goes on
 * which board line when a new pair is picked. Cases are parameterised structs whose names become
 * test names.
 */
#include "View/Form/Form_compare_athletes/Superiority.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace
{

// Builds one athlete's cell in one race. Any figure left as none is treated as missing.
Compare_cell cell(boost::optional<int> rank, boost::optional<int> misses = boost::none,
                  boost::optional<int> speed = boost::none)
{
    Compare_cell result;
    result.race_rank = rank;
    result.misses = misses;
    result.speed_rank = speed;
    return result;
}

struct Race_case
{
    std::string name;
    Compare_cell first;
    Compare_cell second;
    Superiority expected;
};

std::ostream& operator<<(std::ostream& out, const Race_case& race)
{
    return out << race.name;
}

class One_race : public ::testing::TestWithParam<Race_case>
{
};

TEST_P(One_race, scores_each_category_for_the_better_athlete)
{
    const Race_case& race = GetParam();
    // A single race row whose columns 0 and 1 are the pair being compared.
    const Superiority counted = count_superiority({{race.first, race.second}}, 0, 1);
    EXPECT_EQ(counted.by_rank, race.expected.by_rank);
    EXPECT_EQ(counted.by_shooting, race.expected.by_shooting);
    EXPECT_EQ(counted.by_speed, race.expected.by_speed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, One_race,
    ::testing::Values(
        Race_case{"better_in_everything", cell(3, 1, 5), cell(7, 2, 9), {{1, 0}, {1, 0}, {1, 0}}},
        Race_case{"each_category_on_its_own", cell(3, 4, 9), cell(7, 2, 5), {{1, 0}, {0, 1}, {0, 1}}},
        Race_case{"first_did_not_start", cell(1005), cell(7, 2, 5), {}},
        Race_case{"second_did_not_start", cell(1, 0, 1), cell(1005, 3, 2), {}},
        Race_case{"both_did_not_start", cell(1005), cell(1005), {}},
        Race_case{"one_without_result", cell(boost::none, 0, 1), cell(4, 2, 5), {}},
        Race_case{"both_finished_nothing", cell(1004, 2, 7), cell(1004, 1, 3), {{0, 0}, {0, 1}, {0, 1}}},
        Race_case{"disqualified_beats_not_finished", cell(1004), cell(1002), {{0, 1}, {}, {}}},
        Race_case{"real_rank_beats_status", cell(1003), cell(90), {{0, 1}, {}, {}}},
        Race_case{"equal_figures_score_nobody", cell(4, 2, 6), cell(4, 2, 6), {}},
        Race_case{"missing_misses_and_speed", cell(4, boost::none, 6), cell(5, 2), {{1, 0}, {}, {}}}),
    [](const auto& info) { return info.param.name; });

TEST(Superiority, adds_up_over_races_for_the_given_pair)
{
    // Three athletes; the pair is athletes 2 and 0, so athlete 2 counts first.
    const Compare_cells cells = {
        {cell(1, 0, 1), cell(2), cell(5, 1, 3)},
        {cell(8, 3, 2), cell(1), cell(4, 3, 10)},
        {cell(1005), cell(1), cell(2, 0, 1)},
        {cell(boost::none), cell(boost::none), cell(boost::none)},
    };
    const Superiority counted = count_superiority(cells, 2, 0);
    EXPECT_EQ(counted.by_rank, (std::array<int, 2>{1, 1}));
    EXPECT_EQ(counted.by_shooting, (std::array<int, 2>{0, 1}));
    EXPECT_EQ(counted.by_speed, (std::array<int, 2>{0, 2}));
}

TEST(Superiority, no_race_counts_nothing)
{
    const Superiority counted = count_superiority({}, 0, 1);
    EXPECT_EQ(counted.by_rank, (std::array<int, 2>{0, 0}));
    EXPECT_EQ(counted.by_speed, (std::array<int, 2>{0, 0}));
}

struct Pair_case
{
    std::string name;
    Board_pair current;
    int a;
    int b;
    QString key_a;
    QString key_b;
    // When the pair is already on the board, in either order, no new pair comes back.
    boost::optional<std::pair<int, int>> expected; // none: unchanged
};

std::ostream& operator<<(std::ostream& out, const Pair_case& pair)
{
    return out << pair.name;
}

class Choose_pair : public ::testing::TestWithParam<Pair_case>
{
};

TEST_P(Choose_pair, keeps_athletes_on_their_lines)
{
    const Pair_case& c = GetParam();
    const boost::optional<Board_pair> chosen = choose_pair(c.current, c.a, c.b, c.key_a, c.key_b);
    ASSERT_EQ(chosen.has_value(), c.expected.has_value());
    if (chosen)
    {
        EXPECT_EQ(chosen->first, c.expected->first);
        EXPECT_EQ(chosen->second, c.expected->second);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Choose_pair,
    ::testing::Values(
        Pair_case{"same_pair", {1, 2}, 1, 2, "B", "A", boost::none},
        Pair_case{"same_pair_other_order", {1, 2}, 2, 1, "A", "B", boost::none},
        Pair_case{"a_is_first", {1, 2}, 1, 5, "Z", "A", std::make_pair(1, 5)},
        Pair_case{"b_is_first", {1, 2}, 5, 1, "A", "Z", std::make_pair(1, 5)},
        Pair_case{"a_is_second", {1, 2}, 2, 5, "Z", "A", std::make_pair(5, 2)},
        Pair_case{"b_is_second", {1, 2}, 5, 2, "A", "Z", std::make_pair(5, 2)},
        Pair_case{"first_call_by_key", {}, 3, 0, "Berg Hanna", "Lund Kasmir", std::make_pair(3, 0)},
        Pair_case{"first_call_key_order", {}, 3, 0, "Lund Kasmir", "Berg Hanna", std::make_pair(0, 3)},
        Pair_case{"neither_on_the_board", {1, 2}, 3, 4, "b", "a", std::make_pair(4, 3)},
        Pair_case{"equal_keys_take_second_first", {}, 3, 0, "Doll B", "Doll B", std::make_pair(0, 3)},
        Pair_case{"keys_by_code_unit", {}, 3, 0, "a", "B", std::make_pair(0, 3)}),
    [](const auto& info) { return info.param.name; });

} // namespace
