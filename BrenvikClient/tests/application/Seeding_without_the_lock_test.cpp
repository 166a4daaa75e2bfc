// Seeding copies a file only where none is, whatever its lock does: a start whose lock is out of the
// way never replaces what another start put in place; and a lock file that may only be read still
// locks, or where the file system locks only a file open for writing, is done without.
#include "Application/User_folder.h"

#include "Start_up_runs.h"

#include <Brenvik/Testing/Temporary_folder.h>
#include <Kovra/SQLite/SQLite.h>

#include <boost/filesystem/operations.hpp>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <utility>

namespace
{

namespace fs = boost::filesystem;
using Brenvik::Testing::Temporary_folder;
using start_up_runs::expect_every_start_came_up;
using start_up_runs::expect_seeded_whole_without_leftovers;
using start_up_runs::Finished_start;
using start_up_runs::names_below;
using start_up_runs::Running_start;
using start_up_runs::start_at_once;

TEST(Seeding, never_replaces_a_database_that_another_start_put_in_place_meanwhile)
{
    const struct
    {
        const char* name;
        QStringList options;    // of both starts
        bool lock_file_removed; // while the first start holds it
    } cases[] = {
        {"lock_file_removed_while_its_holder_copies", {}, true},
        {"file_system_without_locks", {"--no-file-locks"}, false},
        {"file_system_without_locks_or_rename_without_replacing",
         {"--no-file-locks", "--no-rename-without-replacing"},
         false},
        // The first start stops before it looks whether the name is free.
        {"lock_file_removed_on_a_file_system_without_rename_without_replacing_or_hard_links",
         {"--no-rename-without-replacing", "--no-hard-links"},
         true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const Temporary_folder data_home;
        const fs::path user_dir = data_home.path() / "Brenvik";
        const fs::path database = user_dir / "Brenvik.db";

        // The first start stops with its copy of the database whole, before it names it.
        Running_start first(data_home.path(), QStringList(c.options) << "--stop-before-naming=Brenvik.db");
        ASSERT_TRUE(first.wait_until_stopped()) << first.finish().errors;
        if (c.lock_file_removed)
        {
            ASSERT_TRUE(fs::remove(Seeding_lock::lock_path(user_dir)));
        }

        // A second start seeds and comes up, and the user changes its database.
        const Finished_start second = start_at_once(1, data_home.path(), c.options).front();
        expect_every_start_came_up({second}, user_dir);
        {
            Kovra::SQLite::Database db(database);
            Kovra::SQLite::step(db, "CREATE TABLE Added_by_the_user (note TEXT)");
        }
        const std::string changed = Temporary_folder::read(database);

        first.go_on();
        const Finished_start first_finished = first.finish();

        expect_every_start_came_up({first_finished}, user_dir);
        EXPECT_EQ(first_finished.database_inode, second.database_inode);
        EXPECT_TRUE(Temporary_folder::read(database) == changed) << "the database was replaced or changed";
        for (const std::string& name : names_below(user_dir))
            EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
    }
}

// The user that runs the start-up program when the test runs as root: nobody, which may not write
// a file of root's. None when the test runs as another user, or cannot change user.
struct Other_user
{
    bool needed = ::geteuid() == 0;
    uid_t uid = 0;
    gid_t gid = 0;

    // Makes this process the user's, without root's groups; false when it cannot.
    bool become() const { return ::setgroups(0, nullptr) == 0 && ::setgid(gid) == 0 && ::setuid(uid) == 0; }

    // Whether a process of this one can become the user and then run the start-up program on its
    // data.
    bool can_run_starts() const
    {
        const std::string database = (start_up_runs::program_dir() / "Data" / "Brenvik.db").string();
        const pid_t child = ::fork();
        if (child == 0)
            ::_exit(become() && ::access(BRENVIK_START_UP, X_OK) == 0 && ::access(database.c_str(), R_OK) == 0
                        ? 0
                        : 1);
        int status = 0;
        return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
               WEXITSTATUS(status) == 0;
    }

    Other_user()
    {
        if (const passwd* nobody = needed ? ::getpwnam("nobody") : nullptr)
        {
            uid = nobody->pw_uid;
            gid = nobody->pw_gid;
        }
    }
};

// A user folder whose lock file the user who starts the program may only read (0444, made by
// another user), run as that user where the tests run as root.
class Read_only_lock : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (user.needed && (user.uid == 0 || !user.can_run_starts()))
            GTEST_SKIP() << "runs as root and cannot run the start as another user";
        fs::create_directories(user_dir);
        lock_file = ::open(lock.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0444);
        ASSERT_GE(lock_file, 0);
        for (const fs::path& folder : {data_home.path(), user_dir})
            if (user.needed && ::chown(folder.c_str(), user.uid, user.gid) != 0)
                FAIL() << "cannot give " << folder << " to the user";
    }

    void TearDown() override
    {
        if (lock_file >= 0)
            ::close(lock_file);
    }

    // A start of the user, with the options.
    Running_start start(const QStringList& options)
    {
        return Running_start(data_home.path(), options,
                             [this]
                             {
                                 if (user.needed && !user.become())
                                     ::_exit(127);
                             });
    }

    const Other_user user;
    const Temporary_folder data_home;
    const fs::path user_dir = data_home.path() / "Brenvik";
    const fs::path lock = Seeding_lock::lock_path(user_dir);
    int lock_file = -1; // open for reading
};

TEST_F(Read_only_lock, is_waited_for_while_held_and_then_taken)
{
    ASSERT_EQ(::flock(lock_file, LOCK_EX | LOCK_NB), 0);
    Running_start waiting = start({"--seeding-wait-ms=1000"});
    const Finished_start refused = waiting.finish();
    EXPECT_EQ(refused.code, 1);
    EXPECT_THAT(refused.errors,
                ::testing::HasSubstr("Another start of Brenvik has been preparing the user folder"));
    EXPECT_FALSE(fs::exists(user_dir / "Brenvik.db")) << "seeded without the lock";

    ::close(std::exchange(lock_file, -1));
    Running_start taking = start({"--seeding-wait-ms=1000"});
    expect_every_start_came_up({taking.finish()}, user_dir);
    expect_seeded_whole_without_leftovers(user_dir);
}

TEST_F(Read_only_lock, is_done_without_where_a_lock_needs_writing)
{
    ::close(std::exchange(lock_file, -1));
    Running_start starting = start({"--exclusive-lock-needs-writing"});
    const Finished_start finished = starting.finish();
    expect_every_start_came_up({finished}, user_dir);
    EXPECT_THAT(finished.errors,
                ::testing::HasSubstr("is prepared without its lock: its lock file cannot be opened"));
    EXPECT_TRUE(fs::remove(lock)) << "the lock file, not taken, went";
    expect_seeded_whole_without_leftovers(user_dir);
}

} // namespace
