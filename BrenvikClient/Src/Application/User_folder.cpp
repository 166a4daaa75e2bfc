#include "Application/User_folder.h"

#include <Kovra/Filesystem.h>

#include <boost/filesystem/operations.hpp>

#include <QFile>
#include <QLockFile>

#include <algorithm>
#include <climits>
#include <stdexcept>
#include <string>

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

std::string quoted(const fs::path& path)
{
    return "\"" + path.string() + "\"";
}

} // namespace

Seeding_lock::Seeding_lock(const fs::path& user_dir, std::chrono::milliseconds wait_limit)
    : lock_(std::make_unique<QLockFile>(
          QFile::decodeName(QByteArray::fromStdString(lock_path(user_dir).string()))))
{
    lock_->setStaleLockTime(0); // stale only when its process is gone: a slow copy keeps its lock
    if (lock_->tryLock(
            static_cast<int>(std::min<std::chrono::milliseconds::rep>(wait_limit.count(), INT_MAX))))
        return;
    switch (lock_->error())
    {
    case QLockFile::PermissionError:
        lock_.reset();
        return;
    case QLockFile::LockFailedError:
        throw std::runtime_error(
            "Another start of Brenvik has been preparing the user folder " + quoted(user_dir) +
            " for more than " +
            std::to_string(std::chrono::duration_cast<std::chrono::seconds>(wait_limit).count()) +
            " seconds (it holds the lock file " + quoted(lock_path(user_dir)) +
            "). Start Brenvik again when it has finished.");
    default:
        throw std::runtime_error("The user folder " + quoted(user_dir) + " cannot be locked: the lock file " +
                                 quoted(lock_path(user_dir)) + " cannot be made.");
    }
}

Seeding_lock::~Seeding_lock() = default;

fs::path Seeding_lock::lock_path(const fs::path& user_dir)
{
    return user_dir / "Seeding.lock";
}

void prepare_user_folder(const Folder_layout& layout, std::chrono::milliseconds wait_limit)
{
    if (layout.developer_layout)
        return;
    fs::create_directories(layout.user_dir);
    fs::create_directories(layout.localization_dir);
    fs::create_directories(layout.charts_dir);
    const Seeding_lock lock(layout.user_dir, wait_limit);
    copy_when_missing(layout.data_dir / "Nations.xml", layout.user_dir / "Nations.xml");
    copy_when_missing(layout.data_dir / layout.database_path.filename(), layout.database_path);

    const fs::path translations = layout.data_dir / "Localization";
    if (!fs::is_directory(translations))
        return;
    for (const fs::directory_entry& entry : fs::directory_iterator(translations))
        copy_when_missing(entry.path(), layout.localization_dir / entry.path().filename());
}
