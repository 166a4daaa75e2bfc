#pragma once

#include <Kovra/Qt/export.h>

#include <boost/filesystem/path.hpp>

#include <QDomDocument>
#include <QXmlParseException>

#include <cstdint>

namespace Kovra::Qt
{

// The largest XML file load reads and save writes (8 MiB; the program's own files are a few
// hundred kilobytes), and the deepest nesting of elements load admits (they are three levels deep).
inline constexpr std::uintmax_t max_xml_file_size = 8 * 1024 * 1024;
inline constexpr int max_xml_depth = 64;

// Whether XML 1.0 can hold the character (its Char production): tab, line feed, carriage return,
// U+0020 to U+D7FF, U+E000 to U+FFFD and U+10000 to U+10FFFF. load refuses a file holding any
// other character, also as a character reference, and save a document holding one.
constexpr bool is_xml_char(char32_t character)
{
    return character == 0x9 || character == 0xA || character == 0xD ||
           (character >= 0x20 && character <= 0xD7FF) || (character >= 0xE000 && character <= 0xFFFD) ||
           (character >= 0x10000 && character <= 0x10FFFF);
}

// The text with each character that XML 1.0 cannot hold (a lone surrogate counts as one)
// replaced by replacement; an empty replacement drops them.
KOVRA_QT_API QString xml_chars_only(const QString& text, const QString& replacement = QString());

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
// folder must exist. What load would refuse is not written: a document holding a character
// that is no is_xml_char (in a name, a value, a text or a comment), or one whose text would be
// larger than max_xml_file_size.
// Throws boost::filesystem::filesystem_error with the path and the system error code: EILSEQ
// with a message naming the character and where it is, EFBIG with one giving the size, and the
// errors of writing the file.
KOVRA_QT_API void save(const boost::filesystem::path& path, const QDomDocument& document);

// The bytes save writes for the document, unchecked.
KOVRA_QT_API QByteArray saved_bytes(const QDomDocument& document);

// Throws as save does when node, or a node below it, holds a character that is no is_xml_char
// (boost::filesystem::filesystem_error with path, EILSEQ, naming the character and where it
// stands). node need not be in a document's tree.
KOVRA_QT_API void check_xml_chars(const QDomNode& node, const boost::filesystem::path& path);

// Throws as save does when a file of size bytes would be larger than max_xml_file_size
// (boost::filesystem::filesystem_error with path, EFBIG, giving the size).
KOVRA_QT_API void check_saved_size(std::uintmax_t size, const boost::filesystem::path& path);

} // namespace Kovra::Qt
