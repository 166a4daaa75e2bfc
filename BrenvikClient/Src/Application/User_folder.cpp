#include "Application/User_folder.h"

#include <Kovra/Filesystem.h>

#include <boost/filesystem/operations.hpp>

namespace fs = boost::filesystem;

namespace
{

// Removes what an earlier copy of source to target that was killed left beside target, then
// copies source unless target names something already, even a link that leads nowhere.
void copy_when_missing(const fs::path& source, const fs::path& target)
{
    if (!fs::is_regular_file(source))
        return;
    Kovra::Filesystem::remove_leftover_temporaries(target);
    if (fs::symlink_status(target).type() == fs::file_not_found)
        Kovra::Filesystem::copy_file(source, target);
}

} // namespace

void prepare_user_folder(const Folder_layout& layout)
{
    if (layout.developer_layout)
        return;
    fs::create_directories(layout.user_dir);
    fs::create_directories(layout.localization_dir);
    fs::create_directories(layout.charts_dir);
    copy_when_missing(layout.data_dir / "Nations.xml", layout.user_dir / "Nations.xml");
    copy_when_missing(layout.data_dir / layout.database_path.filename(), layout.database_path);

    const fs::path translations = layout.data_dir / "Localization";
    if (!fs::is_directory(translations))
        return;
    for (const fs::directory_entry& entry : fs::directory_iterator(translations))
        copy_when_missing(entry.path(), layout.localization_dir / entry.path().filename());
}
