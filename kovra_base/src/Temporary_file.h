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
// link stays. Every error throws boost::filesystem::filesystem_error with the path of the file
// written (after the links) and the system error.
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

    // Flushes the file to disk, renames it over target and flushes the folder.
    void commit();

    // Whether name is one that a temporary file of a target named target_name may have.
    static bool is_temporary_of(const std::string& name, const std::string& target_name);

private:
    boost::filesystem::path target_;
    std::string name_;
    Descriptor descriptor_;
    bool renamed_ = false;
};

} // namespace Kovra::Filesystem::Detail
