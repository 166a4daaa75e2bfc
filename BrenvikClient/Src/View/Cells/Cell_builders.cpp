/*
 * Writes the name, dictionary and date cells of the result tables through add_cell_item. Each
 * builder picks the text, the sort key, the background brush from the context's settings, the flag
 * icon from its resources, and the tooltip. Names are translated first and then used both as the
 * shown text and as the QString sort key, so sorting follows the translated names. Date cells show
 * the locale-formatted date but sort by an integer key, so their order is chronological whatever
 * the date format.
 */
#include "View/Cells/Cell_builders.h"

#include "Application/Application.h"
#include "Application/Resources.h"
#include "Application/Service_provider.h"
#include "Application/Settings.h"
#include "Application/Translations.h"
#include "View/Base/Value_formatters.h"
#include "View/Cells/Cell_items.h"
#include "View/Tooltips/Race_tooltips.h"
#include "View/Tooltips/Row_tooltips.h"
#include "View/Tooltips/Tooltip_layout.h"

#include <QStringList>

#include <limits>

namespace
{
// One named value to pass for every optional argument a builder leaves unset.
const boost::none_t none = boost::none;

// A text cell whose text is also its key, with an optional background.
void add_name_cell(QStandardItemModel* model, int row, int& column, const QString& text,
                   const boost::optional<QBrush>& background, const boost::optional<QString>& tooltip)
{
    // The text doubles as the QString sort key; there is no icon, alignment or foreground brush.
    add_cell_item(model, row, column, none, text, text, none, none, background, tooltip);
}

std::pair<QString, QString> athlete_name(const Person& person)
{
    // The family and given name are translated together as one pair. first is the family name and
    // second the given name, as the two name cells below use them.
    return Application::instance()->translate_athlete_name(
        std::make_pair(person.family_name, person.given_name));
}

qint64 date_key(const boost::gregorian::date& date)
{
    // A special date (not-a-date-time or an infinity) takes the missing key, so it sorts after
    // every real day. Any other date gives its Julian Day Number, for example 2,451,545 for 1
    // January 2000.
    return date.is_special() ? missing_int64_key : static_cast<qint64>(date.julian_day());
}

QString weekday_of(const boost::gregorian::date& date)
{
    return weekday_name(to_qdate(date));
}
} // namespace

void add_age_class_cell(QStandardItemModel* model, int row, int& column, Service_provider* context,
                        const Age_class& age_class)
{
    add_name_cell(model, row, column, translate_name("Age_class_name", age_class.name),
                  context->settings->age_class_brush(age_class.id), none);
}

void add_age_classes_cell(QStandardItemModel* model, int row, int& column,
                          const std::vector<Age_class>& age_classes)
{
    QStringList names;
    for (const Age_class& age_class : age_classes)
        names << translate_name("Age_class_name", age_class.name);
    // The empty QString key makes every age-classes cell equal when sorting.
    add_cell_item(model, row, column, none, names.join(QLatin1Char('\n')), QString(), none, none, none, none);
}

void add_competition_cell(QStandardItemModel* model, int row, int& column, Service_provider* context,
                          const Competition& competition)
{
    add_name_cell(model, row, column, translate_name("Competition_name", competition.name),
                  context->settings->competition_brush(competition.id), none);
}

void add_distance_cell(QStandardItemModel* model, int row, int& column, const Distance& distance)
{
    add_name_cell(model, row, column, translate_name("Distance_name", distance.name), none, none);
}

void add_event_cell(QStandardItemModel* model, int row, int& column, Service_provider* context,
                    const Event& event)
{
    add_name_cell(model, row, column, translate_name("Event_name", event.name),
                  context->settings->level_brush(event.level.id), none);
}

void add_gender_cell(QStandardItemModel* model, int row, int& column, Service_provider* context,
                     const Gender& gender)
{
    add_name_cell(model, row, column, translate_name("Gender_name", gender.name),
                  context->settings->gender_brush(gender.id), none);
}

void add_nation_name_cell(QStandardItemModel* model, int row, int& column, const Nation& nation)
{
    add_name_cell(model, row, column, nation_name(nation), none, none);
}

void add_nation_cell(QStandardItemModel* model, int row, int& column, Service_provider* context,
                     const Nation& nation)
{
    // The nation code is both text and key, the flag is the icon, and the translated nation name
    // is the tooltip.
    add_cell_item(model, row, column, context->resources->flag_icon(nation.code), nation.code, nation.code,
                  none, none, none, nation_name(nation));
}

void add_place_cell(QStandardItemModel* model, int row, int& column, Service_provider* context,
                    const Place& place)
{
    // Place names are translated through the context's translations in the "Place_name" context,
    // not through translate_name. The translated name is both shown and sorted on.
    const QString name = context->translations->translate("Place_name", place.name.c_str());
    add_cell_item(model, row, column, context->resources->flag_icon(place.nation.code), name, name, none,
                  none, none, nation_name(place.nation));
}

void add_team_name_cell(QStandardItemModel* model, int row, int& column, const Team& team)
{
    // QString() rather than none sets the item's tooltip to the empty text instead of leaving it
    // unset; the two name cells below do the same.
    add_name_cell(model, row, column, translate_name("Team_name", team.name), none, QString());
}

void add_given_name_cell(QStandardItemModel* model, int row, int& column, const Person& person)
{
    add_name_cell(model, row, column, athlete_name(person).second, none, QString());
}

void add_family_name_cell(QStandardItemModel* model, int row, int& column, const Person& person)
{
    add_name_cell(model, row, column, athlete_name(person).first, none, QString());
}

void add_text_cell(QStandardItemModel* model, int row, int& column, const QString& text)
{
    add_name_cell(model, row, column, text, none, none);
}

void add_empty_cell(QStandardItemModel* model, int row, int& column)
{
    add_name_cell(model, row, column, QString(), none, none);
}

void add_race_date_cell(QStandardItemModel* model, int row, int& column, const Race& race)
{
    // A special ptime has no usable date part, so the day becomes not_a_date_time. format_date
    // then shows it as empty.
    const boost::gregorian::date date = race.date_time.is_special()
                                            ? boost::gregorian::date(boost::gregorian::not_a_date_time)
                                            : race.date_time.date();
    // The key comes from the full date and time rather than the day, so two races on the same day
    // sort by their start time.
    add_cell_item(model, row, column, none, format_date(date), time_sort_key(race.date_time), none, none,
                  none, weekday_of(date));
}

void add_event_date_cell(QStandardItemModel* model, int row, int& column, const Event& event)
{
    add_cell_item(model, row, column, none, format_date(event.date), date_key(event.date), none, none, none,
                  weekday_of(event.date));
}

void add_birthdate_cell(QStandardItemModel* model, int row, int& column, const Person& person)
{
    // A missing birthdate takes missing_int64_key directly. A present but special one gets the
    // same key through date_key.
    const qint64 key = person.birthdate ? date_key(*person.birthdate) : missing_int64_key;
    add_cell_item(model, row, column, none, format_date(person.birthdate), key, none, none, none, none);
}
