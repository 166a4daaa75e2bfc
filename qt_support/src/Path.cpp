/*
 * Converts between QString and boost paths through the native form, which is wide characters on
 * Windows and UTF-8 bytes on other systems.
 */
#include <Kovra/Qt/Path.h>

namespace Kovra::Qt
{

boost::filesystem::path to_path(const QString& text)
{
#ifdef _WIN32
    return boost::filesystem::path(text.toStdWString());
#else
    return boost::filesystem::path(text.toUtf8().toStdString());
#endif
}

QString path_text(const boost::filesystem::path& path)
{
#ifdef _WIN32
    return QString::fromStdWString(path.native());
#else
    return QString::fromUtf8(path.native().data(), static_cast<int>(path.native().size()));
#endif
}

} // namespace Kovra::Qt
