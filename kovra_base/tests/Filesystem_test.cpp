/*
 * Tests the file helpers through their visible effects: save_file replaces a file through a
 * temporary, so a failed save keeps the old content, permissions and folder listing; load_file
 * refuses anything but a regular file, or one above a given size; copy_file gives the whole copy
 * or none; remove_leftover_temporaries removes only temporaries that no live writer holds. Each
 * test gets a fresh folder from the fixture. Several tests change the process's working directory
 * and umask and restore them afterwards. Handlers given to File_size_limit take no captures, so
 * they report through globals.
 */
#include "Kovra/Filesystem.h"

#include <Brenvik/Testing/Expected_error.h>
#include <Brenvik/Testing/File_size_limit.h>
#include <Brenvik/Testing/Named_pipe.h>
#include <Brenvik/Testing/Temporary_folder.h>

#include <boost/filesystem/operations.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>

#include <csignal>

#include <dirent.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = boost::filesystem;
using Brenvik::Testing::File_size_limit;
using Brenvik::Testing::Named_pipe;
using Brenvik::Testing::Temporary_folder;
using Brenvik::Testing::thrown;
using Kovra::Filesystem::load_file;
using Kovra::Filesystem::module_path;
using Kovra::Filesystem::save_file;

namespace
{

class Filesystem : public ::testing::Test
{
protected:
    // Reads the whole file through load_file and returns its bytes as a string so results compare
    // directly with expected text.
    std::string load(const fs::path& path)
    {
        std::vector<char> bytes;
        load_file(path, &bytes);
        return std::string(bytes.begin(), bytes.end());
    }

    std::vector<fs::path> entries() const { return entries(folder); }

    // Sorted because directory order is unspecified; two listings of the same folder then compare
    // equal.
    static std::vector<fs::path> entries(const fs::path& in)
    {
        std::vector<fs::path> names{fs::directory_iterator(in), fs::directory_iterator()};
        std::sort(names.begin(), names.end());
        return names;
    }

