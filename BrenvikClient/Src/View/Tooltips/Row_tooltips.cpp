#include "View/Tooltips/Row_tooltips.h"

#include "Application/Application.h"
#include "Application/Colours.h"
#include "View/Base/HtmlTextBuilder.h"
#include "View/Base/Value_formatters.h"
#include "View/Tooltips/Race_tooltips.h"
#include "View/Tooltips/Tooltip_layout.h"

#include <BrenvikLib/Ids.h>
#include <BrenvikLib/Season_records.h>
#include <BrenvikLib/Statistics_records.h>

#include <utility>

namespace
{
std::pair<QString, QString> athlete_name(const Person& person)
{
    return Application::instance()->translate_athlete_name(
        std::make_pair(person.family_name, person.given_name));
}

QString display_name(const Person& person)
{
    const std::pair<QString, QString> name = athlete_name(person);
    return name.first + QLatin1Char(' ') + name.second;
}

QString display_name(const Team& team)
{
    return translate_name("Team_name", team.name);
}

QString loop_text(int loop, const char* totals_text)
{
    if (loop == 0)
        return translate_ui(totals_text);
    return translate_ui(QT_TRANSLATE_NOOP("", "Loop")) + QLatin1Char(' ') + QString::number(loop);
}

// Aligned lines of labels and values, the values filled to their common width.
void insert_padded_lines(HtmlTextBuilder& builder, const QStringList& labels, const QStringList& values)
{
    const int label_width = max_length(labels);
    const int value_width = max_length(values);
    for (int i = 0; i < labels.size(); ++i)
    {
        if (i > 0)
            builder.endl();
        insert_aligned_line(builder, label_width, labels[i], pad_left(value_width, values[i]));
    }
}

// The contributing athletes of a nations-cup total and the relay share, one line each.
void insert_nations_cup_block(HtmlTextBuilder& builder, const Season_total& total, int points)
{
    std::vector<std::pair<Person, int>> athletes;
    total.get_nc_athletes(&athletes);
    QStringList names;
    QStringList values;
    long long sum = 0;
    for (const auto& entry : athletes)
    {
        names << athlete_name(entry.first).first;
        values << QString::number(entry.second);
        sum += entry.second;
    }
    const long long relay = points - sum;
    if (relay > 0)
    {
        names << translate_ui(QT_TRANSLATE_NOOP("", "Relay"));
        values << QString::number(relay);
    }
    const int name_width = max_length(names);
    const int value_width = max_length(values);
    builder.endl();
    for (int i = 0; i < names.size(); ++i)
    {
        builder.endl();
        insert_aligned_line(builder, name_width, names[i], pad_left(value_width, values[i]));
    }
}

void insert_rank_time_gap(HtmlTextBuilder& builder, const Optional_time& time, const Optional_rank& rank)
{
    if (!time || !rank)
        return;
    insert_blank_line(builder);
    const QStringList labels = {translate_ui(QT_TRANSLATE_NOOP("", "Rank")),
                                translate_ui(QT_TRANSLATE_NOOP("", "Time")),
                                translate_ui(QT_TRANSLATE_NOOP("", "Gap"))};
    const QStringList values = {QString::number(rank->first), format_race_time(*time),
                                format_stored_gap(rank->second)};
    const int label_width = max_length(labels);
    for (int i = 0; i < labels.size(); ++i)
    {
        if (i > 0)
            builder.endl();
        insert_aligned_line(builder, label_width, labels[i], values[i]);
    }
}

QString time_tooltip(const QString& name, int loop, const QString& title, const Optional_time& time,
                     const Optional_rank& rank)
{
    HtmlTextBuilder builder;
    insert_title(builder, name);
    insert_blank_line(builder);
    insert_subtitle(builder, title);
    insert_blank_line(builder);
    insert_value(builder, loop_text(loop, QT_TRANSLATE_NOOP("", "Total")));
    insert_rank_time_gap(builder, time, rank);
    return builder.text();
}

QString shooting_tooltip(const QString& name, int loop)
{
    HtmlTextBuilder builder;
    insert_title(builder, name);
    insert_blank_line(builder);
    insert_subtitle(builder, translate_ui(QT_TRANSLATE_NOOP("", "Shooting")));
    insert_blank_line(builder);
    insert_value(builder, loop_text(loop, QT_TRANSLATE_NOOP("", "Total")));
    return builder.text();
}
} // namespace

