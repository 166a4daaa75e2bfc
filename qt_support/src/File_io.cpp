/*
 * Reads a whole file through stdio, and replaces a file by writing a temporary sibling.
 * Temporary_file creates that sibling with mkstemp, fills it, gives it the target's permissions,
 * syncs it, closes it and renames it over the target. Every failure becomes a boost
 * filesystem_error carrying the path and the errno, or EIO when errno is zero. A temporary file
 * that was not renamed is unlinked when its object goes, so a failed write leaves the target as it
 * was.
 */
#include "File_io.h"

#include <boost/filesystem/exception.hpp>
#include <boost/system/error_code.hpp>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Kovra::Qt::Detail
{
namespace
{

// An error of 0 arrives when the failing call left errno unset; EIO keeps the thrown error code
// from reading as success.
[[noreturn]] void throw_errno(const char* what, const boost::filesystem::path& path, int error)
{
    throw boost::filesystem::filesystem_error(
        what, path, boost::system::error_code(error != 0 ? error : EIO, boost::system::system_category()));
}

struct File_closer
{
    void operator()(std::FILE* file) const noexcept { std::fclose(file); }
};

// The permissions of the file being replaced; for a new file those the user's umask gives
// (not mkstemp's 0600).
mode_t target_mode(const boost::filesystem::path& target)
{
    struct stat status;
    if (::stat(target.c_str(), &status) == 0)
        return status.st_mode & 07777;
    // The umask can only be read by setting it, so it is set to 0 and put back at once; for
    // example, umask 022 gives 0666 & ~022 = 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// An open descriptor that is closed (and its file removed, unless released) when it goes.
class Temporary_file
{
public:
    explicit Temporary_file(const boost::filesystem::path& target) : name(target.string() + ".XXXXXX")
    {
        // mkstemp overwrites the six X's of name in place, so afterwards name holds the real
        // temporary path that commit renames and the destructor unlinks.
        descriptor = ::mkstemp(name.data());
        if (descriptor < 0)
            throw_errno("cannot create a temporary file", target, errno);
    }
    ~Temporary_file()
    {
        if (descriptor >= 0)
            ::close(descriptor);
        if (!renamed)
            ::unlink(name.c_str());
    }
    Temporary_file(const Temporary_file&) = delete;
    Temporary_file& operator=(const Temporary_file&) = delete;

    void write_all(const QByteArray& bytes, const boost::filesystem::path& target)
    {
        const char* data = bytes.constData();
        std::size_t left = static_cast<std::size_t>(bytes.size());
        while (left > 0)
        {
            const ssize_t written = ::write(descriptor, data, left);
            // An interrupted write is retried. A write of zero bytes counts as a failure, since
            // the loop would otherwise never progress.
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                throw_errno("cannot write the file", target, errno);
            data += written;
            left -= static_cast<std::size_t>(written);
        }
    }

    void commit(const boost::filesystem::path& target)
    {
        if (::fchmod(descriptor, target_mode(target)) != 0 || ::fsync(descriptor) != 0)
            throw_errno("cannot write the file", target, errno);
        const int result = ::close(descriptor);
        // descriptor is cleared before the close result is checked, so the destructor never closes
        // it a second time, even when this throws.
        descriptor = -1;
        if (result != 0)
            throw_errno("cannot write the file", target, errno);
        if (std::rename(name.c_str(), target.c_str()) != 0)
            throw_errno("cannot replace the file", target, errno);
        renamed = true;
    }

private:
    std::string name;
    int descriptor = -1;
    bool renamed = false;
};

} // namespace

QByteArray read_file(const boost::filesystem::path& path)
{
    errno = 0;
    const std::unique_ptr<std::FILE, File_closer> file(std::fopen(path.c_str(), "rb"));
    if (!file)
        throw_errno("cannot open the file", path, errno);
    QByteArray bytes;
    char buffer[65536];
    for (;;)
    {
        const std::size_t count = std::fread(buffer, 1, sizeof buffer, file.get());
        bytes.append(buffer, static_cast<int>(count));
        if (count < sizeof buffer)
            break;
    }
    if (std::ferror(file.get()))
        throw_errno("cannot read the file", path, errno);
    return bytes;
}

void write_file(const boost::filesystem::path& path, const QByteArray& bytes)
{
    Temporary_file temporary(path);
    temporary.write_all(bytes, path);
    temporary.commit(path);
}

} // namespace Kovra::Qt::Detail
