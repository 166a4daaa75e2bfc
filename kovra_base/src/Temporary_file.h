#pragma once

#include "Descriptor.h"

#include <boost/filesystem/path.hpp>

#include <cstddef>
#include <string>

#include <sys/types.h>

namespace Kovra::Filesystem::Detail
{

// Whether something (a file, a folder, a link even to nowhere) has the name path. Throws
// boost::filesystem::filesystem_error ("Cannot create file") when that cannot be told.
bool is_name_taken(const boost::filesystem::path& path);

// A new file of an unused name (file's name with a suffix of its own) in the folder of file, open
// for writing, removed when it goes unless it has been given file's name. While it is written the
// file holds an exclusive lock (flock), by which remove_unused_temporary tells it from one that a
// killed process left. Every error throws boost::filesystem::filesystem_error with the path of
// file and the system error.
class Temporary_file
{
public:
    // Creates the file exclusively with mode (less the umask).
    Temporary_file(const boost::filesystem::path& file, mode_t mode);
    ~Temporary_file();
    Temporary_file(const Temporary_file&) = delete;
    Temporary_file& operator=(const Temporary_file&) = delete;

    // Sets the permissions exactly, whatever the umask.
    void set_mode(mode_t mode);

    void write(const char* data, std::size_t size);

    // Flushes the file to disk, renames it over file (still locked) and flushes the folder.
    void commit();

    // As commit, but never in place of what has file's name (a file, a folder, a link even to
    // nowhere): then it returns false, and the temporary goes with this object. On a file system
    // that can neither rename without replacing nor link, the name is looked at just before it is
    // given, so only a lock that the caller holds keeps another writer from taking it in between.
    bool commit_new();

    // Whether name is one that a temporary file of a target named target_name may have.
    static bool is_temporary_of(const std::string& name, const std::string& target_name);

    // Removes the regular file at path unless a live Temporary_file may hold it: it is opened
    // without following a link or waiting and removed only while this call holds its lock and path
    // still names it. Returns whether it was removed. A file that cannot be locked (on a file system
    // without such locks too) is kept: its writer may live. Throws boost::filesystem::filesystem_error when
    // it cannot be opened or removed (a file gone meanwhile is no error).
    static bool remove_unused_temporary(const boost::filesystem::path& path);

private:
    // Locks the file just made; false when a remover holds it or has removed it meanwhile.
    bool claim();

    // Flushes and closes the file; gives it the name of file (replacing what has it, or not) and,
    // when it did, flushes the folder. Returns whether it did.
    bool name(bool replacing);

    boost::filesystem::path file_;
    std::string name_;
    Descriptor descriptor_;
    Descriptor lock_; // a second descriptor of the file, which holds its lock up to the rename
    bool renamed_ = false;
};

} // namespace Kovra::Filesystem::Detail
