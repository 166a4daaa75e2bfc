// A lock file that may only be read is locked where the file system lets it, and counts as one
// that cannot be opened where an exclusive lock needs it open for writing (NFS).
#include "Kovra/File_lock.h"

#include <Brenvik/Testing/File_system_faults.h>
#include <Brenvik/Testing/Temporary_folder.h>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

using Attempt = Kovra::Filesystem::File_lock::Attempt;
using Brenvik::Testing::Faults;
using Brenvik::Testing::File_system_faults;
using Brenvik::Testing::Temporary_folder;

// Tries the lock in a process of a user who may not write the file (nobody, when this one is
// root); its exit status is the attempt, 127 when it cannot change user.
int attempt_as_another_user(const boost::filesystem::path& file, const Faults& faults)
{
    const passwd* nobody = ::geteuid() == 0 ? ::getpwnam("nobody") : nullptr;
    const pid_t child = ::fork();
    if (child == 0)
    {
        if (::geteuid() == 0 && (!nobody || ::setgroups(0, nullptr) != 0 || ::setgid(nobody->pw_gid) != 0 ||
                                 ::setuid(nobody->pw_uid) != 0))
            ::_exit(127);
        const File_system_faults on(faults);
        Kovra::Filesystem::File_lock lock;
        ::_exit(static_cast<int>(lock.try_lock(file)));
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(File_lock, a_file_that_may_only_be_read_is_locked_unless_a_lock_needs_writing)
{
    const struct
    {
        const char* name;
        bool exclusive_lock_needs_writing;
        Attempt attempt;
    } cases[] = {
        {"local_file_system", false, Attempt::taken},
        {"lock_needs_writing", true, Attempt::not_permitted},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const Temporary_folder folder;
        const boost::filesystem::path file = folder.write("Seeding.lock", "");
        ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
        ASSERT_EQ(::chmod(folder.path().c_str(), 0755), 0); // the other user reaches the file
        Faults faults;
        faults.exclusive_lock_needs_writing = c.exclusive_lock_needs_writing;
        const int attempt = attempt_as_another_user(file, faults);
        if (attempt == 127)
            GTEST_SKIP() << "runs as root and cannot change user";
        EXPECT_EQ(attempt, static_cast<int>(c.attempt));
    }
}

} // namespace
