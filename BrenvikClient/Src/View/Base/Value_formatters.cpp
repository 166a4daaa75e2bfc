#include "View/Base/Value_formatters.h"

#include "Application/To_str.h"

#include <BrenvikLib/Ids.h>
#include <BrenvikLib/Race_details.h>
#include <BrenvikLib/Season_records.h>
#include <Kovra/Qt/String.h>

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#include <cmath>
#include <limits>

namespace
{
const qint64 microseconds_per_day = 86400000000LL;

QString qt_text(const std::wstring& text)
{
    return Kovra::Qt::qstr(text);
}

// The race time of a non-negative count of microseconds.
QString format_magnitude(unsigned long long t)
{
    const unsigned long long hours = t / 3600000000ULL;
    const unsigned long long minutes = (t / 60000000ULL) % 60;
    const unsigned long long seconds = (t / 1000000ULL) % 60;
    const unsigned long long tenths = (t % 1000000ULL) / 100000ULL;
    using Kovra::String::to_str;
    QString text;
    bool higher_unit = false;
    if (hours != 0)
    {
        text += qt_text(to_str(hours)) + QLatin1Char(':');
        higher_unit = true;
    }
    if (hours != 0 || minutes != 0)
    {
        text += qt_text(higher_unit ? to_str(minutes, L'0', 2) : to_str(minutes)) + QLatin1Char(':');
        higher_unit = true;
    }
    text += qt_text(higher_unit ? to_str(seconds, L'0', 2) : to_str(seconds)) + QLatin1Char('.');
    return text + qt_text(to_str(tenths));
}
} // namespace

QDate to_qdate(const boost::gregorian::date& date)
{
    if (date.is_special())
        return QDate();
    const boost::gregorian::date::ymd_type ymd = date.year_month_day();
    return QDate(ymd.year, ymd.month, ymd.day);
}

qint64 time_sort_key(const boost::optional<boost::posix_time::ptime>& date_time)
{
    if (!date_time || date_time->is_special())
        return std::numeric_limits<qint64>::max();
    return static_cast<qint64>(date_time->date().julian_day()) * microseconds_per_day +
           date_time->time_of_day().total_microseconds();
}

QString format_date(const boost::optional<boost::gregorian::date>& date)
{
    if (!date)
        return QString();
    const QDate qdate = to_qdate(*date);
    if (qdate.isNull())
        return QString();
    return QLocale::system().toString(qdate, QLocale::ShortFormat);
}

QString format_optional_int(const boost::optional<int>& value)
{
    return value ? QString::number(*value) : QString();
}

QString format_rank(const boost::optional<int>& rank)
{
    if (!rank)
        return QString();
    switch (*rank)
    {
    case BrenvikLib::Status_rank::dsq:
        return QCoreApplication::translate("", "DSQ");
    case BrenvikLib::Status_rank::lap:
        return QCoreApplication::translate("", "LAP");
    case BrenvikLib::Status_rank::dnf:
        return QCoreApplication::translate("", "DNF");
    case BrenvikLib::Status_rank::dns:
        return QCoreApplication::translate("", "DNS");
    default:
        return QString::number(*rank);
    }
}

QString format_ranks(const Season_race& season_race)
{
    QStringList ranks;
    for (int index = 0; index < season_race.ranks_count(); ++index)
        ranks << format_rank(season_race.rank(index));
    return ranks.join(QLatin1String(", "));
}

QString format_shooting_misses(const boost::optional<int>& count, const boost::optional<int>& extra)
{
    if (!count)
        return QString();
    QString text = QString::number(*count);
    if (extra)
        text += QLatin1Char('+') + QString::number(*extra);
    return text;
}

QString format_optional_double(const boost::optional<double>& value)
{
    if (!value)
        return QString();
    // Adding 0.0 turns a negative zero into a positive one, so -0.5 gives "0".
    return QString::number(std::trunc(*value) + 0.0, 'f', 0);
}

QString format_percent(const boost::optional<double>& value)
{
    return value ? QString::number(*value, 'f', 2) : QString();
}

QString format_season(int season)
{
    return QString::number(static_cast<long long>(season) - 1) + QLatin1Char('/') + QString::number(season);
}

QString format_race_time(const boost::posix_time::time_duration& time)
{
    if (time.is_special())
        return QString();
    const long long t = time.total_microseconds();
    if (t < 0)
        return QLatin1Char('-') + format_magnitude(0ULL - static_cast<unsigned long long>(t));
    return format_magnitude(static_cast<unsigned long long>(t));
}

QString format_optional_time(const boost::optional<boost::posix_time::time_duration>& time)
{
    return time ? format_race_time(*time) : QString();
}

QString format_time_gap(const boost::optional<boost::posix_time::time_duration>& time,
                        const boost::optional<boost::posix_time::time_duration>& reference)
{
    if (!time || !reference)
        return QString();
    const boost::posix_time::time_duration gap = *time - *reference;
    return gap.is_special() ? QString() : format_stored_gap(gap);
}

QString format_stored_gap(const boost::optional<boost::posix_time::time_duration>& gap)
{
    if (!gap || gap->is_special())
        return QString();
    const QString sign = gap->total_microseconds() > 0 ? QStringLiteral("+") : QString();
    return sign + format_race_time(*gap);
}

boost::optional<boost::posix_time::time_duration> get_winner_time(const Race_details& details)
{
    const auto is_winner = [](const auto& row) { return row.rank && *row.rank == 1; };
    if (!details.teams.empty())
    {
        for (const Team_result& team : details.teams)
            if (is_winner(team))
                return team.finish_time;
        return boost::none;
    }
    for (const Athlete_result& athlete : details.athletes)
        if (is_winner(athlete))
            return athlete.finish_time;
    return boost::none;
}