QString season_points_tooltip(const Score_type& score_type, const Season_total& total)
{
    HtmlTextBuilder builder;
    insert_title(builder, translate_name("Score_type_name", score_type.name));
    const boost::optional<std::pair<int, int>> entry = total.points(score_type.id);
    if (!entry)
        return builder.text();
    insert_blank_line(builder);
    insert_padded_lines(
        builder, {translate_ui(QT_TRANSLATE_NOOP("", "Points")), translate_ui(QT_TRANSLATE_NOOP("", "Rank"))},
        {QString::number(entry->first), QString::number(entry->second)});
    if (score_type.id == BrenvikLib::Score_type_id::nations_cup && entry->first > 0)
        insert_nations_cup_block(builder, total, entry->first);
    return builder.text();
}

QString season_race_tooltip(const Season_race& season_race, const std::vector<Score_type>& score_types)
{
    if (season_race.ranks_count() < 1)
        return QString();
    const QString rank_label = translate_ui(season_race.ranks_count() == 1 ? QT_TRANSLATE_NOOP("", "Rank")
                                                                           : QT_TRANSLATE_NOOP("", "Ranks"));
    QStringList codes;
    QStringList points;
    std::vector<bool> struck;
    for (const Score_type& score_type : score_types)
    {
        const boost::optional<std::pair<int, bool>> entry = season_race.points(score_type.id);
        if (!entry)
            continue;
        codes << translate_name("Score_type_code", score_type.code);
        points << QString::number(entry->first);
        struck.push_back(!entry->second);
    }
    HtmlTextBuilder builder;
    insert_title(builder, translate_ui(QT_TRANSLATE_NOOP("", "Race")));
    insert_blank_line(builder);
    insert_value(builder, rank_label + QLatin1String(" : ") + format_ranks(season_race));
    if (!codes.isEmpty())
    {
        insert_blank_line(builder);
        builder.insert(translate_ui(QT_TRANSLATE_NOOP("", "Points")), Html::_family = fixed_font_family(),
                       Html::_foreground = *tooltip_title_brush());
        builder.endl();
        const int code_width = max_length(codes);
        const int points_width = max_length(points);
        for (int i = 0; i < codes.size(); ++i)
        {
            insert_value(builder, pad_right(code_width, codes[i]) + QLatin1String(" : "));
            builder.insert(pad_left(points_width, points[i]), Html::_family = fixed_font_family(),
                           Html::_strike_out = bool(struck[i]));
            if (i + 1 < codes.size())
                builder.endl();
        }
    }
    return builder.text();
}

QString ranks_statistics_tooltip(int from, int to, const Ranks_statistics& statistics,
                                 const std::vector<Competition>& competitions)
{
    QStringList labels = {translate_ui(QT_TRANSLATE_NOOP("", "Total")),
                          translate_ui(QT_TRANSLATE_NOOP("", "Non-Team")),
                          translate_ui(QT_TRANSLATE_NOOP("", "Team"))};
    QStringList values = {QString::number(statistics.total_count(from, to)),
                          QString::number(statistics.no_team_count(from, to)),
                          QString::number(statistics.team_count(from, to))};
    for (const Competition& competition : competitions)
    {
        labels << translate_name("Competition_name", competition.name);
        values << QString::number(statistics.competition_count(from, to, competition.id));
    }
    const int label_width = max_length(labels);
    const int value_width = max_length(values);
    HtmlTextBuilder builder;
    insert_title(builder, rank_range_title(to));
    insert_blank_line(builder);
    for (int i = 0; i < labels.size(); ++i)
    {
        insert_aligned_line(builder, label_width, labels[i], pad_left(value_width, values[i]));
        if (i + 1 < labels.size())
            builder.endl();
        if (i == 0 || i == 2)
            builder.endl();
    }
    return builder.text();
}

