#pragma once

#include "View/Chart/Chart_geometry.h"
#include "View/Chart/Chart_series.h"

#include <QPointF>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

// What the race analysis chart plots: its titles, how a row's points are computed, the axis
// bounds, the axis label texts, a curve's title and the text that follows the mouse over a curve.
// The bounds are computed once, at construction, from all rows of the race. The details are not
// owned and must outlive the chart type. Not copied.
struct Chart_type
{
    using Range_function = std::function<Axis_range(const Race_details&)>;
    using Label_function = std::function<QString(double value)>;
    using Values_function = std::function<std::vector<double>(const Race_details&, int row)>;
    using Name_function = std::function<QString(const Race_details&, int row)>;
    using Tracker_function = std::function<QString(const Race_details&, const Pixel_mapper& to_pixel, int row,
                                                   const QPointF& position)>;

    Chart_type(const Race_details* details, QString title, QString x_axis_title, QString y_axis_title,
               Range_function x_range, Range_function y_range, Label_function x_label, Label_function y_label,
               Values_function x_values, Values_function y_values, Name_function curve_name,
               Tracker_function tracker_text);
    Chart_type(const Chart_type&) = delete;
    Chart_type& operator=(const Chart_type&) = delete;

    const Race_details* const details;
    // Translated: the combo box text, the plot title and the end of a saved chart's file name.
    const QString title;
    const QString x_axis_title;
    const QString y_axis_title;
    const Range_function x_range;
    const Range_function y_range;
    const Label_function x_label;
    const Label_function y_label;
    const Values_function x_values;
    const Values_function y_values;
    const Name_function curve_name;
    const Tracker_function tracker_text; // rich text; empty for none
    const Axis_range x_axis;
    const Axis_range y_axis;
};

// The chart types of an individual race, in the order of the dialog's combo box: "Rank", "Course
// Time", "Shooting Time" (translated in the context "Form_race_analysis_chart").
std::vector<std::unique_ptr<Chart_type>> individual_chart_types(const Race_details* details);
// The same three for a team race.
std::vector<std::unique_ptr<Chart_type>> team_chart_types(const Race_details* details);
