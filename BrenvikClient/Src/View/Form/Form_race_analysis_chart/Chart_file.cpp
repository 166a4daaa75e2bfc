#include "View/Form/Form_race_analysis_chart/Chart_file.h"

#include <Kovra/Qt/String.h>

#include <stdexcept>

namespace
{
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

QString safe_stem(int season, const QString& event_name, const QString& competition_code,
                  const QString& chart_title)
{
    QString stem =
        QStringLiteral("%1_%2_%3_%4").arg(QString::number(season), event_name, competition_code, chart_title);
    for (QChar& c : stem)
        if (is_unsafe(c))
            c = QLatin1Char('_');
    return without_trailing_dots_and_blanks(stem);
}
} // namespace

QString chart_file_name(int season, const QString& event_name, const QString& competition_code,
                        const QString& chart_title)
{
    // A long name loses the end of the event name first, so that the chart title stays.
    QString event = event_name.left(max_stem_bytes);
    QString stem = safe_stem(season, event, competition_code, chart_title);
    while (stem.toUtf8().size() > max_stem_bytes && !event.isEmpty())
    {
        event = without_last_character(event);
        stem = safe_stem(season, event, competition_code, chart_title);
    }
    while (stem.toUtf8().size() > max_stem_bytes)
        stem = without_trailing_dots_and_blanks(without_last_character(stem));
    return stem + QStringLiteral(".png");
}

boost::filesystem::path chart_file_path(const boost::filesystem::path& charts_dir, const QString& file_name)
{
    const boost::filesystem::path name(Kovra::Qt::wstr(file_name));
    if (file_name.isEmpty() || name.has_parent_path() || name != name.filename() || name == "." ||
        name == "..")
        throw std::invalid_argument("\"" + Kovra::Qt::to_utf8(file_name) +
                                    "\" is no file name of the charts folder.");
    return charts_dir / name;
}
