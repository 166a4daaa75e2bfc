#pragma once

#include "Descriptor.h"

#include <boost/filesystem/path.hpp>

#include <cstddef>
#include <string>

#include <sys/types.h>

namespace Kovra::Filesystem::Detail
{

// A new file of an unused name in the folder of target, open for writing, removed when it goes
// unless it has replaced target. Every error throws boost::filesystem::filesystem_error with
// target's path and the system error.
class Temporary_file
{
public:
    // Creates the file exclusively with mode (less the umask).
    Temporary_file(const boost::filesystem::path& target, mode_t mode);
    ~Temporary_file();
    Temporary_file(const Temporary_file&) = delete;
    Temporary_file& operator=(const Temporary_file&) = delete;

    // Sets the permissions exactly, whatever the umask.
    void set_mode(mode_t mode);

    void write(const char* data, std::size_t size);

    // Flushes the file to disk, renames it over target and flushes the folder.
    void commit();

private:
    boost::filesystem::path target_;
    std::string name_;
    Descriptor descriptor_;
    bool renamed_ = false;
};

} // namespace Kovra::Filesystem::Detail
