#include "Platform/Desktop_shell.h"

#include <QDesktopServices>
#include <QObject>
#include <QUrl>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace
{
// Takes the "file" URLs that QDesktopServices::openUrl would hand to the desktop.
class File_url_handler : public QObject
{
    Q_OBJECT

public:
    File_url_handler() { QDesktopServices::setUrlHandler("file", this, "open"); }
    ~File_url_handler() override { QDesktopServices::unsetUrlHandler("file"); }

    Q_INVOKABLE void open(const QUrl& url) { urls.push_back(url); }

    std::vector<QUrl> urls;
};

class Recording_shell : public Platform::Desktop_shell
{
public:
    void open_folder(const boost::filesystem::path&) override {}
    void show_file(const boost::filesystem::path&) override {}
};
} // namespace

// A path's bytes are its UTF-8 text, whatever the locale (the program runs under C and under a
// locale the system lacks too).
const char* const folders[] = {"/tmp/Brenvik charts",
                               "/home/\xD0\x90\xD0\xBD\xD0\xB4\xD1\x80\xD0\xB5\xD0\xB9/Charts"};

TEST(System_desktop_shell, opens_a_folder_by_its_file_url)
{
    for (const char* folder : folders)
    {
        File_url_handler handler;
        Platform::System_desktop_shell().open_folder(folder);
        ASSERT_EQ(handler.urls.size(), 1u);
        EXPECT_EQ(handler.urls[0], QUrl::fromLocalFile(QString::fromUtf8(folder)));
    }
}

TEST(System_desktop_shell, without_a_file_manager_a_file_is_shown_by_opening_its_folder)
{
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/brenvik-bus", 1);
    for (const char* folder : folders)
    {
        File_url_handler handler;
        Platform::System_desktop_shell().show_file(std::string(folder) +
                                                   "/2014_\xC3\x96stersund_SP_Rank.png");
        ASSERT_EQ(handler.urls.size(), 1u);
        EXPECT_EQ(handler.urls[0], QUrl::fromLocalFile(QString::fromUtf8(folder)));
    }
}

TEST(Desktop_shell, a_test_replaces_the_systems_and_restores_it)
{
    Platform::Desktop_shell& system = Platform::desktop_shell();
    Recording_shell recording;
    EXPECT_EQ(Platform::set_desktop_shell(&recording), nullptr);
    EXPECT_EQ(&Platform::desktop_shell(), &recording);
    EXPECT_EQ(Platform::set_desktop_shell(nullptr), &recording);
    EXPECT_EQ(&Platform::desktop_shell(), &system);
}

#include "Desktop_shell_test.moc"
