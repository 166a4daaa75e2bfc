#pragma once

#include <QDomDocument>
#include <QString>

// The defaults of the options file "Options.xml".
namespace Options_defaults
{
inline const QString language = QStringLiteral("English");
inline constexpr int first_day_of_week = 1;
inline const QString def_nation = QStringLiteral("RUS");
inline constexpr int translate_athlete_names = 1;
inline const QString host = QStringLiteral("localhost");
inline constexpr int proxy_type = 2; // QNetworkProxy::NoProxy
inline constexpr int proxy_port = 0;
} // namespace Options_defaults

// The document written when no readable options file exists: the xml processing instruction,
// then the root "Options" with Language, a comment on the days of the week, FirstDayOfWeek,
// DefNation, TranslateAthleteNames, a comment on the proxy types and Update, all with the
// default values.
QDomDocument make_default_options_document();
