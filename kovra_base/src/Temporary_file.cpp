#include "Temporary_file.h"

#include <cstdio>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>

namespace Kovra::Filesystem::Detail
{
namespace
{

std::string random_suffix()
{
    static const char digits[] = "0123456789abcdef";
    std::random_device random;
    std::string suffix = ".tmp";
    for (unsigned value = random(), count = 0; count < 8; ++count, value >>= 4)
        suffix += digits[value & 0xF];
    return suffix;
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

Temporary_file::Temporary_file(const boost::filesystem::path& target, mode_t mode) : target_(target)
{
    for (int attempt = 0; attempt < 100; ++attempt)
    {
        name_ = target.string() + random_suffix();
        const int created = ::open(name_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (created >= 0)
        {
            descriptor_.reset(created);
            return;
        }
        if (errno != EEXIST)
            break;
    }
    throw_error("Cannot create file", target, errno);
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

} // namespace Kovra::Filesystem::Detail
