#pragma once

#include <Kovra/Qt/export.h>

#include <boost/filesystem/path.hpp>

#include <QDomDocument>
#include <QXmlParseException>

#include <cstdint>

namespace Kovra::Qt
{

// The largest XML file load reads (8 MiB; the program's own files are a few hundred kilobytes),
// and the deepest nesting of elements it admits (they are three levels deep).
inline constexpr std::uintmax_t max_xml_file_size = 8 * 1024 * 1024;
inline constexpr int max_xml_depth = 64;

// Reads the whole file at path and parses it into *document; the encoding comes from the
// document itself (UTF-8 when it names none). document must not be null.
// Before the tree is built, the text is scanned in one iterative pass that refuses what is not
// well-formed, any document type declaration (and with it every entity declaration) and
// elements nested deeper than max_xml_depth.
// Throws boost::filesystem::filesystem_error (carrying the path and the system error code)
// when the file cannot be opened or read, is not a regular file or is larger than
// max_xml_file_size, and QXmlParseException (a message, 1-based line and column, and the path
// in its system identifier) when the text is refused; *document is then not usable.
KOVRA_QT_API void load(const boost::filesystem::path& path, QDomDocument* document);

// Parses the bytes into *document with the checks of load: the encoding comes from the document
// (UTF-8 when it names none); a document type declaration and elements nested deeper than
// max_xml_depth are refused before the tree is built. For XML that does not come from a file.
// Throws QXmlParseException (a message, 1-based line and column) when the text is refused;
// *document is then not usable.
KOVRA_QT_API void parse(const QByteArray& bytes, QDomDocument* document);

// Writes document.toString(1) as UTF-8 to path with Kovra::Filesystem::save_file: the file is
// replaced atomically and a failure leaves any earlier file untouched. An XML declaration that
// names another encoding is written naming "utf-8" (document itself is left as it is). The
// folder must exist.
// Throws boost::filesystem::filesystem_error (with the path and the system error code).
KOVRA_QT_API void save(const boost::filesystem::path& path, const QDomDocument& document);

} // namespace Kovra::Qt
