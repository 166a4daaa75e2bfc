#include "Application/User_folder.h"

#include "Start_up_runs.h"

#include <Brenvik/Testing/Named_pipe.h>
#include <Brenvik/Testing/Temporary_folder.h>

#include <boost/filesystem/operations.hpp>

#include <QProcess>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace
{

namespace fs = boost::filesystem;
using Brenvik::Testing::Temporary_folder;
using start_up_runs::expect_every_start_came_up;
using start_up_runs::expect_seeded_whole_without_leftovers;
using start_up_runs::Finished_start;
using start_up_runs::names_below;
using start_up_runs::program_dir;
using start_up_runs::start_at_once;

TEST(Starts_at_once, each_start_comes_up_and_the_seeded_files_are_whole_without_leftovers)
{
    const struct
    {
        const char* name;
        int starts;
        const char* deleted; // from a seeded user folder; null: the user folder is new
    } cases[] = {
        {"two_on_a_new_folder", 2, nullptr},
        {"three_on_a_new_folder", 3, nullptr},
        {"two_on_a_folder_without_its_database", 2, "Brenvik.db"},
        {"three_on_a_folder_without_its_nation_codes", 3, "Nations.xml"},
    };
    ASSERT_TRUE(fs::is_regular_file(program_dir() / "Data" / "Brenvik.db")) << "no demo database to seed";
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const Temporary_folder data_home;
        const fs::path user_dir = data_home.path() / "Brenvik";
        if (c.deleted)
        {
            expect_every_start_came_up(start_at_once(1, data_home.path()), user_dir);
            ASSERT_TRUE(fs::remove(user_dir / c.deleted));
        }

        expect_every_start_came_up(start_at_once(c.starts, data_home.path()), user_dir);

        expect_seeded_whole_without_leftovers(user_dir);
    }
}

TEST(Starts_at_once, a_start_killed_while_seeding_leaves_a_lock_and_a_part_that_the_next_starts_take_over)
{
    const Temporary_folder data_home;
    const fs::path user_dir = data_home.path() / "Brenvik";
    const auto database_size = fs::file_size(program_dir() / "Data" / "Brenvik.db");

    const std::vector<Finished_start> killed =
        start_at_once(1, data_home.path(), {QStringLiteral("--kill-at-bytes=%1").arg(database_size / 2)});

    ASSERT_EQ(killed.front().status, QProcess::CrashExit) << killed.front().errors;
    EXPECT_TRUE(fs::exists(Seeding_lock::lock_path(user_dir)));
    const std::vector<std::string> left = names_below(user_dir);
    EXPECT_EQ(std::count_if(left.begin(), left.end(),
                            [](const std::string& name) { return name.rfind("Brenvik.db.tmp", 0) == 0; }),
              1);

    expect_every_start_came_up(start_at_once(2, data_home.path()), user_dir);

    expect_seeded_whole_without_leftovers(user_dir);
}

// What stands at the name of the lock file when a start begins.
enum class Lock_file
{
    empty,
    garbled,
    from_another_computer, // as QLockFile writes it: process id, program name, host name
    held_by_a_live_start,  // the test holds its flock, as another start seeding
    folder,
    link_to_nowhere,
    link_to_a_file,
    named_pipe,
    socket,
};

// Puts the state at lock and keeps what it needs (the lock, the pipe, the socket) while it lives.
class Lock_file_state
{
public:
    Lock_file_state(Lock_file state, const fs::path& lock, const fs::path& elsewhere)
    {
        switch (state)
        {
        case Lock_file::empty:
            write(lock, "");
            break;
        case Lock_file::garbled:
            write(lock, std::string("\x01\xfe\0garbled\n\xff", 12));
            break;
        case Lock_file::from_another_computer:
            write(lock, "4242\nBrenvik\nanother-computer\n");
            break;
        case Lock_file::held_by_a_live_start:
            descriptor_ = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
            EXPECT_EQ(::flock(descriptor_, LOCK_EX | LOCK_NB), 0) << "cannot lock " << lock;
            break;
        case Lock_file::folder:
            fs::create_directory(lock);
            break;
        case Lock_file::link_to_nowhere:
            fs::create_symlink(elsewhere / "nowhere" / "Seeding.lock", lock);
            break;
        case Lock_file::link_to_a_file:
            write(elsewhere / "Seeding.lock", "");
            fs::create_symlink(elsewhere / "Seeding.lock", lock);
            break;
        case Lock_file::named_pipe:
            pipe_.emplace(lock);
            break;
        case Lock_file::socket:
            descriptor_ = bound_socket(lock);
            break;
        }
    }
    ~Lock_file_state()
    {
        if (descriptor_ >= 0)
            ::close(descriptor_);
    }
    Lock_file_state(const Lock_file_state&) = delete;
    Lock_file_state& operator=(const Lock_file_state&) = delete;

    // Runs a start; on a named pipe, one that waits on it fails the test and is let go.
    template <typename Start> Finished_start run(Start start) const
    {
        return pipe_ ? pipe_->run_without_waiting(start) : start();
    }

private:
    static void write(const fs::path& file, const std::string& content)
    {
        std::ofstream(file.string(), std::ios::binary) << content;
    }

