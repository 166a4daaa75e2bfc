/*
 * Counts the process's file changes and kills it at a chosen one. Each exported function runs the
 * count check first and only then makes the system call, so the change that reaches the chosen
 * number never happens. kill_before_file_change arms the count; before that, or with 0, nothing is
 * killed.
 */
#include "File_change_trap.h"

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

// These definitions take the place of the C library's for the program and every library it
// loads (the program exports them): SQLite, the XML writer and the rest reach the system through
// them. Each forwards to the system call itself.

namespace
{

// Number of the change to stop at; 0 or less disarms.
long long kill_at = 0;
long long changes = 0;

void before_change()
{
    // The count only advances while armed. SIGKILL cannot be caught, so no handler, destructor or
    // buffered flush runs before the process ends.
    if (kill_at > 0 && ++changes == kill_at)
        ::kill(::getpid(), SIGKILL);
}

void before_write(int descriptor)
{
    struct stat status;
    // Only writes to regular files count; writes to pipes, terminals and sockets, such as the
    // error output, pass through uncounted, as does a write whose fstat fails.
    if (::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode))
        before_change();
}

} // namespace

void kill_before_file_change(long long number)
{
    // Resetting the count makes the numbering start at this call, so changes made during setup are
    // not counted.
    changes = 0;
    kill_at = number;
}

// C linkage and default visibility give the exported, unmangled names that the dynamic linker
// binds in place of the C library's.
#define TRAP_API extern "C" __attribute__((visibility("default")))

TRAP_API ssize_t write(int descriptor, const void* data, size_t size)
{
    before_write(descriptor);
    // Calling write here would bind to this same definition and recurse; syscall returns -1 and
    // sets errno as the library call would.
    return ::syscall(SYS_write, descriptor, data, size);
}

TRAP_API ssize_t pwrite(int descriptor, const void* data, size_t size, off_t offset)
{
    before_write(descriptor);
    return ::syscall(SYS_pwrite64, descriptor, data, size, offset);
}

TRAP_API ssize_t pwrite64(int descriptor, const void* data, size_t size, off64_t offset)
{
    before_write(descriptor);
    return ::syscall(SYS_pwrite64, descriptor, data, size, offset);
}

TRAP_API int ftruncate(int descriptor, off_t size) noexcept
{
    // Unlike write, truncation counts whatever the descriptor refers to.
    before_change();
    return static_cast<int>(::syscall(SYS_ftruncate, descriptor, size));
}

TRAP_API int ftruncate64(int descriptor, off64_t size) noexcept
{
    before_change();
    return static_cast<int>(::syscall(SYS_ftruncate, descriptor, size));
}

TRAP_API int fsync(int descriptor)
{
    before_change();
    return static_cast<int>(::syscall(SYS_fsync, descriptor));
}

TRAP_API int fdatasync(int descriptor)
{
    before_change();
    return static_cast<int>(::syscall(SYS_fdatasync, descriptor));
}

TRAP_API int rename(const char* from, const char* to) noexcept
{
    before_change();
    // renameat with AT_FDCWD on both sides resolves relative paths against the current folder, as
    // rename does.
    return static_cast<int>(::syscall(SYS_renameat, AT_FDCWD, from, AT_FDCWD, to));
}

TRAP_API int renameat(int from_folder, const char* from, int to_folder, const char* to) noexcept
{
    before_change();
    return static_cast<int>(::syscall(SYS_renameat, from_folder, from, to_folder, to));
}

TRAP_API int unlink(const char* path) noexcept
{
    before_change();
    // Flags 0 removes a file, not a folder.
    return static_cast<int>(::syscall(SYS_unlinkat, AT_FDCWD, path, 0));
}

TRAP_API int unlinkat(int folder, const char* path, int flags) noexcept
{
    before_change();
    return static_cast<int>(::syscall(SYS_unlinkat, folder, path, flags));
}
