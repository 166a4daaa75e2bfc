#include "Temporary_file.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>

#include <fcntl.h>
#include <sys/file.h>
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

// The file that writing to target replaces: target itself, or the end of the links it starts.
boost::filesystem::path written_file(const boost::filesystem::path& target)
{
    struct stat status;
    if (::lstat(target.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
        return target;
    const std::unique_ptr<char, void (*)(void*)> resolved(::realpath(target.c_str(), nullptr), &std::free);
    if (!resolved)
        throw_error("Cannot write through the link", target, errno);
    return boost::filesystem::path(resolved.get());
}

void sync_folder(const boost::filesystem::path& folder, const boost::filesystem::path& target)
{
    const Descriptor descriptor(
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // EINVAL: the file system cannot flush a folder.
    if (descriptor.get() < 0 || (::fsync(descriptor.get()) != 0 && errno != EINVAL))
        throw_error("Cannot flush the folder of file", target, errno);
}

} // namespace

Temporary_file::Temporary_file(const boost::filesystem::path& target, mode_t mode)
    : target_(written_file(target))
{
    int error = EEXIST;
    for (int attempt = 0; attempt < 100 && error == EEXIST; ++attempt)
    {
        name_ = target_.string() + random_suffix();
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
    throw_error("Cannot create file", target_, error);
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
    // EWOULDBLOCK: a remover holds it; another error: the file system has no such locks.
    if (::flock(descriptor_.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        return false;
    struct stat status;
    if (::fstat(descriptor_.get(), &status) != 0)
        throw_error("Cannot create file", target_, errno);
    if (status.st_nlink == 0)
        return false; // a remover took it before the lock
    lock_.reset(::dup(descriptor_.get()));
    if (lock_.get() < 0)
        throw_error("Cannot create file", target_, errno);
    return true;
}

void Temporary_file::set_mode(mode_t mode)
{
    if (::fchmod(descriptor_.get(), mode) != 0)
        throw_error("Cannot set the permissions of file", target_, errno);
}

void Temporary_file::write(const char* data, std::size_t size)
{
    while (size > 0)
    {
        const ssize_t written = ::write(descriptor_.get(), data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            throw_error("Cannot write file", target_, written < 0 ? errno : EIO);
        data += written;
        size -= static_cast<std::size_t>(written);
    }
}

void Temporary_file::commit()
{
    if (::fsync(descriptor_.get()) != 0)
        throw_error("Cannot write file", target_, errno);
    if (descriptor_.close() != 0)
        throw_error("Cannot write file", target_, errno);
    if (std::rename(name_.c_str(), target_.c_str()) != 0)
        throw_error("Cannot replace file", target_, errno);
    renamed_ = true;
    lock_.reset(-1);
    sync_folder(target_.parent_path(), target_);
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
    if (::flock(descriptor.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        return false; // its writer lives
    struct stat opened, named;
    if (::fstat(descriptor.get(), &opened) != 0 || !S_ISREG(opened.st_mode) ||
        ::lstat(path.c_str(), &named) != 0 || named.st_dev != opened.st_dev || named.st_ino != opened.st_ino)
        return false; // renamed over its target or replaced meanwhile
    if (::unlink(path.c_str()) == 0)
        return true;
    if (errno == ENOENT)
        return false;
    throw_error("Cannot remove file", path, errno);
}

} // namespace Kovra::Filesystem::Detail
