#pragma once

#include "Platform/Desktop_shell.h"

#include <boost/filesystem/path.hpp>

#include <vector>

// While it lives, the desktop the forms use: records the folders and files they ask it to open
// or show, and opens nothing. The desktop set before comes back at its end.
class Recording_desktop : public Platform::Desktop_shell
{
public:
    Recording_desktop() : previous(Platform::set_desktop_shell(this)) {}
    ~Recording_desktop() override { Platform::set_desktop_shell(previous); }
    Recording_desktop(const Recording_desktop&) = delete;
    Recording_desktop& operator=(const Recording_desktop&) = delete;

    void open_folder(const boost::filesystem::path& folder) override { opened.push_back(folder); }
    void show_file(const boost::filesystem::path& file) override { shown.push_back(file); }

    std::vector<boost::filesystem::path> opened;
    std::vector<boost::filesystem::path> shown;

private:
    Platform::Desktop_shell* previous;
};
