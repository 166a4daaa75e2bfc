#include "Kovra/Filesystem.h"

#include <boost/filesystem/operations.hpp>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <random>

#include <unistd.h>

namespace fs = boost::filesystem;

namespace Kovra::Filesystem
{
namespace
{

struct File_closer
{
    void operator()(std::FILE* file) const noexcept { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, File_closer>;

[[noreturn]] void throw_errno(const char* what, const fs::path& path, int error)
{
    throw fs::filesystem_error(what, path, boost::system::error_code(error, boost::system::system_category()));
}

fs::path temporary_beside(const fs::path& path)
{
    std::random_device random;
    return path.parent_path() / (path.filename().string() + ".tmp" + std::to_string(random()));
}

} // namespace

fs::path module_path()
{
    return fs::read_symlink("/proc/self/exe");
}

void load_file(const fs::path& path, std::vector<char>* bytes)
{
    File file(std::fopen(path.c_str(), "rb"));
    if (!file)
        throw_errno("Cannot open file for reading", path, errno);
    char buffer[65536];
    for (;;)
    {
        const std::size_t count = std::fread(buffer, 1, sizeof buffer, file.get());
        bytes->insert(bytes->end(), buffer, buffer + count);
        if (count < sizeof buffer)
            break;
    }
    if (std::ferror(file.get()))
        throw_errno("Cannot read file", path, errno ? errno : EIO);
}

void save_file(const fs::path& path, const std::string& bytes)
{
    const fs::path temporary = temporary_beside(path);
    {
        File file(std::fopen(temporary.c_str(), "wb"));
        if (!file)
            throw_errno("Cannot create file", path, errno);
        const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size() &&
                             std::fflush(file.get()) == 0 && ::fsync(fileno(file.get())) == 0;
        if (!written)
        {
            const int error = errno ? errno : EIO;
            file.reset();
            boost::system::error_code ignored;
            fs::remove(temporary, ignored);
            throw_errno("Cannot write file", path, error);
        }
    }
    boost::system::error_code error;
    // The replaced file keeps its permissions.
    const fs::file_status status = fs::status(path, error);
    if (!error && fs::exists(status))
        fs::permissions(temporary, status.permissions(), error);
    error.clear();
    fs::rename(temporary, path, error);
    if (error)
    {
        boost::system::error_code ignored;
        fs::remove(temporary, ignored);
        throw fs::filesystem_error("Cannot replace file", path, error);
    }
}

} // namespace Kovra::Filesystem
