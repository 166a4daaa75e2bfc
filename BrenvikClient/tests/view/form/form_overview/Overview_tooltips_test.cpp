/*
 * Checks overview_cell_tooltip for each column kind against one season total with points under
 * score type 1 and two season races, where only the first race has a rank. Each case names a
 * substring that the tooltip must contain, or null when the tooltip must be empty.
 */
#include "View/Cells/Cell_items.h"
#include "View/Form/Form_overview/Overview_tooltips.h"

#include <gtest/gtest.h>

namespace
{
Score_type total_score()
{
    Score_type type;
    type.id = 1;
    type.code = "Tot";
    type.name = "Total Score";
    return type;
}

TEST(Overview_cell_tooltip, by_column_kind_and_race_index)
{
    Season_total total;
    total.set_points(1, {120, 3});
    std::vector<Season_race> races(2);
    races[0].add_rank(4);
    const std::vector<Score_type> score_types{total_score()};
    // The lookup ignores its id and always returns the "Tot" type, so every points column resolves
    // to "Total Score".
    const auto score_type = [](int) { return total_score(); };

    struct Case
    {
        int kind;
        int race_index;
        const char* contains; // null: no tooltip
    };
    // Race index 2 lies past the two races and index -1 names no race, so both give no tooltip.
    // The bare kinds 4 and 0 are expected to give none either.
    const Case cases[] = {
        {athletes_points_column, -1, "Total Score"},
        {nations_points_column, -1, "Total Score"},
        {athletes_shooting_percent_column, -1, "Percent"},
        {nations_rank_counter_column, -1, "Total"},
        {athletes_race_column, 0, "Race"},
        {nations_race_column, 2, nullptr}, // beyond the row's races
        {athletes_race_column, -1, nullptr},
        {4, 0, nullptr},
        {0, 0, nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.kind);
        Overview_column column;
        column.kind = c.kind;
        column.score_type_id = 1;
        // Every case shares the score type, shooting position and open rank range; only the kind
        // and the race index vary.
        column.shooting_position = 4;
        column.rank_from = -1;
        column.rank_to = -1;
        column.race_index = c.race_index;
        const QString text = overview_cell_tooltip(column, total, races, score_type, score_types, {});
        if (c.contains)
            EXPECT_TRUE(text.contains(c.contains)) << text.toStdString();
        else
            EXPECT_TRUE(text.isEmpty());
    }
}
} // namespace
