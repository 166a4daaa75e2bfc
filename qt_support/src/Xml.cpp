#include <Kovra/Qt/Path.h>
#include <Kovra/Qt/Xml.h>

#include <Kovra/Filesystem.h>

#include <QDomNamedNodeMap>
#include <QDomProcessingInstruction>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <boost/filesystem/exception.hpp>

#include <algorithm>
#include <vector>

QT_WARNING_DISABLE_DEPRECATED

namespace Kovra::Qt
{
namespace
{

[[noreturn]] void refuse(const QString& message, qint64 line, qint64 column,
                         const boost::filesystem::path& path)
{
    throw QXmlParseException(message, static_cast<int>(std::max<qint64>(column, 1)),
                             static_cast<int>(std::max<qint64>(line, 1)), QString(), path_text(path));
}

// The DOM parser recurses once per level and expands entities without bound, so the text is
// checked first by the stream reader, which keeps its own stack.
void scan(const QByteArray& bytes, const boost::filesystem::path& path)
{
    QXmlStreamReader reader(bytes);
    reader.setNamespaceProcessing(false); // as the DOM parser reads
    int depth = 0;
    while (!reader.atEnd())
    {
        switch (reader.readNext())
        {
        case QXmlStreamReader::StartElement:
            if (++depth > max_xml_depth)
                refuse(QStringLiteral("elements are nested deeper than %1 levels").arg(max_xml_depth),
                       reader.lineNumber(), reader.columnNumber(), path);
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        case QXmlStreamReader::DTD:
            refuse(QStringLiteral("a document type declaration is not admitted"), reader.lineNumber(),
                   reader.columnNumber(), path);
        default:
            break;
        }
    }
    if (reader.hasError())
        refuse(reader.errorString(), reader.lineNumber(), reader.columnNumber(), path);
}

// The text is written as UTF-8; a declaration naming another encoding would have the next reader
// decode it wrongly, so the copy written names UTF-8.
QDomDocument declaring_utf8(const QDomDocument& document)
{
    static const QRegularExpression encoding(QStringLiteral("encoding\\s*=\\s*([\"'])([^\"']*)\\1"));
    const QDomProcessingInstruction declaration = document.firstChild().toProcessingInstruction();
    if (declaration.isNull() || declaration.target() != QLatin1String("xml"))
        return document;
    const QRegularExpressionMatch match = encoding.match(declaration.data());
    if (!match.hasMatch() || match.captured(2).compare(QLatin1String("utf-8"), ::Qt::CaseInsensitive) == 0)
        return document;
    QDomDocument copy = document.cloneNode(true).toDocument();
    copy.firstChild().toProcessingInstruction().setData(declaration.data().replace(
        match.capturedStart(), match.capturedLength(), QStringLiteral("encoding=\"utf-8\"")));
    return copy;
}

// Calls visit(position, length, character) for each character of text, where a lone surrogate
// is the character of its code unit; stops at the first call that returns true.
template <typename Visit> void for_each_character(const QString& text, Visit visit)
{
    const QChar* const characters = text.constData();
    const int size = text.size();
    for (int position = 0; position < size;)
    {
        char32_t character = characters[position].unicode();
        int length = 1;
        if (characters[position].isHighSurrogate() && position + 1 < size &&
            characters[position + 1].isLowSurrogate())
        {
            character = QChar::surrogateToUcs4(characters[position], characters[position + 1]);
            length = 2;
        }
        if (visit(position, length, character))
            return;
        position += length;
    }
}

// The first character of text that XML cannot hold, as "U+0001"; empty when there is none.
QString first_non_xml_char(const QString& text)
{
    QString found;
    for_each_character(text,
                       [&](int, int, char32_t character)
                       {
                           if (is_xml_char(character))
                               return false;
                           found = QStringLiteral("U+%1").arg(
                               QString::number(static_cast<uint>(character), 16).toUpper(), 4,
                               QLatin1Char('0'));
                           return true;
                       });
    return found;
}

// The node after node in document order within top and the nodes below it; null after the last.
QDomNode next_node(QDomNode node, const QDomNode& top)
{
    if (node.hasChildNodes())
        return node.firstChild();
    while (!node.isNull() && node != top && node.nextSibling().isNull())
        node = node.parentNode();
    return node.isNull() || node == top ? QDomNode() : node.nextSibling();
}

[[noreturn]] void refuse_writing(const std::string& message, const boost::filesystem::path& path,
                                 boost::system::errc::errc_t error)
{
    throw boost::filesystem::filesystem_error(message, path, boost::system::errc::make_error_code(error));
}

// Throws when a name or text of the node holds a character that load would refuse.
void check_characters(const QDomNode& node, const boost::filesystem::path& path)
{
    const auto check = [&path](const QString& text, const auto& place)
    {
        const QString character = first_non_xml_char(text);
        if (!character.isEmpty())
            refuse_writing(
                QStringLiteral("The file would hold the character %1 in %2, which an XML file cannot hold")
                    .arg(character, place())
                    .toStdString(),
                path, boost::system::errc::illegal_byte_sequence);
    };
    const QString name = node.nodeName();
    const QString parent = node.parentNode().nodeName();
    if (node.isElement())
    {
        check(name, [&] { return QStringLiteral("the name of the element %1").arg(name); });
        const QDomNamedNodeMap attributes = node.attributes();
        for (int index = 0; index < attributes.count(); ++index)
        {
            const QDomAttr attribute = attributes.item(index).toAttr();
            const auto place = [&]
            { return QStringLiteral("the attribute %1 of the element %2").arg(attribute.name(), name); };
            check(attribute.name(), place);
            check(attribute.value(), place);
        }
    }
    else if (node.isComment())
        check(node.nodeValue(), [&] { return QStringLiteral("a comment in %1").arg(parent); });
    else if (node.isText()) // CDATA sections too
        check(node.nodeValue(), [&] { return QStringLiteral("the text of the element %1").arg(parent); });
    else if (node.isProcessingInstruction())
        check(name + node.nodeValue(),
              [&] { return QStringLiteral("the processing instruction %1").arg(name); });
}

// The bytes of the file at path (empty for bytes of no file) into *document.
void parse_checked(const QByteArray& bytes, const boost::filesystem::path& path, QDomDocument* document)
{
    scan(bytes, path);
    QString message;
    int line = 0;
    int column = 0;
    if (!document->setContent(bytes, &message, &line, &column))
        refuse(message, line, column, path);
    // The DOM parser checks names and processing instructions more strictly than the stream reader,
    // but keeps a NUL after a "]" in a text and cuts a character reference above U+FFFF to
    // sixteen bits, which save then cannot write: the tree kept is read by the stream reader.
    QXmlStreamReader reader(bytes);
    if (!document->setContent(&reader, false, &message, &line, &column))
        refuse(message, line, column, path);
}

} // namespace

void load(const boost::filesystem::path& path, QDomDocument* document)
{
    std::vector<char> content;
    Kovra::Filesystem::load_file(path, &content, max_xml_file_size);
    parse_checked(QByteArray(content.data(), static_cast<int>(content.size())), path, document);
}

void parse(const QByteArray& bytes, QDomDocument* document)
{
    parse_checked(bytes, boost::filesystem::path(), document);
}

QString xml_chars_only(const QString& text, const QString& replacement)
{
    QString kept;
    kept.reserve(text.size());
    for_each_character(text,
                       [&](int position, int length, char32_t character)
                       {
                           if (is_xml_char(character))
                               kept.append(text.midRef(position, length));
                           else
                               kept.append(replacement);
                           return false;
                       });
    return kept;
}

QByteArray saved_bytes(const QDomDocument& document)
{
    return declaring_utf8(document).toString(1).toUtf8();
}

void check_xml_chars(const QDomNode& node, const boost::filesystem::path& path)
{
    for (QDomNode next = node; !next.isNull(); next = next_node(next, node))
        check_characters(next, path);
}

void check_saved_size(std::uintmax_t size, const boost::filesystem::path& path)
{
    if (size > max_xml_file_size)
        refuse_writing("The file would be " + std::to_string(size) + " bytes long, more than the " +
                           std::to_string(max_xml_file_size) + " bytes an XML file may have",
                       path, boost::system::errc::file_too_large);
}

void save(const boost::filesystem::path& path, const QDomDocument& document)
{
    check_xml_chars(document, path);
    const QByteArray bytes = saved_bytes(document);
    check_saved_size(static_cast<std::uintmax_t>(bytes.size()), path);
    Kovra::Filesystem::save_file(path,
                                 std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

} // namespace Kovra::Qt
