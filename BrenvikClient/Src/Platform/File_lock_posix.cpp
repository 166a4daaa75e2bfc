// The POSIX form of File_lock: flock on a file descriptor.
#include "Platform/File_lock.h"

#include <boost/filesystem/exception.hpp>
#include <boost/system/error_code.hpp>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = boost::filesystem;

namespace Platform
{

namespace
{

// How often a lock is taken again on a file that was removed or replaced meanwhile before the
// attempt counts as held by another.
constexpr int replaced_file_attempts = 100;

// An open file descriptor, closed when it goes (a negative one is none).
class Descriptor
{
public:
    explicit Descriptor(int descriptor) noexcept : descriptor_(descriptor) {}
    ~Descriptor()
    {
        if (descriptor_ >= 0)
            ::close(descriptor_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const noexcept { return descriptor_; }

    int release() noexcept
    {
        const int descriptor = descriptor_;
        descriptor_ = -1;
        return descriptor;
    }

private:
    int descriptor_;
};

[[noreturn]] void throw_error(const char* what, const fs::path& path, int error)
{
    throw fs::filesystem_error(what, path,
                               boost::system::error_code(error, boost::system::system_category()));
}

// Whether something that is not a regular file has the name path (a link is not followed).
bool names_no_regular_file(const fs::path& path)
{
    struct stat status;
    return ::lstat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode);
}

// Whether path names the open file descriptor (a link is not followed).
bool names_the_file(const fs::path& path, int descriptor)
{
    struct stat named, open;
    return ::lstat(path.c_str(), &named) == 0 && ::fstat(descriptor, &open) == 0 &&
           named.st_dev == open.st_dev && named.st_ino == open.st_ino;
}

bool is_lack_of_permission(int error)
{
    return error == EACCES || error == EPERM || error == EROFS;
}

bool is_lack_of_locks(int error)
{
    return error == ENOLCK || error == EOPNOTSUPP || error == ENOSYS || error == EINVAL;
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
        Descriptor file(::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666));
        if (file.get() < 0)
        {
            const int error = errno;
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

        if (::flock(file.get(), LOCK_EX | LOCK_NB) != 0)
        {
            const int error = errno;
            if (error == EWOULDBLOCK)
                return Attempt::held_by_another;
            if (is_lack_of_locks(error))
                return Attempt::not_supported;
            if (error == EINTR)
                continue;
            throw_error("The lock file cannot be locked", path, error);
        }
        // Its holder may have removed it, or another put a file of its own in its place, before
        // this lock was taken: a lock of that file locks nothing.
        if (!names_the_file(path, file.get()))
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
    if (names_the_file(path_, descriptor_))
        ::unlink(path_.c_str()); // a folder that cannot be written to keeps it, unlocked
    ::close(descriptor_);
    descriptor_ = -1;
    path_.clear();
}

} // namespace Platform
