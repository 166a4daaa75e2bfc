/*
 * Loads an image file as ARGB32 and swaps colours in it. load decodes the whole file by its
 * content or else by its suffix, and throws a filesystem_error with invalid_argument when neither
 * works. replace maps each pixel equal to a pair's first colour to that pair's second. The
 * load_and_replace overloads chain the two steps and then convert to a pixmap or an icon.
 */
#include <Kovra/Qt/Image.h>

#include <Kovra/Filesystem.h>

#include <boost/filesystem/exception.hpp>

#include <QBuffer>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPixmap>

#include <limits>
#include <vector>

namespace Kovra::Qt
{

const QRgb rgb_magenta = qRgba(255, 0, 255, 255);
const QRgb rgb_transparent = qRgba(0, 0, 0, 0);

void load(const boost::filesystem::path& path, QImage* image)
{
    std::vector<char> content;
    // The file may be at most the largest int in size, because QByteArray takes an int length.
    Kovra::Filesystem::load_file(path, &content, std::numeric_limits<int>::max());
    QByteArray bytes(content.data(), static_cast<int>(content.size()));
    QBuffer buffer(&bytes);
    // The content names the format; a format without a signature is named by the suffix.
    QImageReader reader(&buffer);
    QImage loaded = reader.read();
    if (loaded.isNull())
    {
        buffer.close();
        // Takes the extension without its dot, lowercased: "Logo.PNG" gives "png".
        const QByteArray suffix = QByteArray::fromStdString(path.extension().string()).mid(1).toLower();
        reader.setDevice(&buffer);
        reader.setFormat(suffix);
        loaded = reader.read();
    }
    if (loaded.isNull())
        throw boost::filesystem::filesystem_error(
            "cannot decode the image: " + reader.errorString().toStdString(), path,
            boost::system::errc::make_error_code(boost::system::errc::invalid_argument));
    // Every loaded image is handed over as ARGB32, whatever format its file held.
    if (loaded.format() != QImage::Format_ARGB32)
        loaded = loaded.convertToFormat(QImage::Format_ARGB32);
    *image = std::move(loaded);
}

void replace(const Colour_replacements& pairs, QImage* image)
{
    for (int x = 0; x < image->width(); ++x)
        for (int y = 0; y < image->height(); ++y)
        {
            const unsigned int pixel = image->pixel(x, y);
            for (const auto& pair : pairs)
                if (pair.first == pixel)
                {
                    image->setPixel(x, y, pair.second);
                    break;
                }
        }
}

void load_and_replace(const boost::filesystem::path& path, const Colour_replacements& pairs, QImage* image)
{
    load(path, image);
    replace(pairs, image);
}

void load_and_replace(const boost::filesystem::path& path, const Colour_replacements& pairs, QPixmap* pixmap)
{
    QImage image;
    load_and_replace(path, pairs, &image);
    *pixmap = QPixmap::fromImage(image);
}

void load_and_replace(const boost::filesystem::path& path, const Colour_replacements& pairs, QIcon* icon)
{
    QPixmap pixmap;
    load_and_replace(path, pairs, &pixmap);
    *icon = QIcon(pixmap);
}

} // namespace Kovra::Qt
