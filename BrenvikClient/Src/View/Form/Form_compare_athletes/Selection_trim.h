#pragma once

#include <vector>

// The rows to deselect so that at most two of `selected_rows` stay selected: first the rows just
// selected (`new_rows`, distinct, in selection order), from the last one back; when those run out,
// the surplus at the end of `selected_rows`. The rows of `selected_rows` that stay are left in
// `kept`, in their order.
std::vector<int> rows_to_deselect(const std::vector<int>& selected_rows, const std::vector<int>& new_rows,
                                  std::vector<int>& kept);
