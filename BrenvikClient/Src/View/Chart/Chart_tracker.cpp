#include "View/Chart/Chart_tracker.h"

#include "Application/Application.h"
#include "View/Base/HtmlTextBuilder.h"
#include "View/Tooltips/Race_tooltips.h"
#include "View/Tooltips/Row_tooltips.h"
#include "View/Tooltips/Tooltip_layout.h"

namespace
{
QString kind_title(Chart_time_kind kind)
{
    switch (kind)
    {
    case Chart_time_kind::cumulative:
        return translate_ui(QT_TRANSLATE_NOOP("", "Cumulative Time"));
    case Chart_time_kind::course:
        return translate_ui(QT_TRANSLATE_NOOP("", "Course Time"));
    case Chart_time_kind::shooting:
        break;
    }
    return translate_ui(QT_TRANSLATE_NOOP("", "Shooting Time"));
}

const Optional_time& kind_time(Chart_time_kind kind, const Loop_result& loop)
{
    switch (kind)
    {
    case Chart_time_kind::cumulative:
        return loop.cumulative_time;
    case Chart_time_kind::course:
        return loop.course_time;
    case Chart_time_kind::shooting:
        break;
    }
    return loop.shooting_time;
}

const Optional_rank& kind_rank(Chart_time_kind kind, const Loop_result& loop)
{
    switch (kind)
    {
    case Chart_time_kind::cumulative:
        return loop.cumulative_rank;
    case Chart_time_kind::course:
        return loop.course_rank;
    case Chart_time_kind::shooting:
        break;
    }
    return loop.shooting_rank;
}

std::vector<double> kind_x_values(Chart_time_kind kind, const Race_details& details)
{
    return kind == Chart_time_kind::shooting ? shooting_loop_numbers(details) : loop_numbers(details);
}

// The loop found at the position, or -1.
int loop_at(Chart_time_kind kind, const Race_details& details, const Pixel_mapper& to_pixel,
            const QPointF& position, const std::vector<double>& y)
{
    return find_loop_at(to_pixel, kind_x_values(kind, details), position, y);
}

// The loop at list position k - 1, or null beyond the list.
const Loop_result* loop_at_position(const std::vector<Loop_result>& loops, int k)
{
    if (k < 1 || k > static_cast<int>(loops.size()))
        return nullptr;
    return &loops[static_cast<std::size_t>(k) - 1];
}

QString bold_title(const QString& text)
{
    HtmlTextBuilder builder;
    insert_title(builder, text);
    return builder.text();
}

std::pair<QString, QString> athlete_names(const Person& person)
{
    return Application::instance()->translate_athlete_name({person.family_name, person.given_name});
}

std::vector<double> kind_athlete_values(Chart_time_kind kind, const Race_details& details, int row)
{
    switch (kind)
    {
    case Chart_time_kind::cumulative:
        return athlete_rank_values(details, row);
    case Chart_time_kind::course:
        return athlete_course_time_values(details, row);
    case Chart_time_kind::shooting:
        break;
    }
    return athlete_shooting_time_values(details, row);
}

std::vector<double> kind_team_values(Chart_time_kind kind, const Race_details& details, int row)
{
    switch (kind)
    {
    case Chart_time_kind::cumulative:
        return team_rank_values(details, row);
    case Chart_time_kind::course:
        return team_course_time_values(details, row);
    case Chart_time_kind::shooting:
        break;
    }
    return team_shooting_time_values(details, row);
}
} // namespace

QString athlete_curve_name(const Race_details& details, int row)
{
    if (!athlete_loops(details, row))
        return QString();
    return athlete_names(details.athletes[static_cast<std::size_t>(row)].person).first;
}

QString team_curve_name(const Race_details& details, int row)
{
    if (!team_loops(details, row))
        return QString();
    return nation_name(details.teams[static_cast<std::size_t>(row)].team.nation);
}

QString athlete_tracker_text(Chart_time_kind kind, const Race_details& details, const Pixel_mapper& to_pixel,
                             int row, const QPointF& position)
{
    if (!athlete_loops(details, row))
        return QString();
    const Athlete_result& athlete = details.athletes[static_cast<std::size_t>(row)];
    const int k = loop_at(kind, details, to_pixel, position, kind_athlete_values(kind, details, row));
    if (k >= 1)
    {
        const Loop_result* loop = loop_at_position(athlete.loops, k);
        return athlete_time_tooltip(athlete.person, k, kind_title(kind),
                                    loop ? kind_time(kind, *loop) : Optional_time(),
                                    loop ? kind_rank(kind, *loop) : Optional_rank());
    }
    const std::pair<QString, QString> names = athlete_names(athlete.person);
    return bold_title(names.first + QLatin1Char(' ') + names.second);
}

QString team_tracker_text(Chart_time_kind kind, const Race_details& details, const Pixel_mapper& to_pixel,
                          int row, const QPointF& position)
{
    if (!team_loops(details, row))
        return QString();
    const Team_result& team = details.teams[static_cast<std::size_t>(row)];
    const int k = loop_at(kind, details, to_pixel, position, kind_team_values(kind, details, row));
    if (k >= 1)
        for (const Athlete_result& member : team.members)
            if (find_loop(member.loops, k))
            {
                const Loop_result* loop = loop_at_position(team.loops, k);
                return athlete_stage_time_tooltip(member.person, team.team, k, kind_title(kind),
                                                  loop ? kind_time(kind, *loop) : Optional_time(),
                                                  loop ? kind_rank(kind, *loop) : Optional_rank());
            }
    return bold_title(translate_name("Team_name", team.team.name));
}
