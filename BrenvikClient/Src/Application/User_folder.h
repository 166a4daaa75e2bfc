#pragma once

#include "Application/Folder_layout.h"

#include <Kovra/File_lock.h>

#include <boost/filesystem/path.hpp>

#include <chrono>

// How long a start waits for another start's seeding of the user folder before it gives up.
inline constexpr std::chrono::seconds seeding_wait_limit{60};

// The lock of the user folder under which a start seeds it: a kernel lock (Kovra::Filesystem::
// File_lock) of the file "Seeding.lock" in the folder, held while the object lives, so that starts
// at once seed one after another. The system lets it go when its start ends or dies, so a lock
// file that no running start holds is taken at once, whatever it holds; the file goes with the
// lock. A live holder is waited for, asking again every poll_interval, also when the lock file may
// only be read. A folder in which the lock file can be neither made nor opened, or whose file
// system has no such locks, is prepared without the lock, with a warning: the seeding never
// replaces a file, so starts at once then copy in vain at worst.
class Seeding_lock
{
public:
    static constexpr std::chrono::milliseconds poll_interval{100};

    // Takes the lock of user_dir, which must exist, waiting up to wait_limit. Throws
    // std::runtime_error naming the lock file when another start holds it that long, at once when
    // the name is no regular file (a folder, a link, a named pipe...), saying that it may be
    // removed, and boost::filesystem::filesystem_error when it cannot be opened or locked.
    Seeding_lock(const boost::filesystem::path& user_dir, std::chrono::milliseconds wait_limit);
    Seeding_lock(const Seeding_lock&) = delete;
    Seeding_lock& operator=(const Seeding_lock&) = delete;

    static boost::filesystem::path lock_path(const boost::filesystem::path& user_dir);

private:
    Kovra::Filesystem::File_lock lock_;
};

// On Linux nothing installs the user folder. In the installed layout this creates the user
// folder, the translations folder and the charts folder, and copies from the data folder
// beside the program what the user folder lacks: the nation-code file, the database and the
// translation files. Existing files are never overwritten, nor is a link put in place of one
// replaced, even when it leads nowhere (a disk not mounted); a source that is missing is skipped.
// Each file is copied to a temporary name beside its target and given the target's name when
// whole, never in place of what has taken that name meanwhile (Kovra::Filesystem::
// copy_file_when_missing), so an interrupted copy never leaves a part of a file under the final
// name and a file that is there is never replaced, whatever the lock does (on a file system that
// can neither rename without replacing nor link, only the lock keeps it so); the temporaries that a
// copy killed on the way left beside the targets are removed (none that a live process may write).
// All of this runs under the Seeding_lock of the user folder, waiting up to wait_limit for another
// start's seeding, which a start at the same time then finds in place.
// The developer layout is left as it is. Throws boost::filesystem::filesystem_error when a
// folder cannot be made or a file cannot be copied, and the errors of Seeding_lock.
void prepare_user_folder(const Folder_layout& layout,
                         std::chrono::milliseconds wait_limit = seeding_wait_limit);
