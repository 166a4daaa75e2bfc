#pragma once

#include <BrenvikLib/Record_types.h>

#include <QIcon>
#include <QString>

#include <boost/optional.hpp>

class QStandardItemModel;
class QTableView;
struct Service_provider;

// The column catalogue: each builder sets one horizontal header item at `column` of the
// model (replacing one there; the model owns it) and advances `column` by one, so a header
// row is written left to right from a counter of 0. Header texts are translated with the
// empty context; tooltips are rich text (Race_tooltips.h). An empty tooltip text shows none.

// Sets a header item with the text and, when given, the tooltip and the icon.
void add_header_item(QStandardItemModel* model, int& column, const QString& text,
                     const boost::optional<QString>& tooltip, const boost::optional<QIcon>& icon);

void add_class_column(QStandardItemModel* model, int& column);
void add_bib_column(QStandardItemModel* model, int& column);
void add_competition_column(QStandardItemModel* model, int& column);
void add_distance_column(QStandardItemModel* model, int& column);
void add_date_column(QStandardItemModel* model, int& column);
void add_event_column(QStandardItemModel* model, int& column);
void add_gender_column(QStandardItemModel* model, int& column);
void add_name_column(QStandardItemModel* model, int& column);
void add_nation_column(QStandardItemModel* model, int& column);
void add_birthdate_column(QStandardItemModel* model, int& column);
void add_given_name_column(QStandardItemModel* model, int& column);
void add_family_name_column(QStandardItemModel* model, int& column);
void add_place_column(QStandardItemModel* model, int& column);
void add_rank_column(QStandardItemModel* model, int& column);
void add_team_name_column(QStandardItemModel* model, int& column);
void add_team_nation_column(QStandardItemModel* model, int& column);
void add_time_column(QStandardItemModel* model, int& column);
void add_time_gap_column(QStandardItemModel* model, int& column);
void add_start_time_gap_column(QStandardItemModel* model, int& column);

// The score type's code (context "Score_type_code") with score_type_tooltip.
void add_score_type_column(QStandardItemModel* model, int& column, const Score_type& score_type);
// The race's competition code (context "Competition_code") with race_tooltip and the flag of
// the nation of the race's place, from the resources of `context` (not owned).
void add_race_column(QStandardItemModel* model, int& column, const Race& race, Service_provider* context);
// -1 "R", other negative bounds "PA", else "R<bound>"; with rank_counter_tooltip.
void add_rank_counter_column(QStandardItemModel* model, int& column, int bound);
// 1 "P", 2 "S", 4 "T"; any other position "***".
void add_shooting_column(QStandardItemModel* model, int& column, int position);
// 1 "P, %", 2 "S, %", 4 "T, %"; any other position "***"; with shooting_percent_tooltip.
void add_shooting_percent_column(QStandardItemModel* model, int& column, int position);

// The five time kinds of a loop (0 the totals), with time_column_tooltip.
void add_cumulative_time_column(QStandardItemModel* model, int& column, int loop);
void add_loop_time_column(QStandardItemModel* model, int& column, int loop);
void add_course_time_column(QStandardItemModel* model, int& column, int loop);
void add_range_time_column(QStandardItemModel* model, int& column, int loop);
void add_shooting_time_column(QStandardItemModel* model, int& column, int loop);
// As add_shooting_column, with shooting_column_tooltip of the loop.
void add_loop_shooting_column(QStandardItemModel* model, int& column, int position, int loop);

// The row-number column: no text, the gear icon, no tooltip.
void add_number_column(QStandardItemModel* model, int& column);

void add_record_season_column(QStandardItemModel* model, int& column);
void add_record_rank_column(QStandardItemModel* model, int& column);
void add_record_points_column(QStandardItemModel* model, int& column);
void add_record_races_column(QStandardItemModel* model, int& column);

void add_update_status_column(QStandardItemModel* model, int& column);
void add_update_number_column(QStandardItemModel* model, int& column);
void add_update_description_column(QStandardItemModel* model, int& column);
void add_show_on_chart_column(QStandardItemModel* model, int& column);

// Fits the columns to their contents, then widens every section but the one carrying the sort
// indicator to at least the larger of its header's and its cells' size hints, plus the header
// margin and 14 pixels. Sections are never narrowed by the second step. The cells measured are the
// rows that the horizontal header's resizeContentsPrecision allows and, when that leaves rows out,
// the cell whose display text is the widest of all rows by the advances of its characters in the
// view's font (each character measured once; the texts are read from a proxy's source model, and a
// widest row that the proxy filters out is left out).
void resize_columns_to_contents(QTableView* view);
