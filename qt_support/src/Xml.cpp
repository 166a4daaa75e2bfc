#include <Kovra/Qt/Xml.h>

#include "File_io.h"

QT_WARNING_DISABLE_DEPRECATED

namespace Kovra::Qt
{

void load(const boost::filesystem::path& path, QDomDocument* document)
{
    const QByteArray bytes = Detail::read_file(path);
    QString message;
    int line = 0;
    int column = 0;
    if (!document->setContent(bytes, &message, &line, &column))
        throw QXmlParseException(message, column, line);
}

void save(const boost::filesystem::path& path, const QDomDocument& document)
{
    Detail::write_file(path, document.toString(1).toUtf8());
}

} // namespace Kovra::Qt
