#include <Kovra/Qt/Xml.h>

#include <Kovra/Filesystem.h>

#include <QDomProcessingInstruction>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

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
                             static_cast<int>(std::max<qint64>(line, 1)), QString(),
                             QFile::decodeName(QByteArray::fromStdString(path.string())));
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

// The bytes of the file at path (empty for bytes of no file) into *document.
void parse_checked(const QByteArray& bytes, const boost::filesystem::path& path, QDomDocument* document)
{
    scan(bytes, path);
    QString message;
    int line = 0;
    int column = 0;
    if (!document->setContent(bytes, &message, &line, &column))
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

void save(const boost::filesystem::path& path, const QDomDocument& document)
{
    const QByteArray bytes = declaring_utf8(document).toString(1).toUtf8();
    Kovra::Filesystem::save_file(path,
                                 std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

} // namespace Kovra::Qt
