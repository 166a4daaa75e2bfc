#include "Application/Folder_layout.h"

#include <Kovra/Filesystem.h>

#include <cstdlib>
#include <stdexcept>

#include <pwd.h>
#include <unistd.h>

Folder_layout make_folder_layout(const boost::filesystem::path& exe_dir,
                                 const boost::filesystem::path& user_data_dir)
{
    Folder_layout layout;
    const std::string name = exe_dir.filename().string();
    layout.developer_layout = name == "Debug" || name == "Release" || name == "Profile";
    if (layout.developer_layout)
    {
        layout.data_dir = exe_dir.parent_path().parent_path() / "Data" / "BrenvikServer";
        layout.user_dir = layout.data_dir;
        layout.localization_dir = exe_dir.parent_path() / "Localization";
        layout.charts_dir = exe_dir.parent_path() / "Charts";
        layout.database_path = layout.user_dir / "BrenvikServer.db";
    }
    else
    {
        layout.data_dir = exe_dir / "Data";
        layout.user_dir = user_data_dir / "Brenvik";
        layout.localization_dir = layout.user_dir / "Localization";
        layout.charts_dir = layout.user_dir / "Charts";
        layout.database_path = layout.user_dir / "Brenvik.db";
    }
    layout.options_path = layout.user_dir / "Options.xml";
    return layout;
}

boost::filesystem::path program_dir()
{
    return Kovra::Filesystem::module_path().parent_path();
}

boost::filesystem::path user_data_dir()
{
    // The variables' bytes name the folder as they stand, whatever their encoding. A relative
    // path is no valid value.
    const char* data_home = std::getenv("XDG_DATA_HOME");
    if (data_home && data_home[0] == '/')
        return boost::filesystem::path(data_home);
    const char* home = std::getenv("HOME");
    if (!home || home[0] != '/')
    {
        const passwd* user = ::getpwuid(::getuid());
        home = user ? user->pw_dir : nullptr;
    }
    if (!home || home[0] != '/')
        throw std::runtime_error("the system names no data folder for the user");
    return boost::filesystem::path(home) / ".local" / "share";
}
