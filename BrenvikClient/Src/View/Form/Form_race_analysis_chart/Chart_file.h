#pragma once

#include <boost/filesystem/path.hpp>

#include <QString>

// The file of a saved chart: "<season>_<event>_<competition code>_<chart title>.png", filled in by
// one substitution (a "%2" in the event name stays as written). The name is made safe as a file
// name: the characters / \ : * ? " < > | and control characters become "_", trailing dots and
// blanks of the name before ".png" are removed, and that part is kept to at most 200 bytes of
// UTF-8 by cutting whole characters from the end of the event name (from the end of the whole
// name only when the other parts alone are longer).
QString chart_file_name(int season, const QString& event_name, const QString& competition_code,
                        const QString& chart_title);

// The file name in the charts folder. Throws std::invalid_argument when the name would not be a
// file directly in that folder (empty, "." or "..", or holding a separator).
boost::filesystem::path chart_file_path(const boost::filesystem::path& charts_dir, const QString& file_name);
