#include "Update/Zip_extractor.h"

#include "Update/Update_error.h"
#include "Update/Zip_entry_name.h"

#include <boost/filesystem/operations.hpp>

#include <zip.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace fs = boost::filesystem;

namespace Update
{

namespace
{

struct Archive_closer
{
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, Archive_closer>;

struct Entry_closer
{
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};
using Entry_file = std::unique_ptr<zip_file_t, Entry_closer>;

// An open file descriptor, closed at destruction.
class Output_file
{
public:
    explicit Output_file(const fs::path& path)
        : descriptor_(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600)),
          path_(path)
    {
        if (descriptor_ < 0)
            fail("cannot be created");
    }
    ~Output_file()
    {
        if (descriptor_ >= 0)
            ::close(descriptor_);
    }
    Output_file(const Output_file&) = delete;
    Output_file& operator=(const Output_file&) = delete;

    void write(const char* bytes, std::size_t size)
    {
        while (size > 0)
        {
            const ssize_t written = ::write(descriptor_, bytes, size);
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                fail("cannot be written");
            bytes += written;
            size -= static_cast<std::size_t>(written);
        }
    }

    void close()
    {
        const int result = ::close(descriptor_);
        descriptor_ = -1;
        if (result != 0)
            fail("cannot be written");
    }

private:
    [[noreturn]] void fail(const char* what) const
    {
        throw Update_error("The file \"" + path_.string() + "\" " + what + ": " + std::strerror(errno) + ".");
    }

    int descriptor_;
    fs::path path_;
};

struct Checked_entry
{
    zip_uint64_t index;
    Zip_entry_name name;
    zip_uint64_t announced_size;
    bool size_announced;
};

std::string zip_message(int code)
{
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string message = zip_error_strerror(&error);
    zip_error_fini(&error);
    return message;
}

Archive open_archive(const fs::path& zip_file)
{
    int code = 0;
    zip_t* archive = zip_open(zip_file.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!archive)
    {
        const std::string name = zip_file.filename().string();
        if (code == ZIP_ER_NOZIP || code == ZIP_ER_INCONS)
            throw Update_error("The package \"" + name + "\" is not a ZIP archive (" + zip_message(code) +
                               ").");
        throw Update_error("The package \"" + name + "\" cannot be opened (" + zip_message(code) + ").");
    }
    return Archive(archive);
}

// Every entry with its name and type checked, and the announced sizes within the limits.
std::vector<Checked_entry> check_entries(zip_t* archive, const Extract_limits& limits)
{
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    if (count < 0 || static_cast<zip_uint64_t>(count) > limits.max_entries)
        throw Update_error("The archive holds more than " + std::to_string(limits.max_entries) + " entries.");
    std::vector<Checked_entry> entries;
    zip_uint64_t announced_total = 0;
    for (zip_uint64_t index = 0; index < static_cast<zip_uint64_t>(count); ++index)
    {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive, index, ZIP_FL_ENC_RAW, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME))
            throw Update_error("An archive entry cannot be read (" + std::string(zip_strerror(archive)) +
                               ").");
        Checked_entry entry{index, read_zip_entry_name(stat.name), 0, false};
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0)
            throw Update_error("An archive entry cannot be read (" + std::string(zip_strerror(archive)) +
                               ").");
        if (!is_plain_entry_type(system, attributes))
            throw Update_error("The archive entry \"" + entry.name.segments.back() +
                               "\" is refused: it is neither a folder nor a regular file.");
        if (!entry.name.is_folder && (stat.valid & ZIP_STAT_SIZE))
        {
            entry.announced_size = stat.size;
            entry.size_announced = true;
            if (stat.size > limits.max_entry_size || stat.size > limits.max_total_size - announced_total)
                throw Update_error("The archive unpacks to more than the update allows.");
            announced_total += stat.size;
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

// folder / segments[0, count), every one a folder made here or found as a folder (never a
// symbolic link).
fs::path make_folders(const fs::path& folder, const std::vector<std::string>& segments, std::size_t count)
{
    fs::path current = folder;
    for (std::size_t index = 0; index < count; ++index)
    {
        current /= segments[index];
        boost::system::error_code error;
        const fs::file_status status = fs::symlink_status(current, error);
        if (status.type() == fs::file_not_found)
            fs::create_directory(current, error);
        else if (status.type() != fs::directory_file)
            throw Update_error("The archive path \"" + current.string() + "\" is not a folder.");
        if (error)
            throw Update_error("The folder \"" + current.string() + "\" cannot be made: " + error.message() +
                               ".");
    }
    return current;
}

bool lies_inside(const fs::path& canonical_folder, const fs::path& path)
{
    const fs::path parent = fs::canonical(path.parent_path());
    auto inner = parent.begin();
    for (auto outer = canonical_folder.begin(); outer != canonical_folder.end(); ++outer, ++inner)
        if (inner == parent.end() || *inner != *outer)
            return false;
    return true;
}

// Streams the entry into the file, counting its bytes against the limits.
void write_entry(zip_t* archive, const Checked_entry& entry, const fs::path& target,
                 const Extract_limits& limits, std::uint64_t* total)
{
    Entry_file input(zip_fopen_index(archive, entry.index, 0));
    if (!input)
        throw Update_error("The archive entry \"" + entry.name.segments.back() + "\" cannot be read (" +
                           zip_strerror(archive) + ").");
    Output_file output(target);
    std::vector<char> buffer(64 * 1024);
    std::uint64_t count = 0;
    zip_int64_t read = 0;
    while ((read = zip_fread(input.get(), buffer.data(), buffer.size())) > 0)
    {
        count += static_cast<std::uint64_t>(read);
        if (count > limits.max_entry_size || count > limits.max_total_size - *total)
            throw Update_error("The archive unpacks to more than the update allows.");
        output.write(buffer.data(), static_cast<std::size_t>(read));
    }
    if (read < 0)
        throw Update_error("The archive entry \"" + entry.name.segments.back() + "\" is damaged (" +
                           zip_file_strerror(input.get()) + ").");
    if (entry.size_announced && count != entry.announced_size)
        throw Update_error("The archive entry \"" + entry.name.segments.back() +
                           "\" does not hold the size it announces.");
    output.close();
    *total += count;
}

} // namespace

void extract_zip_archive(const fs::path& zip_file, const fs::path& folder, const Extract_limits& limits)
{
    if (!fs::is_directory(fs::symlink_status(folder)))
        throw Update_error("The folder \"" + folder.string() + "\" does not exist.");
    const fs::path canonical_folder = fs::canonical(folder);
    const Archive archive = open_archive(zip_file);
    const std::vector<Checked_entry> entries = check_entries(archive.get(), limits);

    std::uint64_t total = 0;
    for (const Checked_entry& entry : entries)
    {
        const std::vector<std::string>& segments = entry.name.segments;
        if (entry.name.is_folder)
        {
            make_folders(folder, segments, segments.size());
            continue;
        }
        const fs::path target = make_folders(folder, segments, segments.size() - 1) / segments.back();
        if (!lies_inside(canonical_folder, target))
            throw Update_error("The archive path \"" + target.string() + "\" lies outside its folder.");
        write_entry(archive.get(), entry, target, limits, &total);
    }
}

} // namespace Update