    static int bound_socket(const fs::path& path)
    {
        const int descriptor = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        EXPECT_LT(path.string().size(), sizeof address.sun_path) << path;
        path.string().copy(address.sun_path, sizeof address.sun_path - 1);
        EXPECT_EQ(::bind(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0)
            << "cannot make the socket " << path;
        return descriptor;
    }

    std::optional<Brenvik::Testing::Named_pipe> pipe_;
    int descriptor_ = -1;
};

// How long a start waits for the test's lock before it stops.
const std::chrono::seconds held_lock_wait(2);

// One start on data_home with state at the name of the lock file, waiting for a live holder up to
// held_lock_wait and for nothing else: a lock file that is taken or refused at once needs no wait.
// What stood there stays unless the start took it; a lock file it took goes with its lock.
Finished_start start_with(Lock_file state, const fs::path& data_home, bool taken)
{
    const fs::path lock = Seeding_lock::lock_path(data_home / "Brenvik");
    fs::create_directories(lock.parent_path());
    const Lock_file_state holder(state, lock, data_home);
    const fs::file_type before = fs::symlink_status(lock).type();
    const auto wait = state == Lock_file::held_by_a_live_start ? held_lock_wait : std::chrono::seconds(0);
    const Finished_start finished = holder.run(
        [&]
        {
            return start_at_once(1, data_home,
                                 {QStringLiteral("--seeding-wait-ms=%1").arg(wait.count() * 1000)})
                .front();
        });
    EXPECT_EQ(fs::symlink_status(lock).type(), taken ? fs::file_not_found : before);
    return finished;
}

// The text with "{home}" replaced by the folder.
std::string refused_as(const std::string& text, const fs::path& home)
{
    const std::string placeholder = "{home}";
    const std::size_t at = text.find(placeholder);
    return at == std::string::npos
               ? text
               : text.substr(0, at) + home.string() + text.substr(at + placeholder.size());
}

TEST(Starts_at_once, a_lock_file_that_no_running_start_holds_never_stops_a_start)
{
    const struct
    {
        const char* name;
        Lock_file state;
        // What the message calls it when the start stops at once ({home}: the data home folder); null
        // when the start takes the lock file, and when it waits for the holder up to its limit and
        // stops.
        const char* refused_as;
    } cases[] = {
        {"empty", Lock_file::empty, nullptr},
        {"garbled", Lock_file::garbled, nullptr},
        {"written_on_another_computer", Lock_file::from_another_computer, nullptr},
        {"held_by_a_live_start", Lock_file::held_by_a_live_start, nullptr},
        {"a_folder", Lock_file::folder, "a folder"},
        {"a_link_that_leads_nowhere", Lock_file::link_to_nowhere,
         "a link to \"{home}/nowhere/Seeding.lock\""},
        {"a_link_to_a_regular_file", Lock_file::link_to_a_file, "a link to \"{home}/Seeding.lock\""},
        {"a_named_pipe", Lock_file::named_pipe, "a named pipe"},
        {"a_socket", Lock_file::socket, "a socket"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const Temporary_folder data_home;
        const fs::path user_dir = data_home.path() / "Brenvik";
        const fs::path lock = Seeding_lock::lock_path(user_dir);
        const bool held = c.state == Lock_file::held_by_a_live_start;
        const bool taken = !held && !c.refused_as;

        const Finished_start start = start_with(c.state, data_home.path(), taken);

        EXPECT_EQ(start.status, QProcess::NormalExit);
        if (taken)
        {
            EXPECT_EQ(start.code, 0) << start.errors;
            expect_seeded_whole_without_leftovers(user_dir);
            continue;
        }
        const std::string message =
            held
                ? "Another start of Brenvik has been preparing the user folder \"" + user_dir.string() +
                      "\" for more than " + std::to_string(held_lock_wait.count()) +
                      " seconds (it holds the lock file \"" + lock.string() +
                      "\"). Start Brenvik again when it has finished."
                : "The lock file \"" + lock.string() + "\" is " + refused_as(c.refused_as, data_home.path()) +
                      ", not a regular file, so the user folder \"" + user_dir.string() +
                      "\" cannot be prepared. It may be removed when no other start of Brenvik runs; "
                      "then start Brenvik again.";
        EXPECT_EQ(start.code, 1);
        EXPECT_THAT(start.errors, ::testing::EndsWith("Brenvik could not start.\n\n" + message + "\n"));
        EXPECT_FALSE(fs::exists(user_dir / "Brenvik.db")) << "seeded without the lock";
        EXPECT_FALSE(fs::exists(data_home.path() / "nowhere")) << "made what a link leads to";

        // Once its holder has gone, or what stood there is removed as the message says, starts come
        // up.
        if (c.refused_as)
            fs::remove(lock);
        expect_every_start_came_up(start_at_once(2, data_home.path()), user_dir);
        expect_seeded_whole_without_leftovers(user_dir);
    }
}

} // namespace
