#include "Kovra/Filesystem.h"

#include "Descriptor.h"
#include "Temporary_file.h"

#include <boost/filesystem/operations.hpp>

#include <cerrno>
#include <cstdlib>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>

namespace fs = boost::filesystem;

namespace Kovra::Filesystem
{
namespace
{

using Detail::Descriptor;
using Detail::throw_error;

void check_regular(const struct stat& status, const fs::path& path, std::uintmax_t max_size)
{
    if (S_ISDIR(status.st_mode))
        throw_error("Not a regular file", path, EISDIR);
    if (!S_ISREG(status.st_mode))
        throw_error("Not a regular file", path, EINVAL);
    if (static_cast<std::uintmax_t>(status.st_size) > max_size)
        throw_error("File too large", path, EFBIG);
}

// Opens a regular file for reading: checked before it is opened (a named pipe or a device is
// never opened), opened without blocking and checked again (it may have been swapped meanwhile).
Descriptor open_regular(const fs::path& path, std::uintmax_t max_size, struct stat* status)
{
    if (::stat(path.c_str(), status) != 0)
        throw_error("Cannot open file for reading", path, errno);
    check_regular(*status, path, max_size);
    Descriptor descriptor(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (descriptor.get() < 0)
        throw_error("Cannot open file for reading", path, errno);
    if (::fstat(descriptor.get(), status) != 0)
        throw_error("Cannot read file", path, errno);
    check_regular(*status, path, max_size);
    return descriptor;
}

// The file that writing to target replaces: target itself, or the end of the links it starts. A
// link that leads to no file (or into a loop) is refused with target's own path and the error of
// following it (ENOENT, ELOOP).
fs::path written_file(const fs::path& target)
{
    struct stat status;
    if (::lstat(target.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
        return target;
    const std::unique_ptr<char, void (*)(void*)> resolved(::realpath(target.c_str(), nullptr), &std::free);
    if (!resolved)
        throw_error("Cannot write through the link", target, errno);
    return fs::path(resolved.get());
}

// Reads up to size bytes; fewer only at the end of the file.
std::size_t read_some(const Descriptor& descriptor, char* buffer, std::size_t size, const fs::path& path)
{
    for (;;)
    {
        const ssize_t count = ::read(descriptor.get(), buffer, size);
        if (count >= 0)
            return static_cast<std::size_t>(count);
        if (errno != EINTR)
            throw_error("Cannot read file", path, errno);
    }
}

// Copies source to a temporary file beside file, which it returns whole and unnamed.
std::unique_ptr<Detail::Temporary_file> copied_beside(const fs::path& source, const fs::path& file)
{
    struct stat status;
    const Descriptor input = open_regular(source, any_size, &status);
    auto temporary = std::make_unique<Detail::Temporary_file>(file, status.st_mode & 0777);
    char buffer[65536];
    while (const std::size_t count = read_some(input, buffer, sizeof buffer, source))
        temporary->write(buffer, count);
    return temporary;
}

} // namespace

fs::path module_path()
{
    return fs::read_symlink("/proc/self/exe");
}

void load_file(const fs::path& path, std::vector<char>* bytes, std::uintmax_t max_size)
{
    struct stat status;
    const Descriptor descriptor = open_regular(path, max_size, &status);
    std::vector<char> content;
    content.reserve(static_cast<std::size_t>(status.st_size));
    char buffer[65536];
    while (const std::size_t count = read_some(descriptor, buffer, sizeof buffer, path))
    {
        if (count > max_size - content.size())
            throw_error("File too large", path, EFBIG); // it grew while being read
        content.insert(content.end(), buffer, buffer + count);
    }
    bytes->insert(bytes->end(), content.begin(), content.end());
}

void save_file(const fs::path& path, const std::string& bytes)
{
    // A replaced file keeps its permissions; a new one gets what the umask leaves of 0666.
    struct stat status;
    const bool replacing = ::stat(path.c_str(), &status) == 0;
    const mode_t mode = replacing ? status.st_mode & 07777 : 0666;
    Detail::Temporary_file temporary(written_file(path), mode);
    if (replacing)
        temporary.set_mode(mode); // the umask may have taken some of them away
    temporary.write(bytes.data(), bytes.size());
    temporary.commit();
}

void copy_file(const fs::path& source, const fs::path& target)
{
    copied_beside(source, written_file(target))->commit();
}

bool copy_file_when_missing(const fs::path& source, const fs::path& target)
{
    if (Detail::is_name_taken(target))
        return false;
    return copied_beside(source, target)->commit_new();
}

void remove_leftover_temporaries(const fs::path& target)
{
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    if (!fs::is_directory(folder))
        return;
    const std::string target_name = target.filename().string();
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (Detail::Temporary_file::is_temporary_of(entry.path().filename().string(), target_name) &&
            fs::is_regular_file(entry.symlink_status()))
            Detail::Temporary_file::remove_unused_temporary(entry.path());
}

} // namespace Kovra::Filesystem
