#include "Brenvik/Testing/File_system_faults.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace
{

using Brenvik::Testing::Faults;

Faults* active = nullptr;

// Runs the action before naming when the new name's last part is the one it waits for.
void before_naming(const char* name)
{
    if (!active || !active->before_naming || !name)
        return;
    const char* slash = std::strrchr(name, '/');
    if (active->naming_file != (slash ? slash + 1 : name))
        return;
    const std::function<void()> action = std::move(active->before_naming);
    active->before_naming = nullptr;
    action();
}

} // namespace

namespace Brenvik::Testing
{

File_system_faults::File_system_faults(Faults faults)
{
    if (active)
        throw std::logic_error("file system faults are on already");
    active = new Faults(std::move(faults));
}

File_system_faults::~File_system_faults()
{
    delete active;
    active = nullptr;
}

} // namespace Brenvik::Testing

extern "C" int flock(int descriptor, int operation) noexcept
{
    if (active && active->no_file_locks)
    {
        errno = ENOLCK;
        return -1;
    }
    if (active && active->exclusive_lock_needs_writing && (operation & LOCK_EX) &&
        (::fcntl(descriptor, F_GETFL) & O_ACCMODE) == O_RDONLY)
    {
        errno = EBADF;
        return -1;
    }
    return static_cast<int>(::syscall(SYS_flock, descriptor, operation));
}

extern "C" int renameat2(int old_folder, const char* old_name, int new_folder, const char* new_name,
                         unsigned int flags) noexcept
{
    if (active && active->no_rename_without_replacing && (flags & RENAME_NOREPLACE))
    {
        errno = EINVAL;
        return -1;
    }
    before_naming(new_name);
    return static_cast<int>(::syscall(SYS_renameat2, old_folder, old_name, new_folder, new_name, flags));
}

extern "C" int rename(const char* old_name, const char* new_name) noexcept
{
    before_naming(new_name);
    return static_cast<int>(::syscall(SYS_renameat, AT_FDCWD, old_name, AT_FDCWD, new_name));
}

extern "C" int link(const char* old_name, const char* new_name) noexcept
{
    before_naming(new_name);
    if (active && active->no_hard_links)
    {
        errno = EPERM;
        return -1;
    }
    return static_cast<int>(::syscall(SYS_linkat, AT_FDCWD, old_name, AT_FDCWD, new_name, 0));
}
