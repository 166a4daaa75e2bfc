#pragma once

// Runs of the start-up program (start_up/main.cpp) on a user data folder, and what the tests of
// starts at once expect of the folder they leave.

#include <boost/filesystem/path.hpp>

#include <QProcess>
#include <QStringList>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace start_up_runs
{

// The program's folder, with the data that seeds a user folder beside it.
boost::filesystem::path program_dir();

struct Finished_start
{
    QProcess::ExitStatus status;
    int code;
    std::string errors;
    std::string database_inode; // of the database file it opened
};

// One start of the start-up program on the user data folder data_home with the options given (such
// as --kill-at-bytes=N, --seeding-wait-ms=N), running from its making. in_child, when given, runs
// in the new process before the program does (as root, to change its user). A start that is still
// running when the object goes is killed.
class Running_start
{
public:
    Running_start(const boost::filesystem::path& data_home, const QStringList& options,
                  std::function<void()> in_child = nullptr);
    ~Running_start();
    Running_start(const Running_start&) = delete;
    Running_start& operator=(const Running_start&) = delete;

    // Waits until the start has stopped itself (SIGSTOP); false when it ended or ran on too long.
    bool wait_until_stopped();
    // Lets a stopped start go on (SIGCONT).
    void go_on();
    // Waits for its end; a start that runs on too long fails the test and is killed.
    Finished_start finish();

private:
    class Process;
    std::unique_ptr<Process> process_;
};

// Runs count starts at once on data_home, each with the options, and waits for all of them.
std::vector<Finished_start> start_at_once(int count, const boost::filesystem::path& data_home,
                                          const QStringList& options = {});

// Every name below folder, with its path relative to it.
std::vector<std::string> names_below(const boost::filesystem::path& folder);

// The seeded files are there, each as shipped, and no temporary or lock file is left.
void expect_seeded_whole_without_leftovers(const boost::filesystem::path& user_dir);

// Each start came up on the database file that is in place now: none replaced another's.
void expect_every_start_came_up(const std::vector<Finished_start>& starts,
                                const boost::filesystem::path& user_dir);

} // namespace start_up_runs
