#pragma once

#include <BrenvikLib/Record_types.h>

#include <QBrush>
#include <QIcon>
#include <QMetaType>
#include <QString>
#include <QVariant>
#include <QtGlobal>

#include <boost/optional.hpp>

#include <vector>

class QStandardItemModel;

// Item-data roles of the result tables, one enumeration so that no two meanings share a number:
// sort_key_role is Qt::UserRole + 1 and each role after it the next number. Every table's
// sort-filter proxy sorts by sort_key_role; each of the others is set by the tables named above it.
enum Item_role : int
{
    sort_key_role = Qt::UserRole + 1, // every cell's sort key (QString, int, qint64 or double)

    // Season overview and athlete comparison tables.
    row_record_role,        // "const Person*" of the row (family-name cell)
    row_nation_role,        // "const Nation*" of the row or of its athlete
    race_column_index_role, // index of the race in the page's race list (race column headers)
    column_race_role,       // "const Race*" of a race column (race column headers)
    activation_role,        // what activating a cell opens: 1 athlete details, 2 race details

    // Season overview tables.
    column_kind_role,       // Column_kind of a header
    score_type_role,        // score type id of a points header
    shooting_position_role, // shooting position (1 prone, 2 standing, 4 total) of a header
    rank_from_role,         // bounds of Ranks_statistics::total_count on rank-counter headers
    rank_to_role,
    nation_code_role, // the athlete's nation code (nation cell of the athletes table)

    // Race results, race analysis and chart tables, on source-model items.
    team_index_role,       // column 0 of a team table's rows: the index of the row's team in
                           // Race_details::teams (int)
    athlete_index_role,    // column 0 of every row: individual tables the index in Race_details::athletes;
                           // team tables the member's index in its team's members, -1 on team rows (int)
    race_nation_code_role, // the Nation cell of an individual table: the code of the athlete's race nation
    time_kind_role,        // race analysis headers of the loop-group columns: their Time_kind (int); a
                           // header without it is a fixed column
    loop_number_role,      // the same headers: the loop number (1..n, 0 in the total group; int)
    stage_kind_role        // the stage columns among them: the shooting position (1, 2, 4; int)
};

// What the cells of a season overview column show (column_kind_role of its header).
enum Column_kind : int
{
    athletes_points_column = 1,
    nations_points_column = 2,
    athletes_shooting_percent_column = 3,
    athletes_rank_counter_column = 5,
    nations_rank_counter_column = 6,
    athletes_race_column = 7,
    nations_race_column = 8
};

// The missing-value sort keys: they sort after every present value in ascending order.
constexpr int missing_int_key = 2147483647;
constexpr qint64 missing_int64_key = 9223372036854775807LL;
constexpr double missing_double_key = 1.7976931348623157e308;

// Alignments of the cells: numbers, times and ranks right, shooting figures and icons centred.
constexpr Qt::Alignment right_alignment = Qt::AlignRight | Qt::AlignVCenter;    // 130
constexpr Qt::Alignment centre_alignment = Qt::AlignHCenter | Qt::AlignVCenter; // 132

// Puts a new item at (row, column) of the model, then advances column by one. The item
// gets the text, the sort key under sort_key_role and, when given, the icon, alignment,
// foreground and background brushes and tooltip; it is never editable. The model owns the
// item and deletes an item that stood there before. One overload per sort-key type.
void add_cell_item(QStandardItemModel* model, int row, int& column, const boost::optional<QIcon>& icon,
                   const QString& text, const QString& sort_key,
                   const boost::optional<Qt::Alignment>& alignment, const boost::optional<QBrush>& foreground,
                   const boost::optional<QBrush>& background, const boost::optional<QString>& tooltip);
void add_cell_item(QStandardItemModel* model, int row, int& column, const boost::optional<QIcon>& icon,
                   const QString& text, const int& sort_key, const boost::optional<Qt::Alignment>& alignment,
                   const boost::optional<QBrush>& foreground, const boost::optional<QBrush>& background,
                   const boost::optional<QString>& tooltip);
void add_cell_item(QStandardItemModel* model, int row, int& column, const boost::optional<QIcon>& icon,
                   const QString& text, const qint64& sort_key,
                   const boost::optional<Qt::Alignment>& alignment, const boost::optional<QBrush>& foreground,
                   const boost::optional<QBrush>& background, const boost::optional<QString>& tooltip);
void add_cell_item(QStandardItemModel* model, int row, int& column, const boost::optional<QIcon>& icon,
                   const QString& text, const double& sort_key,
                   const boost::optional<Qt::Alignment>& alignment, const boost::optional<QBrush>& foreground,
                   const boost::optional<QBrush>& background, const boost::optional<QString>& tooltip);

// Variant types of the tables and actions: QVariant::fromValue and qvariant_cast. A pointer
// variant never owns its record, which must outlive it (records live as long as their page);
// casting a variant of another type gives a null pointer. "std::vector<int>" is Qt's own
// sequential-container type: value<std::vector<int>>() of another variant gives an empty list.
Q_DECLARE_METATYPE(const Race*)
Q_DECLARE_METATYPE(const Person*)
Q_DECLARE_METATYPE(const Nation*)
