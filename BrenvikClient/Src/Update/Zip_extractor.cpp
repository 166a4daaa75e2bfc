/*
 * Extracts a ZIP package into an existing folder in two passes. check_entries first reads and vets
 * every entry's name, type and announced size before anything is written. Then each entry is made
 * as a folder or streamed into a file by write_entry. check_total holds sizes to Extract_limits
 * and an optional Unpack_budget, once against the announced sizes and again against the bytes
 * actually read. The running total passes through write_entry and is taken from the budget only
 * after every entry was written. Folders on the way are made without following symbolic links, and
 * each file's folder must resolve inside the target.
 */
#include "Update/Zip_extractor.h"

#include "Update/Update_error.h"
#include "Update/Zip_entry_name.h"

#include "Platform/Zip_archive.h"

#include <Kovra/Qt/Path.h>

#include <boost/filesystem/operations.hpp>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fs = boost::filesystem;

namespace Update
{

namespace
{

// An open file descriptor, closed at destruction.
class Output_file
{
public:
    // O_NOFOLLOW makes the open fail when the last component is a symbolic link; O_TRUNC
    // overwrites an existing file, and a new file gets mode 0600 before the umask.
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
            // A write may take fewer bytes than asked: the loop moves on by what was written and
            // retries a write cut short by a signal (EINTR).
            const ssize_t written = ::write(descriptor_, bytes, size);
            if (written < 0 && errno == EINTR)
                continue;
            // A write of zero bytes counts as a failure, so the loop cannot spin forever.
            if (written <= 0)
                fail("cannot be written");
            bytes += written;
            size -= static_cast<std::size_t>(written);
        }
    }

    void close()
    {
        const int result = ::close(descriptor_);
        // Cleared before the result is checked, so the destructor never closes the descriptor a
        // second time, even when close fails.
        descriptor_ = -1;
        if (result != 0)
            fail("cannot be written");
    }

private:
    [[noreturn]] void fail(const char* what) const
    {
        // errno is read here, so fail has to be called straight after the failing system call.
        throw Update_error("The file \"" + path_.string() + "\" " + what + ": " + std::strerror(errno) + ".");
    }

    int descriptor_;
    fs::path path_;
};

using Platform::Zip_archive;
using Platform::Zip_error;

struct Checked_entry
{
    Platform::Zip_entry entry;
    Zip_entry_name name;
};

std::unique_ptr<Zip_archive> open_archive(const fs::path& zip_file)
{
    try
    {
        // Zip_error becomes Update_error, with its own message for a file that is not an archive
        // at all.
        return std::make_unique<Zip_archive>(Kovra::Qt::path_text(zip_file));
    }
    catch (const Zip_error& error)
    {
        const std::string name = zip_file.filename().string();
        if (error.not_an_archive())
            throw Update_error("The package \"" + name + "\" is not a ZIP archive (" + error.what() + ").");
        throw Update_error("The package \"" + name + "\" cannot be opened (" + error.what() + ").");
    }
}

// Throws when more bytes after so_far pass the archive's total or what is left of the budget;
// so_far is within both.
void check_total(std::uint64_t so_far, std::uint64_t more, const Extract_limits& limits,
                 const Unpack_budget* budget)
{
    // Written as a subtraction so that so_far + more cannot overflow: with a 256 MiB total, 200
    // MiB so far and 60 MiB more, 60 is above the 56 left and the call throws.
    if (more > limits.max_total_size - so_far)
        throw Update_error("The archive unpacks to more than the update allows.");
    if (budget && more > budget->left - so_far)
        throw Update_error("The update's packages together unpack to more than the update allows.");
}

