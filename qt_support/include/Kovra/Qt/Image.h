#pragma once

#include <Kovra/Qt/export.h>

#include <boost/filesystem/path.hpp>

#include <QRgb>

#include <utility>
#include <vector>

class QIcon;
class QImage;
class QPixmap;

namespace Kovra::Qt
{

// (from, to) pairs of 32-bit ARGB values, tried in order.
using Colour_replacements = std::vector<std::pair<unsigned int, unsigned int>>;

KOVRA_QT_API extern const QRgb rgb_magenta;     // opaque magenta
KOVRA_QT_API extern const QRgb rgb_transparent; // fully transparent black

// Loads the image file (format guessed from the file) into *image as Format_ARGB32.
// Throws boost::filesystem::filesystem_error with the path when the file cannot be read or
// decoded (the code is the system's error when the file cannot be opened, otherwise
// std::errc::invalid_argument).
KOVRA_QT_API void load(const boost::filesystem::path& path, QImage* image);

// Sets every pixel whose ARGB value (alpha included) equals the first value of a pair to
// that pair's second value; the first matching pair wins. Other pixels are left alone.
KOVRA_QT_API void replace(const Colour_replacements& pairs, QImage* image);

// load, then replace; the QPixmap and QIcon forms convert the result.
KOVRA_QT_API void load_and_replace(const boost::filesystem::path& path, const Colour_replacements& pairs,
                                   QImage* image);
KOVRA_QT_API void load_and_replace(const boost::filesystem::path& path, const Colour_replacements& pairs,
                                   QPixmap* pixmap);
KOVRA_QT_API void load_and_replace(const boost::filesystem::path& path, const Colour_replacements& pairs,
                                   QIcon* icon);

} // namespace Kovra::Qt
