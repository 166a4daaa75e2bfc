#pragma once

#include <boost/filesystem/path.hpp>

namespace Kovra::Filesystem
{

// An exclusive lock of a regular file that the system holds for the open file and lets go when
// it is closed, also when its process dies: no lock outlives its holder, and a file that no live
// holder locks is taken whatever it holds (empty, garbled, written on another computer). On POSIX
// it is an flock of the file opened without following a link and without blocking; such locks
// belong to the open file, so two locks of one file in the same process exclude each other too.
// A file that cannot be opened for writing is opened for reading and locked so where the file
// system lets it; where it locks only a file open for writing (NFS), such a file counts as one
// that cannot be opened (not_permitted). The file is removed when the lock goes (unless its
// process dies), while it is still locked; a lock taken on a file that was removed or replaced
// meanwhile is let go and taken again.
class File_lock
{
public:
    // What one attempt to lock came to.
    enum class Attempt
    {
        taken,
        held_by_another,    // a live holder has it locked
        not_a_regular_file, // the name is a folder, a link (even to a regular file), a pipe, a socket...
        not_permitted,      // the file can be neither made nor opened for lack of permission, or
                            // opened only for reading where that cannot be locked
        not_supported,      // the file system has no such locks
    };

    File_lock() noexcept = default;
    ~File_lock();
    File_lock(const File_lock&) = delete;
    File_lock& operator=(const File_lock&) = delete;

    // Tries once, without waiting, to lock the file at path, making it empty (0666 less the umask)
    // when nothing has that name; its folder must exist. A lock held already goes first. Nothing
    // is opened that could block: a named pipe or a device is opened without waiting and let go.
    // Throws boost::filesystem::filesystem_error with path and the system error on other failures.
    Attempt try_lock(const boost::filesystem::path& path);

    bool held() const noexcept { return descriptor_ >= 0; }

    // Removes the file and lets the lock go; nothing when none is held.
    void release() noexcept;

private:
    boost::filesystem::path path_;
    int descriptor_ = -1; // the native handle of the open file: a file descriptor on POSIX
};

} // namespace Kovra::Filesystem
