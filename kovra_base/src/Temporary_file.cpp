#include "Temporary_file.h"

#include "Flock.h"

#include <cstdio>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>

namespace Kovra::Filesystem::Detail
{
namespace
{

// A temporary's name is its target's name, suffix_start and suffix_digits of these digits.
const char digits[] = "0123456789abcdef";
const std::string suffix_start = ".tmp";
const std::size_t suffix_digits = 8;

std::string random_suffix()
{
    std::random_device random;
    std::string suffix = suffix_start;
    for (unsigned value = random(), count = 0; count < suffix_digits; ++count, value >>= 4)
        suffix += digits[value & 0xF];
    return suffix;
}

void sync_folder(const boost::filesystem::path& folder, const boost::filesystem::path& file)
{
    const Descriptor descriptor(
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // EINVAL: the file system cannot flush a folder.
    if (descriptor.get() < 0 || (::fsync(descriptor.get()) != 0 && errno != EINVAL))
        throw_error("Cannot flush the folder of file", file, errno);
}

// Gives the file at from the name to when nothing has it, looked at just before: false when
// something has. Another writer may take the name in between, unless the caller's lock keeps it out.
bool rename_when_free(const std::string& from, const boost::filesystem::path& to)
{
    if (is_name_taken(to))
        return false;
    if (std::rename(from.c_str(), to.c_str()) != 0)
        throw_error("Cannot create file", to, errno);
    return true;
}

// Gives the file at from the name to unless something has that name: false then. On a file system
// that can neither rename without replacing nor link, it checks the name first (rename_when_free).
bool rename_without_replacing(const std::string& from, const boost::filesystem::path& to)
{
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno == EEXIST)
        return false;
    if (errno != EINVAL && errno != ENOSYS)
        throw_error("Cannot create file", to, errno);
    // The file system (or the system) cannot rename so: a second name, then the first goes.
    if (::link(from.c_str(), to.c_str()) != 0)
    {
        if (errno == EEXIST)
            return false;
        if (errno == EPERM || errno == ENOSYS || errno == EOPNOTSUPP) // no hard links
            return rename_when_free(from, to);
        throw_error("Cannot create file", to, errno);
    }
    ::unlink(from.c_str()); // when it stays, the next clean-up of leftovers removes it
    return true;
}

} // namespace

bool is_name_taken(const boost::filesystem::path& path)
{
    struct stat status;
    if (::lstat(path.c_str(), &status) == 0)
        return true;
    if (errno != ENOENT)
        throw_error("Cannot create file", path, errno);
    return false;
}

Temporary_file::Temporary_file(const boost::filesystem::path& file, mode_t mode) : file_(file)
{
    int error = EEXIST;
    for (int attempt = 0; attempt < 100 && error == EEXIST; ++attempt)
    {
        name_ = file_.string() + random_suffix();
        const int created = ::open(name_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (created < 0)
        {
            error = errno;
            continue;
        }
        descriptor_.reset(created);
        if (claim())
            return;
        error = EEXIST; // taken for a leftover by a remover, which removes it: another name
    }
    throw_error("Cannot create file", file_, error);
}

Temporary_file::~Temporary_file()
{
    descriptor_.reset(-1);
    if (!renamed_)
        ::unlink(name_.c_str()); // still locked, so no remover takes it meanwhile
    lock_.reset(-1);
}

bool Temporary_file::claim()
{
    // Without such locks, or when it cannot be taken, the file is written unlocked: a remover keeps
    // a file it cannot lock.
    int error = 0;
    if (try_exclusive_flock(descriptor_, &error) == Flock_attempt::held_by_another)
        return false; // a remover holds it
    struct stat status;
    if (::fstat(descriptor_.get(), &status) != 0)
        throw_error("Cannot create file", file_, errno);
    if (status.st_nlink == 0)
        return false; // a remover took it before the lock
    lock_.reset(::dup(descriptor_.get()));
    if (lock_.get() < 0)
        throw_error("Cannot create file", file_, errno);
    return true;
}

void Temporary_file::set_mode(mode_t mode)
{
    if (::fchmod(descriptor_.get(), mode) != 0)
        throw_error("Cannot set the permissions of file", file_, errno);
}

void Temporary_file::write(const char* data, std::size_t size)
{
    while (size > 0)
    {
        const ssize_t written = ::write(descriptor_.get(), data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            throw_error("Cannot write file", file_, written < 0 ? errno : EIO);
        data += written;
        size -= static_cast<std::size_t>(written);
    }
}

void Temporary_file::commit()
{
    name(true);
}

bool Temporary_file::commit_new()
{
    return name(false);
}

bool Temporary_file::name(bool replacing)
{
    if (::fsync(descriptor_.get()) != 0)
        throw_error("Cannot write file", file_, errno);
    if (descriptor_.close() != 0)
        throw_error("Cannot write file", file_, errno);
    if (replacing)
    {
        if (std::rename(name_.c_str(), file_.c_str()) != 0)
            throw_error("Cannot replace file", file_, errno);
    }
    else if (!rename_without_replacing(name_, file_))
        return false;
    renamed_ = true;
    lock_.reset(-1);
    sync_folder(file_.parent_path(), file_);
    return true;
}

bool Temporary_file::is_temporary_of(const std::string& name, const std::string& target_name)
{
    const std::size_t start = target_name.size();
    return name.size() == start + suffix_start.size() + suffix_digits &&
           name.compare(0, start, target_name) == 0 &&
           name.compare(start, suffix_start.size(), suffix_start) == 0 &&
           name.find_first_not_of(digits, start + suffix_start.size()) == std::string::npos;
}

bool Temporary_file::remove_unused_temporary(const boost::filesystem::path& path)
{
    const Descriptor descriptor(
        ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (descriptor.get() < 0)
    {
        if (errno == ENOENT || errno == EACCES) // gone, or unreadable and so of unknown use: kept
            return false;
        throw_error("Cannot open file", path, errno);
    }
    int error = 0;
    if (try_exclusive_flock(descriptor, &error) != Flock_attempt::taken)
        return false; // its writer lives, or may
    struct stat opened;
    if (::fstat(descriptor.get(), &opened) != 0 || !S_ISREG(opened.st_mode) ||
        !names_the_file(path, descriptor))
        return false; // renamed over its target or replaced meanwhile
    if (::unlink(path.c_str()) == 0)
        return true;
    if (errno == ENOENT)
        return false;
    throw_error("Cannot remove file", path, errno);
}

} // namespace Kovra::Filesystem::Detail
