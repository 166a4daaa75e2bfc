#pragma once

#include <BrenvikLib/Race_details.h>
#include <BrenvikLib/Record_types.h>

#include <QIcon>
#include <QString>

#include <boost/optional.hpp>

#include <vector>

class QStandardItemModel;
class Ranks_statistics;
class Season_race;
class Season_total;
class Shooting_statistics;
struct Service_provider;

// The cell builders of every result table. Each writes one cell with add_cell_item at
// (row, column) and advances column by one; a row is filled by calling the builders in the
// order of its header builders. A missing value gives an empty text and the missing-value
// sort key of its type (sort last). Builders taking `context` (not owned) read the colours
// of its settings and the flags of its resources. Records are only read.

// Dictionary and name cells (no alignment; the text is the sort key).
void add_age_class_cell(QStandardItemModel* model, int row, int& column, Service_provider* context,
                        const Age_class& age_class);
// The translated names one per line; the sort key is empty, so sorting keeps the row order.
void add_age_classes_cell(QStandardItemModel* model, int row, int& column,
                          const std::vector<Age_class>& age_classes);
void add_competition_cell(QStandardItemModel* model, int row, int& column, Service_provider* context,
                          const Competition& competition);
void add_distance_cell(QStandardItemModel* model, int row, int& column, const Distance& distance);
// Coloured by the event's level.
void add_event_cell(QStandardItemModel* model, int row, int& column, Service_provider* context,
                    const Event& event);
void add_gender_cell(QStandardItemModel* model, int row, int& column, Service_provider* context,
                     const Gender& gender);
void add_nation_name_cell(QStandardItemModel* model, int row, int& column, const Nation& nation);
// The nation code with its flag and the translated nation name as tooltip.
void add_nation_cell(QStandardItemModel* model, int row, int& column, Service_provider* context,
                     const Nation& nation);
// The place name (the program's "Place_name" table) with the flag and name of its nation.
void add_place_cell(QStandardItemModel* model, int row, int& column, Service_provider* context,
                    const Place& place);
void add_team_name_cell(QStandardItemModel* model, int row, int& column, const Team& team);
// The halves of the athlete's translated name pair.
void add_given_name_cell(QStandardItemModel* model, int row, int& column, const Person& person);
void add_family_name_cell(QStandardItemModel* model, int row, int& column, const Person& person);
void add_text_cell(QStandardItemModel* model, int row, int& column, const QString& text);
// Empty text and empty sort key (callers may make it checkable).
void add_empty_cell(QStandardItemModel* model, int row, int& column);

// Dates (qint64 keys). A race's key is time_sort_key of its date and time; an event's date and a
// birthdate sort by their Julian Day Number. Race and event dates show the weekday as tooltip.
void add_race_date_cell(QStandardItemModel* model, int row, int& column, const Race& race);
void add_event_date_cell(QStandardItemModel* model, int row, int& column, const Event& event);
void add_birthdate_cell(QStandardItemModel* model, int row, int& column, const Person& person);

// Numbers, ranks and statistics (right-aligned unless stated).
void add_bib_cell(QStandardItemModel* model, int row, int& column, const boost::optional<int>& bib);
// The rank or status text, coloured by rank_brush of the race's season, level, age class and
// competition; sorted by the rank.
void add_rank_cell(QStandardItemModel* model, int row, int& column, const Race& race,
                   const boost::optional<int>& rank);
// The season points of the score type, sorted by the season rank; a total without an entry for
// the score type gives an empty cell that sorts last.
void add_season_points_cell(QStandardItemModel* model, int row, int& column, const Score_type& score_type,
                            const Season_total& total);
// The ranks of the entry. With nations' points (score type 7) in a race that is not a team
// race: sorted by the negated points, no colour; otherwise sorted by the first rank and
// coloured by it.
void add_season_race_cell(QStandardItemModel* model, int row, int& column, const Race& race,
                          const Season_race& season_race);
// Ranks_statistics::total_count(from, to), sorted by the negated count.
void add_rank_counter_cell(QStandardItemModel* model, int row, int& column,
                           const Ranks_statistics& statistics, int from, int to);
// The whole hit percentage of the position, sorted by the negated percentage.
void add_shooting_percent_cell(QStandardItemModel* model, int row, int& column,
                               const Shooting_statistics& statistics, int position);
// "count+extra", centred, coloured by the shooting position, sorted by count + extra.
void add_shooting_misses_cell(QStandardItemModel* model, int row, int& column, int position,
                              const boost::optional<int>& count, const boost::optional<int>& extra);
// As add_shooting_misses_cell, coloured by the loop (0 the totals).
void add_loop_shooting_cell(QStandardItemModel* model, int row, int& column, int loop,
                            const boost::optional<int>& count, const boost::optional<int>& extra);
// The row-number cell: empty, key 0, in the points colour; ViewNumberColumnHelper numbers it.
void add_number_cell(QStandardItemModel* model, int row, int& column);
void add_int_cell(QStandardItemModel* model, int row, int& column, int value);
// No text, only the key (no alignment).
void add_sort_only_cell(QStandardItemModel* model, int row, int& column, const boost::optional<int>& value);
// No text, the icon when given, centred, key 0.
void add_icon_cell(QStandardItemModel* model, int row, int& column, const boost::optional<QIcon>& icon);

// Times (qint64 keys in microseconds, right-aligned).
void add_time_cell(QStandardItemModel* model, int row, int& column, const Optional_time& time);
// The gap to the reference (the winner's time, get_winner_time), keyed by time - reference.
void add_time_gap_cell(QStandardItemModel* model, int row, int& column, const Optional_time& time,
                       const Optional_time& reference);
void add_start_time_gap_cell(QStandardItemModel* model, int row, int& column, const Optional_time& gap);
// Any of the five time kinds of a loop, coloured by the loop (0 the totals).
void add_loop_time_cell(QStandardItemModel* model, int row, int& column, const Optional_time& time, int loop);

// An athlete's season records (right-aligned; larger seasons, points and races sort first).
void add_record_season_cell(QStandardItemModel* model, int row, int& column, const Record& record);
// The rank, shown only when the record has points; sorted by the rank in any case.
void add_record_rank_cell(QStandardItemModel* model, int row, int& column, const Record& record);
void add_record_points_cell(QStandardItemModel* model, int row, int& column, const Record& record);
void add_record_races_cell(QStandardItemModel* model, int row, int& column, const Record& record);