    // Declared before folder on purpose: members are initialised in declaration order, so the path
    // exists when folder copies it.
    const Temporary_folder temporary;
    const fs::path folder = temporary.path();
};

TEST_F(Filesystem, save_then_load_keeps_every_byte)
{
    // The length of 9 keeps the NUL and the 0xff byte; built from the bare literal, the string
    // would stop at the NUL and hold only "<a>".
    const std::string bytes("<a>\0\xff</a>", 9);
    save_file(folder / "x.xml", bytes);
    EXPECT_EQ(load(folder / "x.xml"), bytes);
}

TEST_F(Filesystem, save_replaces_whole_content_and_leaves_no_temporary)
{
    save_file(folder / "x.xml", "a long first content");
    save_file(folder / "x.xml", "short");
    EXPECT_EQ(load(folder / "x.xml"), "short");
    // A count of 1 shows the temporary was renamed or removed, not left beside x.xml.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

TEST_F(Filesystem, save_keeps_the_permissions_of_the_replaced_file)
{
    save_file(folder / "x.xml", "first");
    fs::permissions(folder / "x.xml", fs::owner_read | fs::owner_write);
    save_file(folder / "x.xml", "second");
    EXPECT_EQ(fs::status(folder / "x.xml").permissions(), fs::owner_read | fs::owner_write);
}

TEST_F(Filesystem, failures_throw_with_the_path)
{
    std::vector<char> bytes;
    const auto error = thrown<fs::filesystem_error>([&] { load_file(folder / "missing.sql", &bytes); });
    ASSERT_TRUE(error) << "no exception";
    EXPECT_EQ(error->path1(), folder / "missing.sql");
    EXPECT_NE(error->code().value(), 0);
    EXPECT_THROW(save_file(folder / "no_folder" / "x.xml", "x"), fs::filesystem_error);
}

// A hard link shares the file's inode: a rewrite in place would make link.xml read "new", so its
// "old" proves x.xml became a different file.
TEST_F(Filesystem, save_replaces_the_file_instead_of_rewriting_it)
{
    save_file(folder / "x.xml", "old");
    fs::create_hard_link(folder / "x.xml", folder / "link.xml");
    save_file(folder / "x.xml", "new");
    EXPECT_EQ(load(folder / "x.xml"), "new");
    EXPECT_EQ(load(folder / "link.xml"), "old");
}

// One way for a save to fail: the target, the errno expected in the error, whether a size limit
// makes the write fail, and what to set up first.
struct Save_failure
{
    const char* name;
    const char* target; // below the test folder
    int error;
    bool write_fails; // a write beyond a file size limit
    std::function<void(const fs::path& folder)> prepare;
};

TEST_F(Filesystem, a_failed_save_names_path_and_error_and_keeps_what_was_there)
{
    const Save_failure cases[] = {
        {"folder_missing", "no_folder/x.xml", ENOENT, false, [](const fs::path&) {}},
        {"target_is_a_folder", "dir.xml", EISDIR, false,
         [](const fs::path& folder) { fs::create_directories(folder / "dir.xml" / "inside"); }},
        {"write_fails_part_way", "x.xml", EFBIG, true, [](const fs::path&) {}},
    };
    for (const Save_failure& failure : cases)
    {
        SCOPED_TRACE(failure.name);
        // The folder is rebuilt for each case so files from an earlier case do not change the
        // listing compared below.
        fs::remove_all(folder);
        fs::create_directories(folder);
        save_file(folder / "x.xml", "old content");
        failure.prepare(folder);
        // Taken after prepare, so the comparison shows that the failed save left no temporary and
        // changed nothing.
        const std::vector<fs::path> before = entries();
        const auto error = thrown<fs::filesystem_error>(
            [&]
            {
                // The limit lives only inside the lambda: 100 bytes against 64 fails part way,
                // while the later load runs without it.
                std::optional<File_size_limit> limit;
                if (failure.write_fails)
                    limit.emplace(64);
                save_file(folder / failure.target, std::string(100, 'x'));
            });
        ASSERT_TRUE(error) << "no exception";
        // The error names the target the caller gave, not the temporary.
        EXPECT_EQ(error->path1(), folder / failure.target);
        EXPECT_EQ(error->code().value(), failure.error) << error->what();
        EXPECT_EQ(entries(), before);
        EXPECT_EQ(load(folder / "x.xml"), "old content");
    }
}

// A global because the handler has a plain void(int) signature and cannot capture.
mode_t temporary_mode = 0;

// Runs while the saving write is refused: notes the mode of the temporary file then.
void note_temporary_mode(int)
{
    // Lists "." so the test must have changed directory into the folder before the limit takes
    // effect.
    DIR* const listing = ::opendir(".");
    while (const dirent* entry = ::readdir(listing))
    {
        struct stat status;
        // The folder holds only secret.xml and the temporary, so any name containing ".tmp" is the
        // temporary; masking with 07777 drops the file type bits.
        if (std::strstr(entry->d_name, ".tmp") && ::stat(entry->d_name, &status) == 0)
            temporary_mode = status.st_mode & 07777;
    }
    ::closedir(listing);
}

// With umask 0 nothing narrows the mode the temporary is created with, so seeing 0600 while the
// write is refused shows it never had more than the 0600 of secret.xml.
TEST_F(Filesystem, the_temporary_is_never_open_to_more_than_the_final_file)
{
    save_file(folder / "secret.xml", "old");
    fs::permissions(folder / "secret.xml", fs::owner_read | fs::owner_write);
    const mode_t mask = ::umask(0);
    const fs::path previous = fs::current_path();
    fs::current_path(folder);
    {
        const File_size_limit limit(10, &note_temporary_mode);
        EXPECT_THROW(save_file(folder / "secret.xml", std::string(100, 'x')), fs::filesystem_error);
    }
    // Directory and umask are restored before the checks so later tests run unchanged.
    fs::current_path(previous);
    ::umask(mask);
    EXPECT_EQ(temporary_mode, 0600u);
    EXPECT_EQ(load(folder / "secret.xml"), "old");
}

// Zero-filled, so the strncpy below, bounded to 255 bytes, always leaves a terminating NUL.
char temporary_name[256] = "";

// Runs while the saving write is refused: notes the name of the temporary file then.
void note_temporary_name(int)
{
    DIR* const listing = ::opendir(".");
    while (const dirent* entry = ::readdir(listing))
        if (std::strstr(entry->d_name, ".tmp"))
            std::strncpy(temporary_name, entry->d_name, sizeof temporary_name - 1);
    ::closedir(listing);
}

TEST_F(Filesystem, leftover_temporaries_of_a_file_are_removed_and_nothing_else)
{
    save_file(folder / "x.xml", "old");
    const fs::path previous = fs::current_path();
    fs::current_path(folder);
    {
        const File_size_limit limit(10, &note_temporary_name);
        EXPECT_THROW(save_file(folder / "x.xml", std::string(100, 'x')), fs::filesystem_error);
    }
    fs::current_path(previous);
    ASSERT_NE(temporary_name[0], '\0');
    const std::string left_over = temporary_name; // as if the process had been killed then
    // Each kept name differs from the removed synthetic one in one way: a character fewer or more,
    // capitals, .tmq, another target, or another suffix.
    const std::string removed[] = {left_over, "x.xml.tmp0123abcd"};
    const std::string kept[] = {"x.xml.tmp0123abc",  "x.xml.tmp0123abcde", "x.xml.tmp0123ABCD",
                                "x.xml.tmq0123abcd", "y.xml.tmp0123abcd",  "x.xml.bad"};
    for (const std::string& name : removed)
        save_file(folder / name, "part");
    for (const std::string& name : kept)
        save_file(folder / name, "other");
    // A folder and a link with temporary-like names must survive, as only regular files are
    // removed.
    fs::create_directory(folder / "x.xml.tmp89abcdef");
    fs::create_symlink("x.xml", folder / "x.xml.tmp456789ab");

    Kovra::Filesystem::remove_leftover_temporaries(folder / "x.xml");

    for (const std::string& name : removed)
        EXPECT_FALSE(fs::exists(folder / name)) << name;
    for (const std::string& name : kept)
        EXPECT_EQ(load(folder / name), "other") << name;
    EXPECT_TRUE(fs::is_directory(folder / "x.xml.tmp89abcdef"));
    EXPECT_TRUE(fs::is_symlink(folder / "x.xml.tmp456789ab"));
    EXPECT_EQ(load(folder / "x.xml"), "old");
    // Under a folder that does not exist the call must not throw, since an exception would fail
    // the test.
    Kovra::Filesystem::remove_leftover_temporaries(folder / "missing" / "x.xml");
}

// Runs while the saving write is refused: stops the process there, with its temporary open.
void stop_here(int)
{
    ::raise(SIGSTOP);
}

// A child process stopped in the middle of save_file(path, ...); killed when it goes.
class Stopped_writer
{
public:
    // The child saves under a 10-byte limit whose handler stops it, so it halts with its temporary
    // open; it swallows any exception and leaves with _exit so it never runs the test framework's
    // exit handlers.
    explicit Stopped_writer(const fs::path& path) : pid_(::fork())
    {
        if (pid_ == 0)
        {
            const File_size_limit limit(10, &stop_here);
            try
            {
                save_file(path, std::string(100, 'x'));
            }
            catch (...)
            {
            }
            ::_exit(0);
        }
        int status = 0;
        // WUNTRACED makes waitpid report the stop; stopped_ stays false if fork failed or the
        // child exited instead.
        stopped_ = pid_ > 0 && ::waitpid(pid_, &status, WUNTRACED) == pid_ && WIFSTOPPED(status);
    }
    ~Stopped_writer() { kill(); }
    Stopped_writer(const Stopped_writer&) = delete;
    Stopped_writer& operator=(const Stopped_writer&) = delete;

    bool stopped() const { return stopped_; }

    // SIGKILL cannot be caught, and waitpid reaps the child; pid_ = -1 makes the destructor's
    // later call do nothing.
    void kill()
    {
        if (pid_ <= 0)
            return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    pid_t pid_;
    bool stopped_ = false;
};

TEST_F(Filesystem, the_temporary_of_a_live_writer_is_kept_and_removed_once_the_writer_is_killed)
{
    Stopped_writer writer(folder / "x.xml");
    ASSERT_TRUE(writer.stopped());
    // x.xml never existed, so the stopped writer's temporary is the only entry.
    ASSERT_EQ(entries().size(), 1u); // its temporary

    Kovra::Filesystem::remove_leftover_temporaries(folder / "x.xml");
    EXPECT_EQ(entries().size(), 1u) << "the temporary of a live writer was removed";

    // Once the process dies its descriptors close, and the flock on the temporary goes with them,
    // so the second clean-up may remove it.
    writer.kill();
    Kovra::Filesystem::remove_leftover_temporaries(folder / "x.xml");
    EXPECT_TRUE(entries().empty());
}

struct Link_case
{
    const char* name;
    const char* link;   // below the test folder
    const char* target; // what the link holds
    const char* file;   // the file written in the end, below the test folder
};

TEST_F(Filesystem, save_writes_through_a_link_and_keeps_it)
{
    // In the chain case x.xml leads to middle.xml, which leads to real.xml.
    const Link_case cases[] = {
        {"relative", "x.xml", "real.xml", "real.xml"},
        {"into_another_folder", "x.xml", "other/real.xml", "other/real.xml"},
        {"chain", "x.xml", "middle.xml", "real.xml"},
    };
    for (const Link_case& c : cases)
    {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder);
        fs::create_directories(folder / "other");
        save_file(folder / c.file, "old");
        fs::permissions(folder / c.file, fs::owner_read | fs::owner_write);
        // Only the chain case needs the middle link; elsewhere the link's target is the file
        // itself.
        if (std::string(c.target) != c.file)
            fs::create_symlink(c.file, folder / c.target);
        fs::create_symlink(c.target, folder / c.link);
        const std::vector<fs::path> before = entries();
        const std::vector<fs::path> before_other = entries(folder / "other");

        save_file(folder / c.link, "new");

        // The link itself still holds its target, the final file stays a regular file with its
        // 0600, and neither folder gains or loses an entry.
        EXPECT_EQ(fs::read_symlink(folder / c.link), c.target);
        EXPECT_EQ(load(folder / c.file), "new");
        EXPECT_EQ(fs::symlink_status(folder / c.file).type(), fs::regular_file);
        EXPECT_EQ(fs::status(folder / c.file).permissions(), fs::owner_read | fs::owner_write);
        EXPECT_EQ(entries(), before);
        EXPECT_EQ(entries(folder / "other"), before_other);
    }
}

TEST_F(Filesystem, a_link_that_leads_to_no_file_is_refused_and_left_as_it_is)
{
    // A dangling link, one into a missing folder, and one to itself, which yields ELOOP.
    const struct
    {
        const char* name;
        const char* target;
        int error;
    } cases[] = {
        {"file_missing", "real.xml", ENOENT},
        {"folder_missing", "unmounted/real.xml", ENOENT},
        {"loop", "x.xml", ELOOP},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder);
        fs::create_directories(folder);
        fs::create_symlink(c.target, folder / "x.xml");
        save_file(folder / "source.db", "source");
        const std::vector<fs::path> before = entries();
        // save_file and copy_file must both refuse and leave the link as it was.
        for (const auto& write :
             std::vector<std::function<void()>>{
                 [&] { save_file(folder / "x.xml", "new"); },
                 [&] { Kovra::Filesystem::copy_file(folder / "source.db", folder / "x.xml"); }})
        {
            const auto error = thrown<fs::filesystem_error>(write);
            ASSERT_TRUE(error) << "no exception";
            EXPECT_EQ(error->path1(), folder / "x.xml");
            EXPECT_EQ(error->code().value(), c.error) << error->what();
            EXPECT_EQ(entries(), before);
            EXPECT_EQ(fs::read_symlink(folder / "x.xml"), c.target);
        }
    }
}

TEST_F(Filesystem, a_new_file_gets_what_the_umask_leaves)
{
    const mode_t mask = ::umask(027);
    save_file(folder / "x.xml", "x");
    ::umask(mask);
    // 0640: 0666 with the 027 bits of the umask cleared.
    EXPECT_EQ(fs::status(folder / "x.xml").permissions(), fs::owner_read | fs::owner_write | fs::group_read);
}

TEST_F(Filesystem, load_refuses_what_is_not_a_regular_file)
{
    const struct
    {
        fs::path path;
        int error;
    } cases[] = {{folder, EISDIR}, {"/dev/null", EINVAL}};
    for (const auto& refused : cases)
    {
        // Pre-filled, so the check below shows a refused load leaves the vector untouched.
        std::vector<char> bytes{'k'};
        const auto error = thrown<fs::filesystem_error>([&] { load_file(refused.path, &bytes); });
        ASSERT_TRUE(error) << refused.path << ": no exception";
        EXPECT_EQ(error->path1(), refused.path);
        EXPECT_EQ(error->code().value(), refused.error) << error->what();
        EXPECT_EQ(bytes, std::vector<char>{'k'});
    }
}

// Opening a FIFO for reading blocks until a writer opens it, so load must refuse it without
// waiting; EINVAL and empty bytes show it did.
TEST_F(Filesystem, load_does_not_open_a_named_pipe)
{
    const Named_pipe pipe(folder / "x.xml");
    std::vector<char> bytes;
    const auto error = pipe.run_without_waiting(
        [&] { return thrown<fs::filesystem_error>([&] { load_file(pipe.path(), &bytes); }); });
    ASSERT_TRUE(error) << "no exception";
    EXPECT_EQ(error->code().value(), EINVAL) << error->what();
    EXPECT_TRUE(bytes.empty());
}

TEST_F(Filesystem, load_refuses_a_file_above_the_size_given)
{
    save_file(folder / "x.xml", "12345");
    std::vector<char> bytes;
    // A size equal to the limit is accepted; one byte over fails with EFBIG and keeps the earlier
    // 5 bytes.
    load_file(folder / "x.xml", &bytes, 5);
    EXPECT_EQ(bytes.size(), 5u);
    const auto error = thrown<fs::filesystem_error>([&] { load_file(folder / "x.xml", &bytes, 4); });
    ASSERT_TRUE(error) << "no exception";
    EXPECT_EQ(error->path1(), folder / "x.xml");
    EXPECT_EQ(error->code().value(), EFBIG);
    EXPECT_EQ(bytes.size(), 5u);
}

TEST_F(Filesystem, copy_gives_the_whole_file_or_none)
{
    const std::string content(100, 'd');
    save_file(folder / "source.db", content);
    fs::permissions(folder / "source.db", fs::owner_read | fs::owner_write | fs::group_read);
    fs::create_directories(folder / "user");
    {
        // 100 bytes against 64 fails the copy; the empty user folder shows neither a partial copy
        // nor a temporary remains.
        const File_size_limit limit(64);
        EXPECT_THROW(Kovra::Filesystem::copy_file(folder / "source.db", folder / "user" / "copy.db"),
                     fs::filesystem_error);
    }
    EXPECT_TRUE(fs::is_empty(folder / "user"));

    Kovra::Filesystem::copy_file(folder / "source.db", folder / "user" / "copy.db");
    EXPECT_EQ(load(folder / "user" / "copy.db"), content);
    // The copy takes the source's 0640 permissions.
    EXPECT_EQ(fs::status(folder / "user" / "copy.db").permissions(),
              fs::owner_read | fs::owner_write | fs::group_read);
    EXPECT_THROW(Kovra::Filesystem::copy_file(folder / "missing.db", folder / "user" / "other.db"),
                 fs::filesystem_error);
}

TEST(Module_path, names_the_running_test_program)
{
    EXPECT_EQ(module_path().filename(), "kovra_base_tests");
}

} // namespace
