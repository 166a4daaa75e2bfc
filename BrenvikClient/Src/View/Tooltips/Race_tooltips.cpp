#include "View/Tooltips/Race_tooltips.h"

#include "Application/Application.h"
#include "View/Base/HtmlTextBuilder.h"
#include "View/Base/Value_formatters.h"
#include "View/Tooltips/Tooltip_layout.h"

namespace
{
QString title_tooltip(const QString& title)
{
    HtmlTextBuilder builder;
    insert_title(builder, title);
    return builder.text();
}

QString race_date(const Race& race)
{
    if (race.date_time.is_special())
        return QString();
    return format_date(race.date_time.date());
}

QString race_place(const Race& race)
{
    const Place& place = race.event.place;
    return Application::instance()->translate("Place_name", place.name.c_str()) + QLatin1String(" (") +
           place.nation.code + QLatin1Char(')');
}
} // namespace

QString score_type_tooltip(const Score_type& score_type)
{
    return title_tooltip(translate_name("Score_type_name", score_type.name));
}

QString race_tooltip(const Race& race)
{
    const QStringList labels = {
        translate_ui(QT_TRANSLATE_NOOP("", "Date")),       translate_ui(QT_TRANSLATE_NOOP("", "Class")),
        translate_ui(QT_TRANSLATE_NOOP("", "Event")),      translate_ui(QT_TRANSLATE_NOOP("", "Place")),
        translate_ui(QT_TRANSLATE_NOOP("", "Gender")),     translate_ui(QT_TRANSLATE_NOOP("", "Distance")),
        translate_ui(QT_TRANSLATE_NOOP("", "Competition"))};
    const QStringList values = {race_date(race),
                                translate_name("Age_class_name", race.age_class.name),
                                translate_name("Event_name", race.event.name),
                                race_place(race),
                                translate_name("Gender_name", race.gender.name),
                                translate_name("Distance_name", race.distance.name),
                                translate_name("Competition_name", race.competition.name)};
    const int label_width = max_length(labels);
    HtmlTextBuilder builder;
    insert_title(builder, translate_ui(QT_TRANSLATE_NOOP("", "Race")));
    insert_blank_line(builder);
    for (int i = 0; i < labels.size(); ++i)
    {
        insert_aligned_line(builder, label_width, labels[i], values[i]);
        if (i + 1 < labels.size())
            builder.endl();
    }
    return builder.text();
}

QString rank_range_title(int bound)
{
    if (bound == -1)
        return translate_ui(QT_TRANSLATE_NOOP("", "Total Races"));
    if (bound < 0)
        return translate_ui(QT_TRANSLATE_NOOP("", "Races Within Points Area"));
    switch (bound)
    {
    case 1:
        return translate_ui(QT_TRANSLATE_NOOP("", "1st Place Races"));
    case 2:
        return translate_ui(QT_TRANSLATE_NOOP("", "2nd Place Races"));
    case 3:
        return translate_ui(QT_TRANSLATE_NOOP("", "3rd Place Races"));
    default:
        return translate_ui(QT_TRANSLATE_NOOP("", "Races Among %1")).arg(bound);
    }
}

QString rank_counter_tooltip(int bound)
{
    return title_tooltip(rank_range_title(bound));
}

QString shooting_percent_tooltip(int position)
{
    switch (position)
    {
    case 1:
        return title_tooltip(translate_ui(QT_TRANSLATE_NOOP("", "Prone Shooting Percentage")));
    case 2:
        return title_tooltip(translate_ui(QT_TRANSLATE_NOOP("", "Standing Shooting Percentage")));
    case 4:
        return title_tooltip(translate_ui(QT_TRANSLATE_NOOP("", "Total Shooting Percentage")));
    default:
        return title_tooltip(QStringLiteral("***"));
    }
}

QString time_column_tooltip(const QString& title, int loop)
{
    HtmlTextBuilder builder;
    insert_title(builder, title);
    insert_blank_line(builder);
    if (loop == 0)
        insert_value(builder, translate_ui(QT_TRANSLATE_NOOP("", "Total")));
    else
        insert_value(builder, translate_ui(QT_TRANSLATE_NOOP("", "Loop")) + QLatin1String(" : ") +
                                  QString::number(loop));
    return builder.text();
}

QString shooting_column_tooltip(int loop)
{
    return time_column_tooltip(translate_ui(QT_TRANSLATE_NOOP("", "Shooting")), loop);
}

QString nation_name(const Nation& nation)
{
    return translate_name("Nation_name", nation.name);
}
