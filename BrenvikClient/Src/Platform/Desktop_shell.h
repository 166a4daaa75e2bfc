#pragma once

#include <boost/filesystem/path.hpp>

#include <stdexcept>

namespace Platform
{

// Thrown when the desktop opens nothing.
class Desktop_error : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// What the program asks of the user's desktop. No shell command is ever run.
class Desktop_shell
{
public:
    virtual ~Desktop_shell() = default;

    // Opens the folder in the desktop's file manager. Throws Desktop_error when nothing opens it.
    virtual void open_folder(const boost::filesystem::path& folder) = 0;

    // Shows the file in its folder, selected where the file manager can do that; otherwise opens
    // its folder. Throws Desktop_error when neither works.
    virtual void show_file(const boost::filesystem::path& file) = 0;
};

// The freedesktop desktop: a folder opens through QDesktopServices::openUrl; a file is shown by
// the file manager's org.freedesktop.FileManager1.ShowItems on the session bus, and when no file
// manager answers within a few seconds, its folder is opened instead.
class System_desktop_shell final : public Desktop_shell
{
public:
    void open_folder(const boost::filesystem::path& folder) override;
    void show_file(const boost::filesystem::path& file) override;
};

// The desktop the forms use: the system's, unless a test set another.
Desktop_shell& desktop_shell();

// Makes shell the desktop the forms use (not owned; it must outlive its use; null restores the
// system's) and returns the one set before (null for the system's). GUI thread only.
Desktop_shell* set_desktop_shell(Desktop_shell* shell);

} // namespace Platform
