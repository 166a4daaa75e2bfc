#include "View/Form/Form_athlete_details/Athlete_age.h"

#include <QCoreApplication>

namespace
{
// The (month, day) on which the birthday falls in the given year.
std::pair<int, int> birthday_in(const boost::gregorian::date& birthdate, int year)
{
    const int month = birthdate.month();
    const int day = birthdate.day();
    if (month == 2 && day == 29 && !boost::gregorian::gregorian_calendar::is_leap_year(year))
        return {2, 28};
    return {month, day};
}

QString count_text(const char* source, int count)
{
    QString text = QCoreApplication::translate("Form_athlete_details", source, nullptr, count);
    if (text.contains(QLatin1String("%1")))
        text = text.arg(count);
    return text;
}
} // namespace

boost::optional<Athlete_age> athlete_age(const boost::gregorian::date& birthdate,
                                         const boost::gregorian::date& today)
{
    if (birthdate.is_special() || today.is_special() || birthdate > today)
        return boost::none;
    Athlete_age age;
    age.years = today.year() - birthdate.year();
    const std::pair<int, int> now{today.month(), today.day()};
    if (now < birthday_in(birthdate, today.year()))
        --age.years;
    // Boost's month arithmetic keeps the end of a month and clamps a missing day.
    const boost::gregorian::date reference = today - boost::gregorian::months(12 * age.years);
    age.days = static_cast<int>((reference - birthdate).days());
    return age;
}

QString age_text(const boost::optional<Athlete_age>& age)
{
    if (!age)
        return QString();
    return count_text(QT_TRANSLATE_N_NOOP("Form_athlete_details", "%n years"), age->years) +
           QLatin1Char(' ') + count_text(QT_TRANSLATE_N_NOOP("Form_athlete_details", "%n days"), age->days);
}
