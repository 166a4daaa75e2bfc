/*
 * Makes the file name and path of a saved chart. chart_file_race gathers a race's translated name
 * parts. chart_file_name joins them with the title, replaces characters that are not allowed in
 * file names and shortens the stem to 200 UTF-8 bytes before adding ".png". chart_file_path
 * accepts only a plain name and joins it to the charts folder.
 */
#include "View/Form/Form_race_analysis_chart/Chart_file.h"

#include "View/Tooltips/Tooltip_layout.h"

#include <Kovra/Qt/Path.h>
#include <Kovra/Qt/String.h>

#include <boost/date_time/gregorian/formatters.hpp>

#include <QStringList>

#include <stdexcept>

namespace
{
// The byte limit covers the stem only; ".png" comes on top.
constexpr int max_stem_bytes = 200;

bool is_unsafe(QChar c)
{
    return QStringLiteral("/\\:*?\"<>|").contains(c) || c.category() == QChar::Other_Control;
}

QString without_trailing_dots_and_blanks(QString text)
{
    while (!text.isEmpty() && (text.endsWith(QLatin1Char('.')) || text.endsWith(QLatin1Char(' '))))
        text.chop(1);
    return text;
}

// Cuts the last character (a surrogate pair whole).
QString without_last_character(QString text)
{
    text.chop(text.size() >= 2 && text.at(text.size() - 1).isLowSurrogate() ? 2 : 1);
    return text;
}

// Joins the parts with "_" and leaves out the date when it is special. For example, season 1,
// event "Ev", code "C", gender "G", race id 7 and title "T" give "1_Ev_C_G_7_T". Unsafe characters
// become "_", and trailing dots and blanks are removed.
QString safe_stem(const Chart_file_race& race, const QString& event_name, const QString& chart_title)
{
    QStringList parts = {QString::number(race.season), event_name, race.competition_code, race.gender_name};
    if (!race.date.is_special())
        parts << QString::fromStdString(boost::gregorian::to_iso_extended_string(race.date));
    parts << QString::number(race.race_id) << chart_title;
    QString stem = parts.join(QLatin1Char('_'));
    for (QChar& c : stem)
        if (is_unsafe(c))
            c = QLatin1Char('_');
    return without_trailing_dots_and_blanks(stem);
}
} // namespace

Chart_file_race chart_file_race(const Race& race)
{
    Chart_file_race parts;
    parts.season = race.event.season;
    parts.event_name = translate_name("Event_name", race.event.name);
    parts.competition_code = translate_name("Competition_code", race.competition.code);
    parts.gender_name = translate_name("Gender_name", race.gender.name);
    if (!race.date_time.is_special())
        parts.date = race.date_time.date();
    parts.race_id = race.id;
    return parts;
}

QString chart_file_name(const Chart_file_race& race, const QString& chart_title)
{
    // A long name loses the end of the event name first, so that the other parts stay.
    QString event = race.event_name.left(max_stem_bytes);
    QString stem = safe_stem(race, event, chart_title);
    // The whole stem is rebuilt after each cut, because the replacements and the trailing trim
    // work on the joined text. The event shrinks one whole character at a time until the stem fits
    // or the event is empty.
    while (stem.toUtf8().size() > max_stem_bytes && !event.isEmpty())
    {
        event = without_last_character(event);
        stem = safe_stem(race, event, chart_title);
    }
    // Used only when the other parts alone are over the limit. It cuts from the end, which takes
    // the title first.
    while (stem.toUtf8().size() > max_stem_bytes)
        stem = without_trailing_dots_and_blanks(without_last_character(stem));
    return stem + QStringLiteral(".png");
}

boost::filesystem::path chart_file_path(const boost::filesystem::path& charts_dir, const QString& file_name)
{
    const boost::filesystem::path name = Kovra::Qt::to_path(file_name);
    // Rejects anything that is not a single bare file name, so the result always lies directly
    // inside charts_dir.
    if (file_name.isEmpty() || name.has_parent_path() || name != name.filename() || name == "." ||
        name == "..")
        throw std::invalid_argument("\"" + Kovra::Qt::to_utf8(file_name) +
                                    "\" is no file name of the charts folder.");
    return charts_dir / name;
}
