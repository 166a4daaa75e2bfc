/*
 * Tests colour replacement and image loading. Each case gets a fresh temporary folder from the
 * fixture and writes image files into it with Qt. It then loads them with load or load_and_replace
 * into a QImage, QPixmap or QIcon. Loading yields ARGB32 and reads the file's content whatever its
 * suffix. A missing or undecodable file throws a filesystem_error carrying the path.
 */
#include <Kovra/Qt/Image.h>

#include <Brenvik/Testing/Expected_error.h>
#include <Brenvik/Testing/Temporary_folder.h>

#include <boost/filesystem.hpp>
#include <boost/filesystem/fstream.hpp>

#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

namespace fs = boost::filesystem;
using namespace Kovra::Qt;

namespace
{

class Qt_image : public ::testing::Test
{
protected:
    // A 2 x 1 image: magenta, then magenta with alpha 254.
    static QImage sample()
    {
        QImage image(2, 1, QImage::Format_ARGB32);
        image.setPixel(0, 0, rgb_magenta);
        image.setPixel(1, 0, qRgba(255, 0, 255, 254));
        return image;
    }

    const Brenvik::Testing::Temporary_folder temporary;
    // Initialised after temporary because members are built in declaration order; swapping the two
    // would ask an unbuilt folder for its path.
    const fs::path folder = temporary.path();
};

TEST_F(Qt_image, replace_uses_the_first_matching_pair_and_compares_alpha_exactly)
{
    QImage image = sample();
    // Both pairs match pixel 0, but only the first applies, so it turns transparent rather than
    // red.
    replace({{rgb_magenta, rgb_transparent}, {rgb_magenta, qRgb(255, 0, 0)}}, &image);
    EXPECT_EQ(image.pixel(0, 0), rgb_transparent);
    // Alpha 254 differs from magenta's, so this pixel is left as it was.
    EXPECT_EQ(image.pixel(1, 0), qRgba(255, 0, 255, 254));
}

TEST_F(Qt_image, load_converts_to_argb32_and_load_and_replace_replaces)
{
    const fs::path path = folder / "flag.png";
    // RGB32 has no alpha channel, so this checks the conversion done on load.
    QImage rgb(2, 1, QImage::Format_RGB32);
    rgb.fill(QColor(255, 0, 255));
    ASSERT_TRUE(rgb.save(QString::fromStdString(path.string()), "PNG"));

    QImage image;
    load(path, &image);
    EXPECT_EQ(image.format(), QImage::Format_ARGB32);
    EXPECT_EQ(image.pixel(0, 0), rgb_magenta);

    QPixmap pixmap;
    load_and_replace(path, {{rgb_magenta, rgb_transparent}}, &pixmap);
    EXPECT_EQ(pixmap.toImage().convertToFormat(QImage::Format_ARGB32).pixel(1, 0), rgb_transparent);

    QIcon icon;
    load_and_replace(path, {{rgb_magenta, rgb_transparent}}, &icon);
    EXPECT_FALSE(icon.isNull());
}

TEST_F(Qt_image, load_of_a_file_with_a_misleading_suffix_uses_its_content)
{
    const fs::path path = folder / "flag.jpg";
    // PNG bytes under a .jpg name.
    ASSERT_TRUE(sample().save(QString::fromStdString(path.string()), "PNG"));
    QImage image;
    load(path, &image);
    EXPECT_EQ(image.size(), QSize(2, 1));
}

TEST_F(Qt_image, load_failures_throw_a_filesystem_error_with_the_path)
{
    const fs::path missing = folder / "missing.png";
    const fs::path garbage = folder / "garbage.png";
    // A file that exists but cannot be decoded, tried beside one that does not exist.
    fs::ofstream(garbage) << "not an image";
    for (const fs::path& path : {missing, garbage})
    {
        QImage image;
        const auto error = Brenvik::Testing::thrown<fs::filesystem_error>([&] { load(path, &image); });
        ASSERT_TRUE(error) << path;
        EXPECT_EQ(error->path1(), path);
        EXPECT_TRUE(error->code());
    }
}

} // namespace
