/*
 * Tests rows_to_deselect, which trims a selection back to two rows and reports the survivors in
 * kept. Rows are dropped from the bottom of the newly added rows first, then from the bottom of
 * the older selection. A new row that is not in the selection is ignored, as in the last case,
 * where 3 goes and 1 and 2 stay.
 */
#include "View/Form/Form_compare_athletes/Selection_trim.h"

#include <gtest/gtest.h>

namespace
{

TEST(Rows_to_deselect, keeps_two_rows)
{
    const struct
    {
        const char* name;
        std::vector<int> selected;
        std::vector<int> new_rows;
        std::vector<int> deselect;
        std::vector<int> kept;
    } cases[] = {
        {"two_stay", {0, 3}, {3}, {}, {0, 3}},
        {"third_row_added", {0, 3, 5}, {5}, {5}, {0, 3}},
        {"range_drops_from_the_bottom", {1, 2, 3, 4}, {2, 3, 4}, {4, 3}, {1, 2}},
        {"new_rows_run_out", {1, 2, 3, 4}, {4}, {4, 3}, {1, 2}},
        {"no_new_rows", {7, 8, 9}, {}, {9}, {7, 8}},
        {"new_row_not_selected", {1, 2, 3}, {6}, {3}, {1, 2}},
    };
    for (const auto& c : cases)
    {
        std::vector<int> kept;
        EXPECT_EQ(rows_to_deselect(c.selected, c.new_rows, kept), c.deselect) << c.name;
        EXPECT_EQ(kept, c.kept) << c.name;
    }
}

} // namespace