// Every entry with its name and type checked, and the announced sizes within the limits.
std::vector<Checked_entry> check_entries(const Zip_archive& archive, const Extract_limits& limits,
                                         const Unpack_budget* budget)
{
    // The count is checked before entries() builds the list.
    if (archive.entry_count() > limits.max_entries)
        throw Update_error("The archive holds more than " + std::to_string(limits.max_entries) + " entries.");
    std::vector<Platform::Zip_entry> entries;
    try
    {
        entries = archive.entries();
    }
    catch (const Zip_error& error)
    {
        throw Update_error("An archive entry cannot be read (" + std::string(error.what()) + ").");
    }
    std::vector<Checked_entry> checked;
    std::uint64_t announced_total = 0;
    for (Platform::Zip_entry& entry : entries)
    {
        // read_zip_entry_name throws for a refused name, so nothing after this line sees one.
        Zip_entry_name name = read_zip_entry_name(entry.raw_name);
        if (!is_plain_entry_type(entry.unix_mode))
            throw Update_error("The archive entry \"" + name.segments.back() +
                               "\" is refused: it is neither a folder nor a regular file.");
        // Folder entries take no size; only files count toward the limits.
        if (!name.is_folder)
        {
            // The size of each entry is checked on its own first; check_total then holds the
            // running sum to the archive's total and to the budget.
            if (entry.size > limits.max_entry_size)
                throw Update_error("The archive unpacks to more than the update allows.");
            check_total(announced_total, entry.size, limits, budget);
            announced_total += entry.size;
        }
        checked.push_back({std::move(entry), std::move(name)});
    }
    return checked;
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
        // symlink_status looks at a link itself, so a symbolic link in place of a folder is
        // refused instead of followed.
        const fs::file_status status = fs::symlink_status(current, error);
        if (status.type() == fs::file_not_found)
            fs::create_directory(current, error);
        else if (status.type() != fs::directory_file)
            throw Update_error("The archive path \"" + current.string() + "\" is not a folder.");
        // A failure to create the folder lands in error; a folder that already exists is taken as
        // it is.
        if (error)
            throw Update_error("The folder \"" + current.string() + "\" cannot be made: " + error.message() +
                               ".");
    }
    return current;
}

bool lies_inside(const fs::path& canonical_folder, const fs::path& path)
{
    // canonical resolves every link in the parent, which must already exist, so make_folders has
    // to run first. The parent is then compared element by element as a prefix: with folder /w, a
    // parent /w/a passes and /v fails.
    const fs::path parent = fs::canonical(path.parent_path());
    auto inner = parent.begin();
    for (auto outer = canonical_folder.begin(); outer != canonical_folder.end(); ++outer, ++inner)
        if (inner == parent.end() || *inner != *outer)
            return false;
    return true;
}

// Streams the entry into the file, counting its bytes against the limits.
void write_entry(const Zip_archive& archive, const Checked_entry& entry, const fs::path& target,
                 const Extract_limits& limits, const Unpack_budget* budget, std::uint64_t* total)
{
    // Made once the entry could be opened, so that an entry that cannot be read leaves no file.
    std::optional<Output_file> output;
    // count holds this entry's bytes; *total moves only after the file was closed, so an entry
    // that fails leaves total as it was.
    std::uint64_t count = 0;
    try
    {
        archive.read(entry.entry, limits.max_entry_size,
                     [&](const char* bytes, std::size_t size)
                     {
                         // Each chunk is checked against the bytes of earlier entries plus this
                         // one, so an archive that announces small sizes is still stopped once the
                         // bytes read pass a limit.
                         check_total(*total + count, size, limits, budget);
                         count += size;
                         if (!output)
                             output.emplace(target);
                         output->write(bytes, size);
                     });
    }
    catch (const Zip_error& error)
    {
        throw Update_error("The archive entry \"" + entry.name.segments.back() + "\" cannot be extracted (" +
                           error.what() + ").");
    }
    // An entry with no bytes never calls back, so its empty file is made here.
    if (!output)
        output.emplace(target);
    // close is checked, so a write error that shows only at close still throws.
    output->close();
    *total += count;
}

} // namespace

void extract_zip_archive(const fs::path& zip_file, const fs::path& folder, const Extract_limits& limits,
                         Unpack_budget* budget)
{
    // symlink_status keeps a symbolic link given as the folder from being accepted.
    if (!fs::is_directory(fs::symlink_status(folder)))
        throw Update_error("The folder \"" + folder.string() + "\" does not exist.");
    // Resolved once, for the containment check of every file.
    const fs::path canonical_folder = fs::canonical(folder);
    const std::unique_ptr<Zip_archive> archive = open_archive(zip_file);
    // Every entry is checked before the first write, so a refused entry anywhere leaves the folder
    // untouched.
    const std::vector<Checked_entry> entries = check_entries(*archive, limits, budget);

    std::uint64_t total = 0;
    for (const Checked_entry& entry : entries)
    {
        const std::vector<std::string>& segments = entry.name.segments;
        if (entry.name.is_folder)
        {
            // A folder entry makes all of its segments.
            make_folders(folder, segments, segments.size());
            continue;
        }
        // Only the parent segments are made as folders; the last segment is the file's name.
        const fs::path target = make_folders(folder, segments, segments.size() - 1) / segments.back();
        if (!lies_inside(canonical_folder, target))
            throw Update_error("The archive path \"" + target.string() + "\" lies outside its folder.");
        // total carries the bytes of earlier files into the checks for the next one.
        write_entry(*archive, entry, target, limits, budget, &total);
    }
    // Taken only here, after every entry succeeded, so a throw on the way leaves the budget
    // unchanged.
    if (budget)
        budget->left -= total;
}

} // namespace Update
