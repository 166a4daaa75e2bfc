#include <Kovra/Qt/Xml.h>

#include <Kovra/Filesystem.h>

#include <vector>

QT_WARNING_DISABLE_DEPRECATED

namespace Kovra::Qt
{

void load(const boost::filesystem::path& path, QDomDocument* document)
{
    std::vector<char> content;
    Kovra::Filesystem::load_file(path, &content);
    const QByteArray bytes(content.data(), static_cast<int>(content.size()));
    QString message;
    int line = 0;
    int column = 0;
    if (!document->setContent(bytes, &message, &line, &column))
        throw QXmlParseException(message, column, line);
}

void save(const boost::filesystem::path& path, const QDomDocument& document)
{
    const QByteArray bytes = document.toString(1).toUtf8();
    Kovra::Filesystem::save_file(path, std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

} // namespace Kovra::Qt
