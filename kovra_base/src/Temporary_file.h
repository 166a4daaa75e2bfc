#pragma once

#include "Descriptor.h"

#include <boost/filesystem/path.hpp>

#include <cstddef>
#include <string>

#include <sys/types.h>

namespace Kovra::Filesystem::Detail
{

// A new file of an unused name (target's name with a suffix of its own) in the folder of target,
// open for writing, removed when it goes unless it has replaced target. When target is a symbolic
// link, the file it leads to (links followed to the end) is the one written and replaced, and the
// link stays. While it is written the file holds an exclusive lock (flock), by which
// remove_unused_temporary tells it from one that a killed process left. Every error throws
// boost::filesystem::filesystem_error with the path of the file written (after the links) and the
// system error.
class Temporary_file
{
public:
    // Creates the file exclusively with mode (less the umask). A link that leads to no file (or
    // into a loop) is refused with target's own path and the error of following it (ENOENT, ELOOP).
    Temporary_file(const boost::filesystem::path& target, mode_t mode);
    ~Temporary_file();
    Temporary_file(const Temporary_file&) = delete;
    Temporary_file& operator=(const Temporary_file&) = delete;

    // Sets the permissions exactly, whatever the umask.
    void set_mode(mode_t mode);

    void write(const char* data, std::size_t size);

    // Flushes the file to disk, renames it over target (still locked) and flushes the folder.
    void commit();

    // Whether name is one that a temporary file of a target named target_name may have.
    static bool is_temporary_of(const std::string& name, const std::string& target_name);

    // Removes the regular file at path unless a live Temporary_file holds it: it is opened without
    // following a link or waiting and removed only while this call holds its lock and path still
    // names it. Returns whether it was removed. On a file system without such locks it is removed.
    // Throws boost::filesystem::filesystem_error when it cannot be opened or removed (a file gone
    // meanwhile is no error).
    static bool remove_unused_temporary(const boost::filesystem::path& path);

private:
    // Locks the file just made; false when a remover holds it or has removed it meanwhile.
    bool claim();

    boost::filesystem::path target_;
    std::string name_;
    Descriptor descriptor_;
    Descriptor lock_; // a second descriptor of the file, which holds its lock up to the rename
    bool renamed_ = false;
};

} // namespace Kovra::Filesystem::Detail
