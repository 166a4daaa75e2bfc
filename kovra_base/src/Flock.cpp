/*
 * Takes exclusive flocks without waiting and tells whether a path still names an open file;
 * File_lock and Temporary_file remove_unused_temporary take the lock first and then check the
 * name.
 */
#include "Flock.h"

#include <cerrno>

#include <sys/file.h>
#include <sys/stat.h>

namespace Kovra::Filesystem::Detail
{

Flock_attempt try_exclusive_flock(const Descriptor& file, int* error)
{
    for (;;)
    {
        if (::flock(file.get(), LOCK_EX | LOCK_NB) == 0)
            return Flock_attempt::taken;
        switch (*error = errno)
        {
        case EINTR:
            continue;
        case EWOULDBLOCK:
            return Flock_attempt::held_by_another;
        case ENOLCK:
        case EOPNOTSUPP:
        case ENOSYS:
        case EINVAL:
            return Flock_attempt::not_supported;
        default:
            return Flock_attempt::failed;
        }
    }
}

bool names_the_file(const boost::filesystem::path& path, const Descriptor& file)
{
    struct stat named, open;
    // Device and inode together identify the file; the name alone cannot tell a file made again in
    // its place.
    return ::lstat(path.c_str(), &named) == 0 && ::fstat(file.get(), &open) == 0 &&
           named.st_dev == open.st_dev && named.st_ino == open.st_ino;
}

} // namespace Kovra::Filesystem::Detail
