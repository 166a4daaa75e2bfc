#pragma once

#include <functional>
#include <string>

namespace Brenvik::Testing
{

// The faults of a file system that the tests need, in a program linked with
// brenvik_file_system_faults: it puts its own flock, rename, renameat2 and link in place of the C
// library's for the program's own calls and those of the static libraries linked into it (kovra_base
// and brenvik_client among them). The build hides them (its default visibility), so no shared
// library reaches them: neither the project's own (Kovra_qt and Kovra_sqlite, whose own copy of
// kovra_base calls the C library's) nor Qt, Boost or the C library. They do what the C library's
// do, but for the faults of the File_system_faults living, one at a time.
struct Faults
{
    // Every flock fails with ENOLCK, as on a file system without file locks.
    bool no_file_locks = false;
    // An exclusive lock needs a descriptor open for writing: flock with LOCK_EX on one that is not
    // fails with EBADF, as on NFS, where flock is made of byte-range locks.
    bool exclusive_lock_needs_writing = false;
    // A renameat2 with RENAME_NOREPLACE fails with EINVAL, as on a file system that cannot rename
    // without replacing.
    bool no_rename_without_replacing = false;
    // Every link fails with EPERM, as on a file system without hard links (some FUSE ones).
    bool no_hard_links = false;
    // Runs once, just before rename, renameat2 or link would give a file a name whose last part is
    // naming_file, also before a link that no_hard_links refuses (a test may put something in its
    // place, or stop the process there).
    std::string naming_file;
    std::function<void()> before_naming;
};

class File_system_faults
{
public:
    explicit File_system_faults(Faults faults);
    ~File_system_faults();
    File_system_faults(const File_system_faults&) = delete;
    File_system_faults& operator=(const File_system_faults&) = delete;
};

} // namespace Brenvik::Testing
