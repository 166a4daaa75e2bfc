#include "Application/User_folder.h"

#include <Brenvik/Testing/Temporary_folder.h>

#include <boost/filesystem/operations.hpp>

#include <QProcess>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace
{

namespace fs = boost::filesystem;
using Brenvik::Testing::Temporary_folder;

// Long enough for any start; a start still running then has hung.
const int start_deadline_ms = 120000;

// The program's folder, with the data that seeds a user folder beside it.
fs::path program_dir()
{
    return fs::path(BRENVIK_PROGRAM).parent_path();
}

struct Finished_start
{
    QProcess::ExitStatus status;
    int code;
    std::string errors;
    std::string database_inode; // of the database file it opened
};

// Runs count starts of the start-up program at once on the user data folder data_home, each
// killing itself once it has written kill_at_bytes to a file when that is given, and waits for
// all of them.
std::vector<Finished_start> start_at_once(int count, const fs::path& data_home,
                                          const QString& kill_at_bytes = {})
{
    QStringList arguments{QString::fromStdString(program_dir().string()),
                          QString::fromStdString(data_home.string())};
    if (!kill_at_bytes.isEmpty())
        arguments << kill_at_bytes;
    std::vector<std::unique_ptr<QProcess>> starts;
    for (int index = 0; index < count; ++index)
    {
        starts.push_back(std::make_unique<QProcess>());
        starts.back()->start(BRENVIK_START_UP, arguments);
    }
    std::vector<Finished_start> finished;
    for (const std::unique_ptr<QProcess>& start : starts)
    {
        if (!start->waitForFinished(start_deadline_ms))
        {
            ADD_FAILURE() << "a start did not end: " << start->errorString().toStdString();
            start->kill();
            start->waitForFinished();
        }
        finished.push_back({start->exitStatus(), start->exitCode(),
                            start->readAllStandardError().toStdString(),
                            start->readAllStandardOutput().trimmed().toStdString()});
    }
    return finished;
}

// The files that seeding copies into the user folder, relative to it and to the data folder.
std::vector<fs::path> seeded_files()
{
    std::vector<fs::path> files{"Nations.xml", "Brenvik.db"};
    for (const fs::directory_entry& entry : fs::directory_iterator(program_dir() / "Data" / "Localization"))
        files.push_back(fs::path("Localization") / entry.path().filename());
    return files;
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
        if (left_stream.gcount() != right_stream.gcount() ||
            !std::equal(left_block.begin(), left_block.begin() + left_stream.gcount(), right_block.begin()))
            return false;
    }
    return left_stream.eof() && right_stream.eof();
}

void expect_seeded_whole_without_leftovers(const fs::path& user_dir)
{
    for (const fs::path& file : seeded_files())
    {
        ASSERT_TRUE(fs::is_regular_file(user_dir / file)) << file;
        EXPECT_TRUE(same_content(user_dir / file, program_dir() / "Data" / file))
            << file << " differs from the file shipped";
    }
    for (const std::string& name : names_below(user_dir))
    {
        EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
        EXPECT_EQ(name.find(".lock"), std::string::npos) << name;
    }
}

// Each start came up on the database file that is in place now: none replaced another's.
void expect_every_start_came_up(const std::vector<Finished_start>& starts, const fs::path& user_dir)
{
    struct stat database;
    ASSERT_EQ(::stat((user_dir / "Brenvik.db").c_str(), &database), 0);
    for (const Finished_start& start : starts)
    {
        EXPECT_EQ(start.status, QProcess::NormalExit);
        EXPECT_EQ(start.code, 0) << start.errors;
        EXPECT_EQ(start.database_inode, std::to_string(database.st_ino))
            << "a later start replaced its database";
    }
}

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
        start_at_once(1, data_home.path(), QString::number(database_size / 2));

    ASSERT_EQ(killed.front().status, QProcess::CrashExit) << killed.front().errors;
    EXPECT_TRUE(fs::exists(Seeding_lock::lock_path(user_dir)));
    const std::vector<std::string> left = names_below(user_dir);
    EXPECT_EQ(std::count_if(left.begin(), left.end(),
                            [](const std::string& name) { return name.rfind("Brenvik.db.tmp", 0) == 0; }),
              1);

    expect_every_start_came_up(start_at_once(2, data_home.path()), user_dir);

    expect_seeded_whole_without_leftovers(user_dir);
}

} // namespace
