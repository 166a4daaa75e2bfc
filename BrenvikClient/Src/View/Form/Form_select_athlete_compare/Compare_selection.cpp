/*
 * Holds the pure rules behind the compare dialog: its default date range, its date display format,
 * the ordering of a typed range, and the decoding of a participants item into a mode.
 */
#include "View/Form/Form_select_athlete_compare/Compare_selection.h"

#include <QRegularExpression>

#include <algorithm>

std::pair<QDate, QDate> default_date_range(const std::vector<int>& seasons, const QDate& today)
{
    // The latest listed season wins whatever the vector's order. Without seasons, months 7 to 12
    // count toward the next year's season, while month 3 keeps the current year.
    int season = 0;
    if (!seasons.empty())
        season = *std::max_element(seasons.begin(), seasons.end());
    else
        season = today.month() >= 7 ? today.year() + 1 : today.year();
    return {QDate(season - 1, 11, 1), QDate(season, 4, 30)};
}

QString with_full_year(QString format)
{
    // The lookarounds replace only a lone "yy"; a format already holding "yyyy" is left as it is.
    static const QRegularExpression two_digit_year(QStringLiteral("(?<!y)yy(?!y)"));
    return format.replace(two_digit_year, QStringLiteral("yyyy"));
}

std::pair<QDate, QDate> ordered_dates(const QDate& first, const QDate& second)
{
    if (second < first)
        return {second, first};
    return {first, second};
}

int participants_mode(const QVariant& value, const std::vector<Person>& athletes)
{
    bool is_number = false;
    const int mode = value.toInt(&is_number);
    if (!is_number)
        return -1;
    // The fixed items of the participants box carry negative data, which passes through as the
    // mode.
    if (mode < 0)
        return mode;
    // A non-negative value is an index into athletes; one past the end gives -1 rather than
    // reading outside the vector.
    if (mode >= static_cast<int>(athletes.size()))
        return -1;
    return athletes[mode].id;
}
