#include "Application/Data_source.h"
#include "Application/Results_database.h"

#include "Application/Database_version.h"

#include <Brenvik/Testing/Expected_error.h>
#include <Brenvik/Testing/Fixture_database.h>
#include <Brenvik/Testing/Temporary_folder.h>

#include <boost/filesystem/operations.hpp>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = boost::filesystem;

namespace
{

using Brenvik::Testing::Temporary_folder;
using Brenvik::Testing::thrown;

// Copies the fixture's database to path, cut after its first page.
void write_truncated_database(const fs::path& path)
{
    Brenvik::Testing::Fixture_database fixture;
    fs::copy_file(fixture.path(), path);
    fs::resize_file(path, 4096);
}

// The content of a regular file; "" for anything else (a named pipe is never opened).
std::string content_of_regular(const fs::path& path)
{
    return fs::is_regular_file(fs::symlink_status(path)) ? Temporary_folder::read(path) : std::string();
}

// Copies the fixture's database, changed by the statements, to Brenvik.db in the folder.
fs::path copy_of_fixture(const Temporary_folder& folder, const std::vector<std::string>& statements)
{
    Brenvik::Testing::Fixture_database fixture;
    for (const std::string& statement : statements)
        fixture.execute(statement);
    fs::copy_file(fixture.path(), folder.path() / "Brenvik.db");
    return folder.path() / "Brenvik.db";
}

// A path longer than SQLite takes (512 bytes), to a valid database.
fs::path long_path_to_a_database(const fs::path& folder)
{
    fs::path path = folder;
    for (const char letter : {'a', 'b', 'c'})
        path /= std::string(200, letter);
    fs::create_directories(path);
    path /= "Brenvik.db";
    Brenvik::Testing::Fixture_database fixture;
    fs::copy_file(fixture.path(), path);
    return path;
}

TEST(Results_database, broken_databases_are_reported_by_their_path)
{
    const struct
    {
        std::string name;
        // Puts the broken database into the folder and returns its path.
        std::function<fs::path(const Temporary_folder&)> make;
        std::string reason;
        bool advice;
    } cases[] = {
        {"missing", [](const Temporary_folder& folder) { return folder.path() / "Brenvik.db"; },
         "\" does not exist.", false},
        {"folder",
         [](const Temporary_folder& folder)
         {
             fs::create_directory(folder.path() / "Brenvik.db");
             return folder.path() / "Brenvik.db";
         },
         "\" is a folder, not a file.", false},
        {"named_pipe",
         [](const Temporary_folder& folder)
         {
             const fs::path path = folder.path() / "Brenvik.db";
             EXPECT_EQ(mkfifo(path.c_str(), 0600), 0);
             return path;
         },
         "\" is not a regular file.", false},
        {"empty_file", [](const Temporary_folder& folder) { return folder.write("Brenvik.db", ""); },
         "\" cannot be read: it has no Master table.", true},
        {"master_is_a_view",
         [](const Temporary_folder& folder)
         {
             return copy_of_fixture(
                 folder, {"DROP TABLE Master", "CREATE VIEW Master AS SELECT 1 AS id, 1 AS version"});
         },
         "\" cannot be read: it has no Master table.", true},
        {"dangling_link",
         [](const Temporary_folder& folder)
         {
             fs::create_symlink(folder.path() / "unmounted" / "Brenvik.db", folder.path() / "Brenvik.db");
             return folder.path() / "Brenvik.db";
         },
         "/unmounted/Brenvik.db\", which leads to no file. The link was left as it is.", false},
        {"garbage",
         [](const Temporary_folder& folder) { return folder.write("Brenvik.db", std::string(3000, 'x')); },
         "\" cannot be read: file is not a database (database error 26).", true},
        {"truncated",
         [](const Temporary_folder& folder)
         {
             write_truncated_database(folder.path() / "Brenvik.db");
             return folder.path() / "Brenvik.db";
         },
         "\" cannot be read: database disk image is malformed (database error 11).", true},
        {"path_too_long_for_sqlite",
         [](const Temporary_folder& folder) { return long_path_to_a_database(folder.path()); },
         ": unable to open database file (database error 14).", false},
    };
    const std::string advice = " Remove the file to restore the demo data at the next start.";
    for (const auto& c : cases)
    {
        for (const bool restored_when_removed : {false, true})
        {
            Temporary_folder folder;
            const fs::path path = c.make(folder);
            const fs::file_type type = fs::symlink_status(path).type();
            const std::string content = content_of_regular(path);
            const auto error =
                thrown<std::runtime_error>([&] { open_results_database(path, restored_when_removed); });
            ASSERT_TRUE(error) << c.name << ": opened";
            const std::string expected = "The results database \"" + path.string();
            const std::string message = error->what();
            EXPECT_EQ(message.rfind(expected, 0), 0u) << c.name << ": " << message;
            EXPECT_NE(message.find(c.reason), std::string::npos) << c.name << ": " << message;
            const bool advised = message.size() >= advice.size() &&
                                 message.compare(message.size() - advice.size(), advice.size(), advice) == 0;
            EXPECT_EQ(advised, c.advice && restored_when_removed) << c.name << ": " << message;
            EXPECT_EQ(fs::symlink_status(path).type(), type) << c.name;
            EXPECT_EQ(content_of_regular(path), content) << c.name;
        }
    }
}

// A Master table that takes long to read: its row of id 1 is the last of many.
TEST(Results_database, reading_that_takes_longer_than_the_limit_is_stopped_and_leaves_the_file)
{
    Temporary_folder folder;
    const fs::path path = copy_of_fixture(
        folder, {"DROP TABLE Master", "CREATE TABLE Master (id INTEGER, version INTEGER)",
                 "WITH RECURSIVE n(i) AS (SELECT 2 UNION ALL SELECT i + 1 FROM n WHERE i < 50000) "
                 "INSERT INTO Master SELECT i, 0 FROM n",
                 "INSERT INTO Master VALUES (1, 3)"});
    const std::string content = Temporary_folder::read(path);
    const auto error =
        thrown<std::runtime_error>([&] { open_results_database(path, true, std::chrono::milliseconds(0)); });
    ASSERT_TRUE(error) << "read to the end";
    EXPECT_EQ(std::string(error->what()), "The results database \"" + path.string() +
                                              "\" cannot be read: reading it took longer than 0 seconds. "
                                              "The file was left as it is.");
    EXPECT_EQ(Temporary_folder::read(path), content);
    EXPECT_EQ(open_results_database(path, true)->get_database_version(), 3);
}

TEST(Results_database, readable_database_opens)
{
    Brenvik::Testing::Fixture_database fixture;
    fixture.set_database_version(3);
    const std::unique_ptr<Data_source> source = open_results_database(fixture.path(), true);
    EXPECT_EQ(source->get_database_version(), 3);
}

TEST(Results_database, a_version_that_is_no_whole_number_opens_and_is_refused_when_read)
{
    const Temporary_folder folder;
    const fs::path path =
        copy_of_fixture(folder, {"INSERT OR REPLACE INTO Master (id, version) VALUES (1, 'abc')"});
    const std::unique_ptr<Data_source> source = open_results_database(path, true);
    EXPECT_THROW(source->get_database_version(), Database_version_error);
}

} // namespace
