#pragma once

#include <boost/filesystem/path.hpp>

#include <QByteArray>

namespace Kovra::Qt::Detail
{

// The whole content of the file. Throws boost::filesystem::filesystem_error with the path
// and the system error code.
QByteArray read_file(const boost::filesystem::path& path);

// Replaces the file's content atomically (a temporary file in the same folder, flushed and
// renamed over the target). Throws boost::filesystem::filesystem_error with the path and the
// system error code; the temporary file is removed then.
void write_file(const boost::filesystem::path& path, const QByteArray& bytes);

} // namespace Kovra::Qt::Detail
