#pragma once

#include <Kovra/Qt/export.h>

#include <boost/filesystem/path.hpp>

#include <QDomDocument>
#include <QXmlParseException>

namespace Kovra::Qt
{

// Reads the whole file at path and parses it into *document; the encoding comes from the
// document itself (UTF-8 when it names none). document must not be null.
// Throws boost::filesystem::filesystem_error (carrying the path and the system error code)
// when the file cannot be opened or read, and QXmlParseException (Qt's message, 1-based
// line and column) when it is not well-formed XML; *document is then not usable.
KOVRA_QT_API void load(const boost::filesystem::path& path, QDomDocument* document);

// Writes document.toString(1) as UTF-8 to path with Kovra::Filesystem::save_file: the file is
// replaced atomically and a failure leaves any earlier file untouched. The folder must exist.
// Throws boost::filesystem::filesystem_error (with the path and the system error code).
KOVRA_QT_API void save(const boost::filesystem::path& path, const QDomDocument& document);

} // namespace Kovra::Qt
