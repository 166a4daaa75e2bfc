#pragma once

#include <Kovra/Qt/export.h>

#include <boost/filesystem/path.hpp>

#include <QString>

namespace Kovra::Qt
{

// A file path from its text, and its text back. On POSIX the bytes of a file name are its text in
// UTF-8, whatever the locale of the environment: nothing goes through a wide string or the
// environment's codecvt, which fails for non-ASCII names under C and throws for a locale the
// system lacks. On Windows the path is the wide text itself.
KOVRA_QT_API boost::filesystem::path to_path(const QString& text);
KOVRA_QT_API QString path_text(const boost::filesystem::path& path);

} // namespace Kovra::Qt
