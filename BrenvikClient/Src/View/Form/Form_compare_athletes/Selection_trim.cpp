/*
 * Trims a selection to at most two rows. Example: selected {3, 5, 7, 9}, just selected {7, 9}: 9
 * then 7 are dropped, so kept is {3, 5} and the result {9, 7}. New rows not in the selection are
 * skipped.
 */
#include "View/Form/Form_compare_athletes/Selection_trim.h"

#include <algorithm>

std::vector<int> rows_to_deselect(const std::vector<int>& selected_rows, const std::vector<int>& new_rows,
                                  std::vector<int>& kept)
{
    kept = selected_rows;
    std::vector<int> deselect;
    std::vector<int> candidates = new_rows;
    while (kept.size() > 2 && !candidates.empty())
    {
        const int row = candidates.back();
        candidates.pop_back();
        const auto found = std::find(kept.begin(), kept.end(), row);
        if (found == kept.end())
            continue;
        kept.erase(found);
        deselect.push_back(row);
    }
    while (kept.size() > 2)
    {
        deselect.push_back(kept.back());
        kept.pop_back();
    }
    return deselect;
}
