// The installation of a package killed (SIGKILL) in place of each of its changes to a file in
// turn, in a program of its own (brenvik_install_package). After every kill the next start finds
// the database intact, wholly before or wholly after the package, and every file the package
// writes either as it was or as the whole installation leaves it; and installing the package
// again completes it.
#include "Application/Data_source.h"
#include "Application/Results_database.h"

#include "Zip_builder.h"

#include <Brenvik/Testing/Fixture_database.h>
#include <Brenvik/Testing/Temporary_folder.h>
#include <Kovra/Filesystem.h>
#include <Kovra/SQLite/SQLite.h>

#include <boost/filesystem/operations.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

using Brenvik::Testing::Temporary_folder;

extern char** environ;

namespace fs = boost::filesystem;

namespace
{

// The folders lie in memory when the system has a memory file system there: the installation
// flushes every file it writes, and a kill does not depend on the disk.
fs::path memory_folder()
{
    return ::access("/dev/shm", W_OK | X_OK) == 0 ? fs::path("/dev/shm") : fs::temp_directory_path();
}

// The files the package writes, in the order of their first commands; then the options, which it
// leaves.
const std::array<const char*, 3> package_files = {"Nations.xml", "Localization/Place_name_ru.xml",
                                                  "Localization/Athlete_name_ru.xml"};
const char options_file[] = "Options.xml";
// The progress of a package that is wholly installed: every file, then the database.
const int whole_package = static_cast<int>(package_files.size()) + 1;

// A nation code, then many statements that fill several pages, a place name, the database
// version, an athlete's name and a second place name.
std::string package_commands()
{
    std::string commands = "<Commands><AddNation IsoCode3=\"SWE\" IbuCode3=\"SWE\"/>";
    for (int n = 100; n < 220; ++n)
        commands += "<Sql Query=\"INSERT INTO Nation (code, name) VALUES ('N" + std::to_string(n) + "', '" +
                    std::string(300, 'x') + "')\"/>";
    return commands +
           "<AddTranslation Filename=\"Place_name_ru.xml\" Source=\"Oslo\" Translation=\"Осло\"/>"
           "<Sql Query=\"UPDATE Master SET version = 4 WHERE id = 1\"/>"
           "<AddAthleteNameTranslation Filename=\"Athlete_name_ru.xml\" SourceFamilyName=\"Boe\" "
           "SourceGivenName=\"Johannes\" TranslationFamilyName=\"Бё\" TranslationGivenName=\"Йоханнес\"/>"
           "<AddTranslation Filename=\"Place_name_ru.xml\" Source=\"Ruhpolding\" Translation=\"Рупольдинг\"/>"
           "</Commands>";
}

// What the next start finds.
struct Program_state
{
    std::string integrity;
    long long nations = 0;
    int version = 0;
    std::vector<std::string> files; // package_files, then the options
};

// The result of waitpid for the program run with the arguments and the environment (each
// "NAME=value"), its error output written to the file log; -1 when it cannot start.
int run(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
        const fs::path& log)
{
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& variable : environment)
        envp.push_back(const_cast<char*>(variable.c_str()));
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return -1;
    int status = -1;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR)
    {
    }
    return status;
}

// This process's environment without the leak check at exit, which takes most of a run's time
// and is left to the tests that install in their own process.
std::vector<std::string> environment_without_leak_check()
{
    const char* options = std::getenv("ASAN_OPTIONS");
    std::vector<std::string> environment{"ASAN_OPTIONS=" + std::string(options ? options : "") +
                                         ":detect_leaks=0"};
    for (char** variable = environ; *variable; ++variable)
        if (std::strncmp(*variable, "ASAN_OPTIONS=", 13) != 0)
            environment.push_back(*variable);
    return environment;
}

// A program's folders, as the update finds them, with the package in "work".
class Program_folder
{
public:
    explicit Program_folder(const fs::path& database)
    {
        root.write("data/Brenvik/Options.xml",
                   "<Options><Language Value=\"Russian\"/><Update Host=\"127.0.0.1:9\"/></Options>");
        root.write("data/Brenvik/Nations.xml",
                   "<Nations>\n <Nation IbuCode3=\"GER\" IsoCode3=\"DEU\"/>\n</Nations>\n");
        root.write("data/Brenvik/Localization/Place_name_ru.xml", "<Table/>");
        root.write("data/Brenvik/Localization/Athlete_name_ru.xml", "<Table/>");
        Kovra::Filesystem::copy_file(database, this->database());
        fs::create_directories(root.path() / "work");
        Zip_builder().file("update.xml", package_commands()).write(package());
    }

    fs::path user_dir() const { return root.path() / "data" / "Brenvik"; }
    fs::path package() const { return root.path() / "work" / "update.zip"; }
    fs::path database() const { return user_dir() / "Brenvik.db"; }
    fs::path log() const { return root.path() / "install.log"; }
    bool has_journal() const { return fs::exists(user_dir() / "Brenvik.db-journal"); }

