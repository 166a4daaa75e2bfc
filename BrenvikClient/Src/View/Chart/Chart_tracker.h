#pragma once

#include "View/Chart/Chart_geometry.h"
#include "View/Chart/Chart_series.h"

#include <QPointF>
#include <QString>

// Curve titles and the rich texts that follow the mouse over a curve of the race analysis chart.
// A row outside the race's list gives the empty text.

// The athlete's family name as Application::translate_athlete_name gives it.
QString athlete_curve_name(const Race_details& details, int row);
// The name of the team's nation, translated in the context "Nation_name".
QString team_curve_name(const Race_details& details, int row);

// The text over the row's curve at the position: when a point of the row's values of that kind
// lies within 4 pixels (find_loop_at), the time tooltip of that loop ("Cumulative Time", "Course
// Time" or "Shooting Time", with the time and rank of the row's loop at that list position);
// otherwise the row's name in bold in the tooltip title colour (athletes: family and given name;
// teams: the team's name).
QString athlete_tracker_text(Chart_time_kind kind, const Race_details& details, const Pixel_mapper& to_pixel,
                             int row, const QPointF& position);
// The same for a team row: the tooltip of the member who ran the loop (the first member with a
// loop of that number) with the team's time and rank of the loop; the bold team name when no
// member ran it.
QString team_tracker_text(Chart_time_kind kind, const Race_details& details, const Pixel_mapper& to_pixel,
                          int row, const QPointF& position);
