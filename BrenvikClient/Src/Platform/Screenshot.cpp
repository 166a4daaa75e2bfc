#include "Platform/Screenshot.h"

#include <Kovra/Qt/Path.h>
#include <Kovra/String.h>

#include <boost/filesystem/operations.hpp>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <cerrno>

namespace fs = boost::filesystem;

namespace Platform
{
namespace
{

void save_png(const QImage& image, const fs::path& path)
{
    if (!image.save(Kovra::Qt::path_text(path), "PNG"))
        throw fs::filesystem_error("cannot write the screenshot", path,
                                   boost::system::error_code(EIO, boost::system::generic_category()));
}

} // namespace

void copy_active_window_to_clipboard()
{
    QWidget* window = QApplication::activeWindow();
    if (!window)
        return;
    QApplication::clipboard()->setImage(window->grab().toImage(), QClipboard::Clipboard);
}

fs::path next_screenshot_path(const fs::path& folder, const Screenshot_stem& stem)
{
    for (int number = 0;; ++number)
    {
        const fs::path path = folder / (Kovra::String::to_utf8(stem(number)) + ".png");
        if (!fs::exists(path))
            return path;
    }
}

fs::path save_screenshot(const fs::path& folder, const Screenshot_stem& stem, const QImage& image)
{
    if (image.isNull())
        return {};
    fs::create_directories(folder);
    const fs::path path = next_screenshot_path(folder, stem);
    save_png(image, path);
    const int width = 512;
    const int height = image.height() * width / image.width();
    const QImage preview = image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    save_png(preview, folder / (path.stem().string() + "_preview.png"));
    return path;
}

} // namespace Platform
