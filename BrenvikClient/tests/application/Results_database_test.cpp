#include "Application/Data_source.h"
#include "Application/Results_database.h"

#include <Brenvik/Testing/Expected_error.h>
#include <Brenvik/Testing/Fixture_database.h>
#include <Brenvik/Testing/Temporary_folder.h>

#include <boost/filesystem/operations.hpp>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>
#include <stdexcept>
#include <string>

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
         "\" cannot be read: no such table: Master (database error 1).", true},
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
        }
    }
}

TEST(Results_database, readable_database_opens)
{
    Brenvik::Testing::Fixture_database fixture;
    fixture.set_database_version(3);
    const std::unique_ptr<Data_source> source = open_results_database(fixture.path(), true);
    EXPECT_EQ(source->get_database_version(), 3);
}

} // namespace
