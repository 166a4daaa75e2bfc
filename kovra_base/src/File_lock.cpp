// The POSIX form of File_lock: flock on a file descriptor.
#include "Kovra/File_lock.h"

#include "Descriptor.h"
#include "Flock.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = boost::filesystem;

namespace Kovra::Filesystem
{

namespace
{

using Detail::Descriptor;
using Detail::throw_error;

// How often a lock is taken again on a file that was removed or replaced meanwhile before the
// attempt counts as held by another.
constexpr int replaced_file_attempts = 100;

// Whether something that is not a regular file has the name path (a link is not followed).
bool names_no_regular_file(const fs::path& path)
{
    struct stat status;
    return ::lstat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode);
}

bool is_lack_of_permission(int error)
{
    return error == EACCES || error == EPERM || error == EROFS;
}

// Opens the file at path without following a link or waiting: for reading and writing, made when
// nothing has that name, or for reading when it may not be written. On failure *error is why.
Descriptor open_lock_file(const fs::path& path, int* error)
{
    Descriptor file(::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666));
    *error = errno;
    if (file.get() >= 0 || !is_lack_of_permission(*error))
        return file;
    file.reset(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0 && errno != ENOENT) // ENOENT: there is none, and the first error says why
        *error = errno;
    return file;
}

} // namespace

File_lock::~File_lock()
{
    release();
}

File_lock::Attempt File_lock::try_lock(const fs::path& path)
{
    release();
    for (int attempt = 0; attempt < replaced_file_attempts; ++attempt)
    {
        int error = 0;
        Descriptor file = open_lock_file(path, &error);
        if (file.get() < 0)
        {
            if (names_no_regular_file(path))
                return Attempt::not_a_regular_file;
            if (is_lack_of_permission(error))
                return Attempt::not_permitted;
            if (error == EINTR)
                continue;
            throw_error("The lock file cannot be opened", path, error);
        }
        struct stat status;
        if (::fstat(file.get(), &status) != 0)
            throw_error("The lock file cannot be examined", path, errno);
        if (!S_ISREG(status.st_mode))
            return Attempt::not_a_regular_file;
        const int flags = ::fcntl(file.get(), F_GETFL);
        if (flags < 0 || ::fcntl(file.get(), F_SETFL, flags & ~O_NONBLOCK) != 0)
            throw_error("The lock file cannot be opened", path, errno);

        switch (Detail::try_exclusive_flock(file, &error))
        {
        case Detail::Flock_attempt::taken:
            break;
        case Detail::Flock_attempt::held_by_another:
            return Attempt::held_by_another;
        case Detail::Flock_attempt::not_supported:
            return Attempt::not_supported;
        case Detail::Flock_attempt::failed:
            // Where flock is made of byte-range locks (NFS), a file open only for reading cannot
            // be locked: as good as one that cannot be opened.
            if (error == EBADF && (flags & O_ACCMODE) == O_RDONLY)
                return Attempt::not_permitted;
            throw_error("The lock file cannot be locked", path, error);
        }
        // Its holder may have removed it, or another put a file of its own in its place, before
        // this lock was taken: a lock of that file locks nothing.
        if (!Detail::names_the_file(path, file))
            continue;
        path_ = path;
        descriptor_ = file.release();
        return Attempt::taken;
    }
    return Attempt::held_by_another;
}

void File_lock::release() noexcept
{
    if (descriptor_ < 0)
        return;
    Descriptor file(descriptor_);
    descriptor_ = -1;
    if (Detail::names_the_file(path_, file))
        ::unlink(path_.c_str()); // a folder that cannot be written to keeps it, unlocked
    path_.clear();
}

} // namespace Kovra::Filesystem
