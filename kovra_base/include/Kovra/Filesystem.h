#pragma once

#include <boost/filesystem/path.hpp>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace Kovra::Filesystem
{

// Full path of the running executable.
boost::filesystem::path module_path();

// The max_size of load_file that admits any file.
inline constexpr std::uintmax_t any_size = std::numeric_limits<std::uintmax_t>::max();

// Appends the whole content of the file to bytes. Only a regular file (a symbolic link is
// followed) is read: anything else is refused before it is opened, and the file is opened
// without blocking and checked again, so a named pipe or a device never makes the call wait.
// A file of more than max_size bytes is refused.
// Throws boost::filesystem::filesystem_error with the path and the system error (EISDIR for a
// folder, EINVAL for another file that is not regular, EFBIG for one above max_size); bytes
// is then unchanged.
void load_file(const boost::filesystem::path& path, std::vector<char>* bytes,
               std::uintmax_t max_size = any_size);

// Makes bytes the whole content of the file, atomically: a temporary file of an unused name in
// the same folder is created exclusively, with the final permissions from the start (those of
// the file replaced, else 0666 less the umask), written, flushed to disk and renamed over the
// target; then the folder is flushed. A failure leaves any earlier file untouched and removes
// the temporary. The folder must exist. When path is a symbolic link, the file it leads to (links
// followed to the end) is written this way, beside itself, and the link stays; a link that leads
// to no file is refused (ENOENT, ELOOP for a loop) and left as it is.
// Throws boost::filesystem::filesystem_error with the path written (a refused link's own path)
// and the system error.
void save_file(const boost::filesystem::path& path, const std::string& bytes);

// Copies the regular file source to target the way save_file writes (a temporary beside target,
// flushed, then renamed; removed on failure; a link followed or refused alike), so target is
// either absent, as it was, or a whole copy. The copy gets the source's permissions less the
// umask; an existing target is replaced.
// Throws boost::filesystem::filesystem_error with the path concerned and the system error.
void copy_file(const boost::filesystem::path& source, const boost::filesystem::path& target);

// Copies the regular file source to target as copy_file does, unless something has the name
// target (a file, a folder, a link even to nowhere), then or when something takes that name while
// it copies: what has it is never replaced, and the copy's temporary goes. Returns whether it
// copied. A link is not followed. On a file system that can neither rename without replacing nor
// link (some FUSE ones), the name is looked at just before the copy takes it: only a lock that the
// caller holds meanwhile keeps another writer from taking it in between.
// Throws boost::filesystem::filesystem_error with the path concerned and the system error.
bool copy_file_when_missing(const boost::filesystem::path& source, const boost::filesystem::path& target);

// Removes what a save_file, copy_file or copy_file_when_missing to target left when its process
// was killed while writing: the regular files beside target named as those functions name their
// temporaries, but none that one of them may still write (each holds a lock on its temporary,
// which goes with its process: a file that cannot be locked, on a file system without such locks
// too, is kept). Nothing else is touched; a missing folder has nothing to remove.
// Throws boost::filesystem::filesystem_error when the folder cannot be listed or such a file
// cannot be opened or removed.
void remove_leftover_temporaries(const boost::filesystem::path& target);

} // namespace Kovra::Filesystem