QString shooting_statistics_tooltip(int position, const Shooting_statistics& statistics)
{
    QString title = QStringLiteral("***");
    if (position == 1)
        title = translate_ui(QT_TRANSLATE_NOOP("", "Prone Shooting"));
    else if (position == 2)
        title = translate_ui(QT_TRANSLATE_NOOP("", "Standing Shooting"));
    else if (position == 4)
        title = translate_ui(QT_TRANSLATE_NOOP("", "Total Shooting"));
    const Shooting_counter& counter = statistics.counter(position);
    const QStringList labels = {
        translate_ui(QT_TRANSLATE_NOOP("", "Percent")), translate_ui(QT_TRANSLATE_NOOP("", "Counted")),
        translate_ui(QT_TRANSLATE_NOOP("", "Hit")), translate_ui(QT_TRANSLATE_NOOP("", "Missed"))};
    const QStringList values = {format_percent(counter.percent()), QString::number(counter.total_count()),
                                QString::number(counter.hit_count()), QString::number(counter.miss_count())};
    const QBrush colours[] = {QBrush(Qt::blue), QBrush(Qt::darkGreen), QBrush(Qt::red)};
    const int label_width = max_length(labels);
    const int value_width = max_length(values);
    HtmlTextBuilder builder;
    insert_title(builder, title);
    insert_blank_line(builder);
    insert_aligned_line(builder, label_width, labels[0], pad_left(value_width, values[0]));
    for (int i = 1; i < labels.size(); ++i)
    {
        builder.endl();
        builder.insert(pad_right(label_width, labels[i]) + QLatin1String(" : ") +
                           pad_left(value_width, values[i]),
                       Html::_family = fixed_font_family(), Html::_foreground = colours[i - 1]);
    }
    return builder.text();
}

QString athlete_time_tooltip(const Person& person, int loop, const QString& title, const Optional_time& time,
                             const Optional_rank& rank)
{
    return time_tooltip(display_name(person), loop, title, time, rank);
}

QString team_time_tooltip(const Team& team, int loop, const QString& title, const Optional_time& time,
                          const Optional_rank& rank)
{
    return time_tooltip(display_name(team), loop, title, time, rank);
}

QString athlete_stage_time_tooltip(const Person& person, const Team& team, int loop, const QString& title,
                                   const Optional_time& time, const Optional_rank& rank)
{
    HtmlTextBuilder builder;
    insert_title(builder, display_name(team));
    builder.endl();
    insert_title(builder, display_name(person));
    insert_blank_line(builder);
    insert_subtitle(builder, title);
    insert_blank_line(builder);
    insert_value(builder, loop_text(loop, QT_TRANSLATE_NOOP("", "At The Stage")));
    insert_rank_time_gap(builder, time, rank);
    return builder.text();
}

QString athlete_shooting_tooltip(int loop, const Person& person)
{
    return shooting_tooltip(display_name(person), loop);
}

QString team_shooting_tooltip(const Team& team, int loop)
{
    return shooting_tooltip(display_name(team), loop);
}

QString compare_race_tooltip(const QString& race_rank, const QString& shooting, const QString& speed_rank,
                             const QString& cumulative_time, const QString& shooting_time,
                             const QString& course_time)
{
    const QStringList first_labels = {translate_ui(QT_TRANSLATE_NOOP("", "Race Rank")),
                                      translate_ui(QT_TRANSLATE_NOOP("", "Shooting")),
                                      translate_ui(QT_TRANSLATE_NOOP("", "Speed Rank"))};
    const QStringList second_labels = {translate_ui(QT_TRANSLATE_NOOP("", "Cumulative Time")),
                                       translate_ui(QT_TRANSLATE_NOOP("", "Shooting Time")),
                                       translate_ui(QT_TRANSLATE_NOOP("", "Course Time"))};
    const QStringList first_values = {race_rank, shooting, speed_rank};
    const QStringList second_values = {cumulative_time, shooting_time, course_time};
    HtmlTextBuilder builder;
    for (int i = 0; i < 3; ++i)
    {
        insert_aligned_line(builder, max_length(first_labels), first_labels[i], first_values[i]);
        builder.endl();
    }
    builder.endl();
    for (int i = 0; i < 3; ++i)
    {
        insert_aligned_line(builder, max_length(second_labels), second_labels[i], second_values[i]);
        builder.endl();
    }
    return builder.text();
}

QString weekday_name(const QDate& date)
{
    static const char* const names[] = {QT_TRANSLATE_NOOP("", "Monday"),    QT_TRANSLATE_NOOP("", "Tuesday"),
                                        QT_TRANSLATE_NOOP("", "Wednesday"), QT_TRANSLATE_NOOP("", "Thursday"),
                                        QT_TRANSLATE_NOOP("", "Friday"),    QT_TRANSLATE_NOOP("", "Saturday"),
                                        QT_TRANSLATE_NOOP("", "Sunday")};
    if (!date.isValid())
        return QString();
    return translate_ui(names[date.dayOfWeek() - 1]);
}
