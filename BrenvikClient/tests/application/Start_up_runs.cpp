/*
 * Runs the start-up program as child processes and checks the user data folder they leave behind.
 * Running_start launches BRENVIK_START_UP with the program folder and data home as its first two
 * arguments. It can wait for the child to stop itself by polling /proc, resume it with SIGCONT,
 * and gather exit status, standard error and trimmed standard output; its destructor kills a child
 * that is still running. start_at_once launches every start before finishing any, so they overlap.
 * The expect_ helpers compare the seeded files byte for byte with the shipped data under
 * program_dir()/Data, and check that every start ended on the database inode now in place.
 */
#include "Start_up_runs.h"

#include <boost/filesystem/operations.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>
#include <thread>
#include <utility>

#include <sys/stat.h>

namespace fs = boost::filesystem;

namespace start_up_runs
{

namespace
{

// Long enough for any start; a start still running then has hung.
const int start_deadline_ms = 120000;

// The files that seeding copies into the user folder, relative to it and to the data folder.
std::vector<fs::path> seeded_files()
{
    // The localization files come from a listing of the shipped folder, so any file added there is
    // expected in the user folder as well.
    std::vector<fs::path> files{"Nations.xml", "Brenvik.db"};
    for (const fs::directory_entry& entry : fs::directory_iterator(program_dir() / "Data" / "Localization"))
        files.push_back(fs::path("Localization") / entry.path().filename());
    return files;
}

// Whether the two files hold the same bytes.
bool same_content(const fs::path& left, const fs::path& right)
{
    std::ifstream left_stream(left.string(), std::ios::binary);
    std::ifstream right_stream(right.string(), std::ios::binary);
    std::vector<char> left_block(1 << 16), right_block(1 << 16);
    while (left_stream && right_stream)
    {
        left_stream.read(left_block.data(), static_cast<std::streamsize>(left_block.size()));
        right_stream.read(right_block.data(), static_cast<std::streamsize>(right_block.size()));
        // When only one file runs short, the two gcounts differ and the function returns false;
        // otherwise only the bytes actually read are compared.
        if (left_stream.gcount() != right_stream.gcount() ||
            !std::equal(left_block.begin(), left_block.begin() + left_stream.gcount(), right_block.begin()))
            return false;
    }
    // The loop stops once either stream fails; the files count as equal only when both reached end
    // of file.
    return left_stream.eof() && right_stream.eof();
}

// The state letter of a live process in /proc ('T': stopped); 0 when it is gone.
char process_state(qint64 pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    // A stat file that cannot be read, as for a process that has gone, gives 0.
    if (!std::getline(stat, line) || line.rfind(')') == std::string::npos)
        return 0;
    // Example: for the line "1234 (a b) T 1", the last ')' is at index 9, so at is 11 and the
    // result is 'T'.
    const std::size_t at = line.rfind(')') + 2; // after the program's name, which may hold blanks
    return at < line.size() ? line[at] : 0;
}

} // namespace

fs::path program_dir()
{
    return fs::path(BRENVIK_PROGRAM).parent_path();
}

// A QProcess that runs an action in the new process before the program.
class Running_start::Process : public QProcess
{
public:
    explicit Process(std::function<void()> in_child) : in_child_(std::move(in_child)) {}

protected:
    void setupChildProcess() override
    {
        if (in_child_)
            in_child_();
    }

private:
    std::function<void()> in_child_;
};

Running_start::Running_start(const fs::path& data_home, const QStringList& options,
                             std::function<void()> in_child)
    : process_(std::make_unique<Process>(std::move(in_child)))
{
    // The program folder and data home come first, followed by the caller's options in their
    // order.
    QStringList arguments{QString::fromStdString(program_dir().string()),
                          QString::fromStdString(data_home.string())};
    arguments << options;
    // start does not wait for the child, so the constructor returns while the program is still
    // coming up.
    process_->start(BRENVIK_START_UP, arguments);
}

Running_start::~Running_start()
{
    // A child that has ended or never started needs neither a signal nor a wait.
    if (process_->state() == QProcess::NotRunning)
        return;
    // The child may have stopped itself, so it is resumed, then killed and waited for, and no
    // process outlives the object.
    go_on();
    process_->kill();
    process_->waitForFinished();
}

bool Running_start::wait_until_stopped()
{
    if (!process_->waitForStarted(start_deadline_ms))
        return false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(start_deadline_ms);
    // Polls every 10 ms until the deadline. 'T' means the child stopped itself, and a gone (0) or
    // zombie ('Z') process has ended without stopping.
    while (std::chrono::steady_clock::now() < deadline)
    {
        const char state = process_state(process_->processId());
        if (state == 'T')
            return true;
        if (state == 0 || state == 'Z')
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

void Running_start::go_on()
{
    // processId is 0 when no process runs, and then no signal is sent.
    if (process_->processId() > 0)
        ::kill(static_cast<pid_t>(process_->processId()), SIGCONT);
}

Finished_start Running_start::finish()
{
    // On a timeout the failure is recorded and the child is killed, but its output is still read
    // and returned.
    if (!process_->waitForFinished(start_deadline_ms))
    {
        ADD_FAILURE() << "a start did not end: " << process_->errorString().toStdString();
        process_->kill();
        process_->waitForFinished();
    }
    // The fields follow Finished_start's order, so the trimmed standard output, the inode the
    // start printed, fills database_inode.
    return {process_->exitStatus(), process_->exitCode(), process_->readAllStandardError().toStdString(),
            process_->readAllStandardOutput().trimmed().toStdString()};
}

std::vector<Finished_start> start_at_once(int count, const fs::path& data_home, const QStringList& options)
{
    std::vector<std::unique_ptr<Running_start>> starts;
    // Every process is started before any is waited for, so the starts really overlap; they are
    // then finished in the order they were started.
    for (int index = 0; index < count; ++index)
        starts.push_back(std::make_unique<Running_start>(data_home, options));
    std::vector<Finished_start> finished;
    for (const std::unique_ptr<Running_start>& start : starts)
        finished.push_back(start->finish());
    return finished;
}

// Every name below folder, with its path relative to it.
std::vector<std::string> names_below(const fs::path& folder)
{
    std::vector<std::string> names;
    for (fs::recursive_directory_iterator entry(folder), end; entry != end; ++entry)
        names.push_back(entry->path().string().substr(folder.string().size() + 1));
    std::sort(names.begin(), names.end());
    return names;
}

void expect_seeded_whole_without_leftovers(const fs::path& user_dir)
{
    for (const fs::path& file : seeded_files())
    {
        // ASSERT leaves this function on a missing file, so no content comparison runs on it.
        ASSERT_TRUE(fs::is_regular_file(user_dir / file)) << file;
        EXPECT_TRUE(same_content(user_dir / file, program_dir() / "Data" / file))
            << file << " differs from the file shipped";
    }
    for (const std::string& name : names_below(user_dir))
    {
        // A name holding ".tmp" or ".lock" anywhere, even in a folder name, counts as a leftover.
        EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
        EXPECT_EQ(name.find(".lock"), std::string::npos) << name;
    }
}

// Each start came up on the database file that is in place now: none replaced another's.
void expect_every_start_came_up(const std::vector<Finished_start>& starts, const fs::path& user_dir)
{
    struct stat database;
    // The inode of the database in place now, compared as decimal text with each start's. A start
    // that opened a file that was later replaced shows a different number.
    ASSERT_EQ(::stat((user_dir / "Brenvik.db").c_str(), &database), 0);
    for (const Finished_start& start : starts)
    {
        EXPECT_EQ(start.status, QProcess::NormalExit);
        EXPECT_EQ(start.code, 0) << start.errors;
        EXPECT_EQ(start.database_inode, std::to_string(database.st_ino))
            << "a later start replaced its database";
    }
}

} // namespace start_up_runs
