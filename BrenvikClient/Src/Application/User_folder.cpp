/*
 * Seeds the user folder of the installed layout from the data folder beside the program, under a
 * lock that makes starts at the same time take turns. prepare_user_folder makes the folders, then
 * holds a Seeding_lock while it copies each missing file through copy_when_missing. Seeding_lock
 * tries File_lock::try_lock again and again until it is taken, given up without a lock, or the
 * wait limit has passed. The lock goes when prepare_user_folder returns or throws.
 */
#include "Application/User_folder.h"

#include "Application/Links.h"

#include <Kovra/Filesystem.h>
#include <Kovra/Qt/Path.h>

#include <boost/filesystem/operations.hpp>

#include <QtGlobal>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <thread>

namespace fs = boost::filesystem;

namespace
{

// Removes what an earlier copy of source to target that was killed left beside target, then
// copies source unless target names something already, even a link that leads nowhere.
void copy_when_missing(const fs::path& source, const fs::path& target)
{
    // is_regular_file follows a link, so a link to a regular file is copied; a missing source, a
    // folder or a dangling link is skipped without error.
    if (!fs::is_regular_file(source))
        return;
    // Runs also when target already exists, so the leftovers of a killed copy are cleared on every
    // start.
    Kovra::Filesystem::remove_leftover_temporaries(target);
    Kovra::Filesystem::copy_file_when_missing(source, target);
}

std::string quoted(const fs::path& path)
{
    return "\"" + path.string() + "\"";
}

// What is at path, which is no regular file, in words ("a folder, not a regular file").
std::string describe_non_regular_file(const fs::path& path)
{
    const std::string kind = irregular_kind(path);
    // An empty kind reads as "something, not a regular file".
    return (kind.empty() ? std::string("something") : kind) + ", not a regular file";
}

// The user folder is prepared without its lock, for the reason given.
void warn_unlocked(const fs::path& user_dir, const char* reason)
{
    qWarning("The user folder \"%s\" is prepared without its lock: %s, so starts at once may copy the "
             "same files.",
             qUtf8Printable(Kovra::Qt::path_text(user_dir)), reason);
}

} // namespace

Seeding_lock::Seeding_lock(const fs::path& user_dir, std::chrono::milliseconds wait_limit)
{
    const fs::path path = lock_path(user_dir);
    const auto deadline = std::chrono::steady_clock::now() + wait_limit;
    for (;;)
    {
        using Attempt = Kovra::Filesystem::File_lock::Attempt;
        // Only held_by_another goes on to the wait below; every other outcome returns or throws at
        // once, so a lock that cannot be had never costs the wait limit.
        switch (lock_.try_lock(path))
        {
        case Attempt::taken:
            return;
        case Attempt::not_permitted:
            warn_unlocked(user_dir, "its lock file cannot be opened");
            return;
        case Attempt::not_supported:
            warn_unlocked(user_dir, "its file system has no file locks");
            return;
        case Attempt::not_a_regular_file:
            throw std::runtime_error("The lock file " + quoted(path) + " is " +
                                     describe_non_regular_file(path) + ", so the user folder " +
                                     quoted(user_dir) +
                                     " cannot be prepared. It may be removed when no other start of "
                                     "Brenvik runs; then start Brenvik again.");
        case Attempt::held_by_another:
            break;
        }
        const auto now = std::chrono::steady_clock::now();
        // Checked after an attempt, so a wait_limit of zero still tries once before it throws.
        if (now >= deadline)
            throw std::runtime_error(
                "Another start of Brenvik has been preparing the user folder " + quoted(user_dir) +
                " for more than " +
                std::to_string(std::chrono::duration_cast<std::chrono::seconds>(wait_limit).count()) +
                " seconds (it holds the lock file " + quoted(path) +
                "). Start Brenvik again when it has finished.");
        // Sleeps poll_interval, or what is left of the limit when that is less, so the last
        // attempt falls on the deadline: with 250 ms, attempts come at about 0, 100, 200 and 250
        // ms, then it throws.
        std::this_thread::sleep_for(
            std::min<std::chrono::steady_clock::duration>(poll_interval, deadline - now));
    }
}

fs::path Seeding_lock::lock_path(const fs::path& user_dir)
{
    return user_dir / "Seeding.lock";
}

void prepare_user_folder(const Folder_layout& layout, std::chrono::milliseconds wait_limit)
{
    if (layout.developer_layout)
        return;
    // The folders are made before the lock, since the lock file lives in user_dir, which
    // Seeding_lock needs to exist.
    fs::create_directories(layout.user_dir);
    fs::create_directories(layout.localization_dir);
    fs::create_directories(layout.charts_dir);
    // Held to the end of the function, so every copy below, the translations included, runs under
    // it.
    const Seeding_lock lock(layout.user_dir, wait_limit);
    copy_when_missing(layout.data_dir / "Nations.xml", layout.user_dir / "Nations.xml");
    // The source of the database is the file of the same name as database_path in the data folder.
    copy_when_missing(layout.data_dir / layout.database_path.filename(), layout.database_path);

    const fs::path translations = layout.data_dir / "Localization";
    // A data folder without translations is no error; only the nation file and the database are
    // seeded then.
    if (!fs::is_directory(translations))
        return;
    // Every entry is offered; copy_when_missing skips folders and other entries that are no
    // regular file, so subfolders are never copied.
    for (const fs::directory_entry& entry : fs::directory_iterator(translations))
        copy_when_missing(entry.path(), layout.localization_dir / entry.path().filename());
}
