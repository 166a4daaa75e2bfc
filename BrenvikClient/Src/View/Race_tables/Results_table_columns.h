#pragma once

#include <BrenvikLib/Race_details.h>

#include <vector>

class QObject;
class QStandardItemModel;
class QTableView;
struct Service_provider;

// Shared pieces of the race results tables.

// The entry indexes of shooting_position_ids whose position is prone (1) or standing (2): one
// stage column each.
std::vector<int> stage_entries(const Race_details& details);

// The stage cells of a row: for each stage entry j the shooting result of the row's loop
// numbered j + 1 (empty when the row has no such loop), then the total (position 4).
void add_stage_cells(QStandardItemModel* model, int row, int& column, const Race_details& details,
                     const std::vector<int>& stages, const std::vector<Loop_result>& loops,
                     const Result_totals& totals);

// The stage header columns (prone or standing for each stage entry) and the total "T".
void add_stage_columns(QStandardItemModel* model, int& column, const Race_details& details,
                       const std::vector<int>& stages);

// The common finish of a race table: hidden vertical header, no highlighted sections, the
// delegate installed, the columns fitted to their contents.
void finish_race_table(QTableView* view, QObject* delegate_parent, bool highlight_rows);

// The column sorted first: Rank (0) when the first row has a rank, else Bib (1).
int initial_sort_column(const boost::optional<int>& first_rank);
