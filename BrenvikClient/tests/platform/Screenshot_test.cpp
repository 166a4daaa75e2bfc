#include "Platform/Screenshot.h"

#include "Application/Application.h"

#include <Brenvik/Testing/Temporary_folder.h>

#include <boost/filesystem/operations.hpp>

#include <QImage>

#include <gtest/gtest.h>

namespace fs = boost::filesystem;

namespace
{

using Brenvik::Testing::Temporary_folder;

QImage image(int width, int height)
{
    QImage result(width, height, QImage::Format_RGB32);
    result.fill(Qt::darkGreen);
    return result;
}

QSize size_of(const fs::path& path)
{
    return QImage(QString::fromStdString(path.string())).size();
}

TEST(Screenshot, numbers_run_on_from_the_first_free_name)
{
    Temporary_folder folder;
    EXPECT_EQ(Platform::next_screenshot_path(folder.path(), &Application::screenshot_stem),
              folder.path() / "00.png");
    folder.write("00.png", "");
    folder.write("01.png", "");
    folder.write("03.png", "");
    EXPECT_EQ(Platform::next_screenshot_path(folder.path(), &Application::screenshot_stem),
              folder.path() / "02.png");
    for (int number = 2; number < 100; ++number)
        folder.write((number < 10 ? "0" : "") + std::to_string(number) + ".png", "");
    EXPECT_EQ(Platform::next_screenshot_path(folder.path(), &Application::screenshot_stem),
              folder.path() / "100.png");
}

TEST(Screenshot, saves_the_image_and_a_preview_512_wide)
{
    Temporary_folder folder;
    const fs::path target = folder.path() / "made" / "here";
    folder.write("made/here/00.png", "");
    folder.write("made/here/01.png", "");

    EXPECT_EQ(Platform::save_screenshot(target, &Application::screenshot_stem, image(1024, 768)),
              target / "02.png");
    EXPECT_EQ(size_of(target / "02.png"), QSize(1024, 768));
    EXPECT_EQ(size_of(target / "02_preview.png"), QSize(512, 384));

    EXPECT_EQ(Platform::save_screenshot(target, &Application::screenshot_stem, image(1000, 333)),
              target / "03.png");
    EXPECT_EQ(size_of(target / "03_preview.png"), QSize(512, 170));
}

TEST(Screenshot, no_image_saves_nothing)
{
    Temporary_folder folder;
    EXPECT_EQ(Platform::save_screenshot(folder.path() / "shots", &Application::screenshot_stem, QImage()),
              fs::path());
    EXPECT_FALSE(fs::exists(folder.path() / "shots"));
}

} // namespace
