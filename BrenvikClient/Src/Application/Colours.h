#pragma once

#include <boost/optional.hpp>

#include <QBrush>
#include <QString>

#include <map>

// The fixed colours of result tables and tooltips. Every brush is a solid brush, opaque
// unless stated; an empty optional means "no background": the cell keeps the view's default.

// "Courier New" (resolves to a monospaced face): the aligned label and value columns of tooltips.
QString fixed_font_family();

// (100, 149, 237): tooltip titles and chart tracker titles.
boost::optional<QBrush> tooltip_title_brush();

// Background of a rank cell: empty without a rank; rank 1 or less (255, 141, 75); 2 or 3
// (255, 189, 151); 4 to 10 (255, 222, 203); above 10 (255, 240, 228) when the rank lies in
// the points area of the race (in_points_area of the scoring rules), else empty. Status
// codes (above 1000) are never in the points area.
boost::optional<QBrush> rank_brush(int season, int level_id, int age_class_id, int competition_id,
                                   const boost::optional<int>& rank);

// 1 (prone) (255, 255, 224); 2 (standing) (250, 250, 210); 4 (total) (238, 232, 170); else empty.
boost::optional<QBrush> shooting_position_brush(int position);

// Below 0 empty; 0 (totals) (255, 255, 127); even loop (255, 255, 191); odd loop (255, 255, 223).
boost::optional<QBrush> loop_brush(int loop);

// (197, 248, 87): the cells of the row-number column.
boost::optional<QBrush> points_brush();
// (193, 231, 253): the third colour of marked cells on the athlete comparison page.
boost::optional<QBrush> speed_rank_brush();
// (0, 255, 0) with alpha 64: highlighted rows that are not selected.
boost::optional<QBrush> row_highlight_brush();
// (0, 255, 0) with alpha 128: highlighted rows that are selected.
boost::optional<QBrush> selected_row_highlight_brush();

// The id-to-brush maps that Settings holds (key = database id).
std::map<int, QBrush> default_age_class_brushes();   // Senior, Junior, Youth
std::map<int, QBrush> default_competition_brushes(); // empty: competition cells get no background
std::map<int, QBrush> default_gender_brushes();      // Men, Women, Mixed
std::map<int, QBrush> default_level_brushes();       // OG, WCH, WC, ECH, EC
