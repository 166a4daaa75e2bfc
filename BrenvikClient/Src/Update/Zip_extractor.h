#pragma once

#include <boost/filesystem/path.hpp>

#include <cstdint>

namespace Update
{

// The most an archive may unpack to. Sizes count the bytes read, never what the archive says.
struct Extract_limits
{
    std::uint64_t max_entries = 10000;
    std::uint64_t max_entry_size = 64 * 1024 * 1024;
    std::uint64_t max_total_size = 256 * 1024 * 1024;
};

// What several archives may unpack to together: each extraction takes the bytes it wrote.
struct Unpack_budget
{
    std::uint64_t left = 0;
};

// Extracts every entry of the ZIP file into folder, which must exist: folders named in the
// archive are made, files are written (created or overwritten, mode 0600). Every entry is
// checked before anything is written: its name (read_zip_entry_name) and its type (only
// folders and regular files), their count and their announced sizes. While writing, the bytes
// are counted and the limits apply again; a path that is not a folder (a file or a symbolic
// link met on the way) is never followed, and every written file is checked to lie inside folder.
// With a budget, the announced and the written sizes must fit what is left of it as well, and
// what was written is taken from it.
// Throws Update_error for a file that is not a ZIP archive, a refused entry, a limit or the
// budget passed (each with its own message), an entry that cannot be read (encrypted, unknown
// compression, damaged), and a file or folder that cannot be written; what was written before
// stays, and the budget is left as it was.
void extract_zip_archive(const boost::filesystem::path& zip_file, const boost::filesystem::path& folder,
                         const Extract_limits& limits = Extract_limits(), Unpack_budget* budget = nullptr);

} // namespace Update
