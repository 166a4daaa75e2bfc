#include "Temporary_file.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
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
    for (int attempt = 0; attempt < 100; ++attempt)
    {
        name_ = target_.string() + random_suffix();
        const int created = ::open(name_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (created >= 0)
        {
            descriptor_.reset(created);
            return;
        }
        if (errno != EEXIST)
            break;
    }
    throw_error("Cannot create file", target_, errno);
}

Temporary_file::~Temporary_file()
{
    descriptor_.reset(-1);
    if (!renamed_)
        ::unlink(name_.c_str());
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

} // namespace Kovra::Filesystem::Detail
