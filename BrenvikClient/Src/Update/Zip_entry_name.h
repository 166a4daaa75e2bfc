#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Update
{

// Where an archive entry goes below the extraction folder.
struct Zip_entry_name
{
    std::vector<std::string> segments; // folder names and, for a file, its name last; never empty
    bool is_folder = false;            // the raw name ends with a separator
};

// Reads an entry's raw name (its bytes as the archive holds them). "\" counts as a separator like
// "/"; empty and "." segments are dropped. Throws Update_error for a name that is empty or names
// nothing, is absolute, holds ":" or a control character, or has a ".." segment.
Zip_entry_name read_zip_entry_name(const std::string& raw_name);

// What the Unix file type of an entry's mode (st_mode; 0 when the archive was not made on Unix)
// allows: a regular file or a folder (whatever the name says; the name decides which is made), or
// no Unix file type at all. Symbolic links, devices, pipes and sockets give false.
bool is_plain_entry_type(std::uint32_t unix_mode);

} // namespace Update
