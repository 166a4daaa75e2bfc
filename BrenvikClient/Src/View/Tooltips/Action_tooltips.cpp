#include "View/Tooltips/Action_tooltips.h"

#include "Application/Application.h"
#include "Application/Colours.h"
#include "View/Base/HtmlTextBuilder.h"
#include "View/Base/Value_formatters.h"

#include <QCoreApplication>
#include <QFont>
#include <QToolTip>

#include <utility>

namespace
{
class Action_tooltip
{
public:
    explicit Action_tooltip(const char* title) : font_(QToolTip::font())
    {
        builder_.insert(QCoreApplication::translate("", title), Html::_family = font_.family(),
                        Html::_point_size = font_.pointSizeF());
    }

    Action_tooltip& line(const QString& value)
    {
        builder_.endl();
        const boost::optional<QBrush> brush = tooltip_title_brush();
        builder_.insert(value, Html::_family = font_.family(), Html::_point_size = font_.pointSizeF(),
                        Html::_weight = 75, Html::_foreground = brush.value_or(QBrush()));
        return *this;
    }

    QString text() const { return builder_.text(); }

private:
    QFont font_;
    HtmlTextBuilder builder_;
};

QString athlete_name(const Person& person)
{
    const std::pair<QString, QString> name = Application::instance()->translate_athlete_name(
        std::make_pair(person.family_name, person.given_name));
    return name.first + QLatin1Char(' ') + name.second;
}

QString person_tooltip(const char* title, const boost::optional<Person>& person)
{
    Action_tooltip tooltip(title);
    if (person)
        tooltip.line(athlete_name(*person));
    return tooltip.text();
}
} // namespace

QString select_athlete_tooltip(const boost::optional<Person>& person)
{
    return person_tooltip(QT_TRANSLATE_NOOP("", "Select Athlete"), person);
}

QString select_nation_tooltip(const boost::optional<Nation>& nation)
{
    Action_tooltip tooltip(QT_TRANSLATE_NOOP("", "Select Nation"));
    if (nation)
        tooltip.line(nation->code);
    return tooltip.text();
}

QString select_event_tooltip(const boost::optional<Event>& event)
{
    Action_tooltip tooltip(QT_TRANSLATE_NOOP("", "Select Event"));
    if (event)
    {
        const Place& place = event->place;
        tooltip.line(format_date(event->date))
            .line(QCoreApplication::translate("Event_name", event->name.c_str()))
            .line(Application::instance()->translate("Place_name", place.name.c_str()) + QLatin1String(" (") +
                  place.nation.code + QLatin1Char(')'));
    }
    return tooltip.text();
}

QString select_athlete_compare_tooltip(const std::vector<Person>& persons)
{
    Action_tooltip tooltip(QT_TRANSLATE_NOOP("", "Select Athletes To Compare"));
    for (const Person& person : persons)
        tooltip.line(athlete_name(person));
    return tooltip.text();
}

QString athlete_details_tooltip(const boost::optional<Person>& person)
{
    return person_tooltip(QT_TRANSLATE_NOOP("", "Athlete Details"), person);
}

QString race_details_tooltip()
{
    return Action_tooltip(QT_TRANSLATE_NOOP("", "Race Details")).text();
}
