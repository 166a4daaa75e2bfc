#pragma once

#include <BrenvikLib/Record_types.h>

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <boost/filesystem/path.hpp>

#include <QString>

// What the name of a saved chart tells of its race, the texts as the program shows them.
struct Chart_file_race
{
    int season = 0;
    QString event_name;
    QString competition_code;
    QString gender_name;
    boost::gregorian::date date{boost::gregorian::not_a_date_time}; // special: no date in the name
    int race_id = 0;
};

// The race's parts of a chart's file name: its event's season, its event name, competition code and
// gender name translated in the contexts "Event_name", "Competition_code" and "Gender_name", the day of
// its start (none when its start is unknown) and its id.
Chart_file_race chart_file_race(const Race& race);

// The file of a saved chart:
// "<season>_<event>_<competition code>_<gender>_<date>_<race id>_<chart title>.png", the date as
// yyyy-MM-dd (left out with its "_" when it is special) and the race id in decimal: two races never
// share a name, and a chart saved again replaces its own file. The parts are joined as written (a
// "%2" in the event name stays). The name is made safe as a file name: the characters / \ : * ? " < >
// | and control characters become "_", trailing dots and blanks of the name before ".png" are
// removed, and that part is kept to at most 200 bytes of UTF-8 by cutting whole characters from the
// end of the event name (from the end of the whole name, the title first, only when the other parts
// alone are longer).
QString chart_file_name(const Chart_file_race& race, const QString& chart_title);

// The file name in the charts folder. Throws std::invalid_argument when the name would not be a
// file directly in that folder (empty, "." or "..", or holding a separator).
boost::filesystem::path chart_file_path(const boost::filesystem::path& charts_dir, const QString& file_name);
