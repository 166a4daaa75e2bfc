#include "View/Chart/Chart_type.h"

#include "View/Chart/Chart_labels.h"
#include "View/Chart/Chart_tracker.h"

#include <QCoreApplication>

#include <utility>

namespace
{
using Tracker = QString (*)(Chart_time_kind, const Race_details&, const Pixel_mapper&, int, const QPointF&);

Chart_type::Tracker_function tracker_of(Tracker tracker, Chart_time_kind kind)
{
    return [tracker, kind](const Race_details& details, const Pixel_mapper& to_pixel, int row,
                           const QPointF& position)
    { return tracker(kind, details, to_pixel, row, position); };
}

std::vector<double> loop_numbers_of(const Race_details& details, int)
{
    return loop_numbers(details);
}

std::vector<double> shooting_loops_of(const Race_details& details, int)
{
    return shooting_loop_numbers(details);
}

// The functions of one race kind (athletes or teams), in the chart types' order.
struct Row_functions
{
    Chart_type::Values_function values[3];
    Chart_type::Range_function ranges[3];
    Chart_type::Name_function curve_name;
    Tracker tracker;
};

std::vector<std::unique_ptr<Chart_type>> chart_types(const Race_details* details, const Row_functions& rows)
{
    const QString loop = QCoreApplication::translate("Form_race_analysis_chart", "Loop");
    const QString titles[3] = {QCoreApplication::translate("Form_race_analysis_chart", "Rank"),
                               QCoreApplication::translate("Form_race_analysis_chart", "Course Time"),
                               QCoreApplication::translate("Form_race_analysis_chart", "Shooting Time")};
    const Chart_type::Values_function x_values[3] = {loop_numbers_of, loop_numbers_of, shooting_loops_of};
    const Chart_type::Range_function x_ranges[3] = {loop_axis_range, loop_axis_range,
                                                    shooting_loop_axis_range};
    const Chart_type::Label_function y_labels[3] = {number_label, minutes_seconds_label,
                                                    minutes_seconds_label};
    const Chart_time_kind kinds[3] = {Chart_time_kind::cumulative, Chart_time_kind::course,
                                      Chart_time_kind::shooting};

    std::vector<std::unique_ptr<Chart_type>> types;
    for (int i = 0; i < 3; ++i)
        types.push_back(std::make_unique<Chart_type>(
            details, titles[i], loop, titles[i], x_ranges[i], rows.ranges[i], number_label, y_labels[i],
            x_values[i], rows.values[i], rows.curve_name, tracker_of(rows.tracker, kinds[i])));
    return types;
}
} // namespace

Chart_type::Chart_type(const Race_details* details, QString title, QString x_axis_title, QString y_axis_title,
                       Range_function x_range, Range_function y_range, Label_function x_label,
                       Label_function y_label, Values_function x_values, Values_function y_values,
                       Name_function curve_name, Tracker_function tracker_text)
    : details(details), title(std::move(title)), x_axis_title(std::move(x_axis_title)),
      y_axis_title(std::move(y_axis_title)), x_range(std::move(x_range)), y_range(std::move(y_range)),
      x_label(std::move(x_label)), y_label(std::move(y_label)), x_values(std::move(x_values)),
      y_values(std::move(y_values)), curve_name(std::move(curve_name)), tracker_text(std::move(tracker_text)),
      x_axis(this->x_range(*details)), y_axis(this->y_range(*details))
{
}

std::vector<std::unique_ptr<Chart_type>> individual_chart_types(const Race_details* details)
{
    return chart_types(details, Row_functions{{athlete_rank_values, athlete_course_time_values,
                                               athlete_shooting_time_values},
                                              {athlete_rank_axis_range, athlete_course_time_axis_range,
                                               athlete_shooting_time_axis_range},
                                              athlete_curve_name,
                                              athlete_tracker_text});
}

std::vector<std::unique_ptr<Chart_type>> team_chart_types(const Race_details* details)
{
    return chart_types(
        details,
        Row_functions{{team_rank_values, team_course_time_values, team_shooting_time_values},
                      {team_rank_axis_range, team_course_time_axis_range, team_shooting_time_axis_range},
                      team_curve_name,
                      team_tracker_text});
}