    // Installs the package with brenvik_install_package, killed in place of its kill_at-th change
    // to a file unless 0; the result of waitpid.
    int install(long long kill_at = 0) const
    {
        return run(
            {BRENVIK_INSTALL_PACKAGE, root.path().string(), package().string(), std::to_string(kill_at)},
            environment_without_leak_check(), log());
    }

    // Opens the database as the program's start does, checks it and reads the files.
    Program_state next_start() const
    {
        Program_state state;
        {
            const auto source = open_results_database(database(), false);
            Kovra::SQLite::Statement check(source->database, "PRAGMA integrity_check");
            Kovra::SQLite::Step step(check);
            while (step())
            {
                std::string line;
                Kovra::SQLite::get_value(check.handle, 0, &line);
                state.integrity += line;
            }
            Kovra::SQLite::Statement count(source->database, "SELECT count(*) FROM Nation");
            Kovra::SQLite::Step count_step(count);
            if (count_step())
                Kovra::SQLite::get_value(count.handle, 0, &state.nations);
            state.version = source->get_database_version();
        }
        for (const char* file : package_files)
            state.files.push_back(Temporary_folder::read(user_dir() / file));
        state.files.push_back(Temporary_folder::read(user_dir() / options_file));
        return state;
    }

private:
    Temporary_folder root{memory_folder()};
};

bool killed(int status)
{
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

bool installed(int status)
{
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

class Killed_installation : public ::testing::Test
{
protected:
    Killed_installation()
    {
        fixture.default_nation_id();
        fixture.set_database_version(3);
        before = Program_folder(fixture.path()).next_start();
        const Program_folder complete(fixture.path());
        EXPECT_TRUE(installed(complete.install())) << Temporary_folder::read(complete.log());
        after = complete.next_start();
    }

    // How far the package got: the number of its files, in command order, that hold their new
    // content, plus one when the database holds the package. -1 when anything is torn, out of
    // order or else than before or after, with a failure naming it.
    int progress(const Program_state& state, long long kill_at) const
    {
        EXPECT_EQ(state.integrity, "ok") << "killed at change " << kill_at;
        EXPECT_EQ(state.files.back(), before.files.back()) << "the options, killed at change " << kill_at;
        std::vector<bool> done;
        for (std::size_t file = 0; file < package_files.size(); ++file)
        {
            done.push_back(state.files[file] == after.files[file]);
            if (!done.back() && state.files[file] != before.files[file])
                ADD_FAILURE() << package_files[file]
                              << " is neither the old nor the new file, killed at change " << kill_at << ":\n"
                              << state.files[file];
        }
        const bool database_done = state.nations == after.nations && state.version == after.version;
        if (!database_done && (state.nations != before.nations || state.version != before.version))
            ADD_FAILURE() << "the database holds part of the package, killed at change " << kill_at << ": "
                          << state.nations << " nations, version " << state.version;
        done.push_back(database_done);
        const auto first_left = std::find(done.begin(), done.end(), false);
        if (std::find(first_left, done.end(), true) != done.end())
        {
            ADD_FAILURE() << "a later command took effect before an earlier one, killed at change "
                          << kill_at;
            return -1;
        }
        return static_cast<int>(first_left - done.begin());
    }

    Brenvik::Testing::Fixture_database fixture;
    Program_state before;
    Program_state after;
};

TEST_F(Killed_installation, leaves_the_package_before_or_after_each_change_and_a_new_run_completes_it)
{
    ASSERT_EQ(after.integrity, "ok");
    for (std::size_t file = 0; file < package_files.size(); ++file)
        ASSERT_NE(after.files[file], before.files[file]) << package_files[file];
    ASSERT_NE(after.nations, before.nations);

    const std::string database_before = Temporary_folder::read(fixture.path());
    std::vector<bool> progress_seen(package_files.size() + 2, false);
    bool commit_cut = false;
    for (long long kill_at = 1;; ++kill_at)
    {
        const Program_folder program(fixture.path());
        const int status = program.install(kill_at);
        if (installed(status))
        {
            EXPECT_EQ(progress(program.next_start(), kill_at), whole_package);
            break;
        }
        ASSERT_TRUE(killed(status)) << "status " << status << " at change " << kill_at << ": "
                                    << Temporary_folder::read(program.log());
        commit_cut = commit_cut ||
                     (program.has_journal() && Temporary_folder::read(program.database()) != database_before);
        const int reached = progress(program.next_start(), kill_at);
        ASSERT_GE(reached, 0);
        progress_seen[static_cast<std::size_t>(reached)] = true;

        ASSERT_TRUE(installed(program.install()))
            << "killed at change " << kill_at << ": " << Temporary_folder::read(program.log());
        EXPECT_EQ(progress(program.next_start(), kill_at), whole_package);
    }
    // Kills fell before the first file, after each file, and in the middle of the commit, when
    // the database file was written in part and the journal had to roll it back.
    for (std::size_t reached = 0; reached <= package_files.size(); ++reached)
        EXPECT_TRUE(progress_seen[reached]) << reached;
    EXPECT_TRUE(commit_cut);
}

} // namespace
