/*
 * Tests open_results_database, which opens the results database at a path and reads its version
 * through a Data_source. Every failure is a runtime_error whose message begins with the quoted
 * path and states the reason; removal advice is added only when the fault lies in the file's
 * content and the caller says a removed file is restored. Each case records the file's type and
 * content before the open and checks that both are unchanged after it. Other cases cover files
 * beside the database that are not regular files, a read time limit, and a version that is no
 * whole number.
 */
#include "Application/Data_source.h"
#include "Application/Results_database.h"

#include "Application/Database_version.h"

#include <Brenvik/Testing/Expected_error.h>
#include <Brenvik/Testing/File_size_limit.h>
#include <Brenvik/Testing/Fixture_database.h>
#include <Brenvik/Testing/Named_pipe.h>
#include <Brenvik/Testing/Read_only_databases.h>
#include <Brenvik/Testing/Temporary_folder.h>

#include <boost/filesystem/operations.hpp>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>
#include <memory>
#include <optional>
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
    // The copy is cut to 4096 bytes, so later pages the file refers to are missing and SQLite
    // reports it as malformed.
    fs::copy_file(fixture.path(), path);
    fs::resize_file(path, 4096);
}

// The content of a regular file; "" for anything else (a named pipe is never opened).
std::string content_of_regular(const fs::path& path)
{
    // symlink_status does not follow links, so a link or a pipe is not read; reading a pipe would
    // block.
    return fs::is_regular_file(fs::symlink_status(path)) ? Temporary_folder::read(path) : std::string();
}

// Copies the fixture's database, changed by the statements, to Brenvik.db in the folder.
fs::path copy_of_fixture(const Temporary_folder& folder, const std::vector<std::string>& statements)
{
    Brenvik::Testing::Fixture_database fixture;
    // The statements run on the fixture first, so the copy already holds their changes.
    for (const std::string& statement : statements)
        fixture.execute(statement);
    fs::copy_file(fixture.path(), folder.path() / "Brenvik.db");
    return folder.path() / "Brenvik.db";
}

// Brenvik.db in the folder with the journal of a transaction that did not end (a hot journal), as
// a program killed while it wrote leaves them: the next reader must write the journal back.
fs::path copy_with_hot_journal(const Temporary_folder& folder)
{
    Brenvik::Testing::Fixture_database fixture;
    fixture.execute("PRAGMA synchronous = OFF"); // the journal is whole without being flushed
    // The open transaction with an update puts the original page into the journal; copying the
    // database and journal now gives a pair that looks cut off mid-transaction.
    fixture.execute("BEGIN");
    fixture.execute("UPDATE Master SET version = version + 1");
    const fs::path path = folder.path() / "Brenvik.db";
    fs::copy_file(fixture.path(), path);
    fs::copy_file(fixture.path().string() + "-journal", path.string() + "-journal");
    // Only the fixture's own transaction ends; the copies keep the hot journal.
    fixture.execute("ROLLBACK");
    return path;
}

// A database in write-ahead-log mode whose file name is so long that the names of the log and its
// shared memory are longer than a file name may be (255 bytes).
fs::path write_ahead_log_beyond_the_longest_name(const Temporary_folder& folder)
{
    Brenvik::Testing::Fixture_database fixture;
    fixture.execute("PRAGMA journal_mode = WAL");
    // 250 letters plus ".db" make 253 bytes, and adding "-wal" or "-shm" makes 257, past the 255 a
    // file name may have.
    const fs::path path = folder.path() / (std::string(250, 'w') + ".db");
    fs::copy_file(fixture.path(), path);
    return path;
}

// A path longer than SQLite takes (512 bytes), to a valid database.
fs::path long_path_to_a_database(const fs::path& folder)
{
    fs::path path = folder;
    // Three components of 200 bytes put the path above 600 bytes, past SQLite's 512.
    for (const char letter : {'a', 'b', 'c'})
        path /= std::string(200, letter);
    fs::create_directories(path);
    path /= "Brenvik.db";
    Brenvik::Testing::Fixture_database fixture;
    fs::copy_file(fixture.path(), path);
    return path;
}

// What stands in the way of SQLite while it opens and reads a database.
enum class While_opening
{
    as_usual,
    writes_fail,     // every write to a file fails (a full disk)
    files_read_only, // database files are opened read-only (a file the user may not write)
};

TEST(Results_database, broken_databases_are_reported_by_their_path)
{
    const struct
    {
        std::string name;
        // Puts the broken database into the folder and returns its path.
        std::function<fs::path(const Temporary_folder&)> make;
        // The text the message must contain.
        std::string reason;
        // Whether the fault is in the content, so that removing the file would help.
        bool advice;
        While_opening opening = While_opening::as_usual;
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
        {"read_only_with_a_hot_journal", &copy_with_hot_journal,
         "\" cannot be read: attempt to write a readonly database (database error 8).", false,
         While_opening::files_read_only},
        {"hot_journal_that_cannot_be_written_back", &copy_with_hot_journal,
         "\" cannot be read: disk I/O error (database error 10).", false, While_opening::writes_fail},
        {"write_ahead_log_that_cannot_be_opened", &write_ahead_log_beyond_the_longest_name,
         "\" cannot be read: unable to open database file (database error 14).", false},
    };
    // The message must end with this sentence only when the case is advised and a removed file is
    // restored.
    const std::string advice = " Remove the file to restore the demo data at the next start.";
    for (const auto& c : cases)
    {
        // Each case runs with restoration off and on, since only the advice depends on it.
        for (const bool restored_when_removed : {false, true})
        {
            Temporary_folder folder;
            const fs::path path = c.make(folder);
            // Taken before the open, so the checks below can show the open left the path as it
            // was.
            const fs::file_type type = fs::symlink_status(path).type();
            const std::string content = content_of_regular(path);
            std::optional<Brenvik::Testing::File_size_limit> writes_fail;
            std::optional<Brenvik::Testing::Read_only_databases> read_only;
            // Each guard is active only around the open; resetting them right after lets the
            // checks and the folder's cleanup run normally.
            if (c.opening == While_opening::writes_fail)
                writes_fail.emplace(0);
            if (c.opening == While_opening::files_read_only)
                read_only.emplace();
            const auto error =
                thrown<std::runtime_error>([&] { open_results_database(path, restored_when_removed); });
            writes_fail.reset();
            read_only.reset();
            ASSERT_TRUE(error) << c.name << ": opened";
            const std::string expected = "The results database \"" + path.string();
            const std::string message = error->what();
            // rfind at position 0 tests that the message starts with the expected text.
            EXPECT_EQ(message.rfind(expected, 0), 0u) << c.name << ": " << message;
            EXPECT_NE(message.find(c.reason), std::string::npos) << c.name << ": " << message;
            // True only when the advice is the message's ending.
            const bool advised = message.size() >= advice.size() &&
                                 message.compare(message.size() - advice.size(), advice.size(), advice) == 0;
            EXPECT_EQ(advised, c.advice && restored_when_removed) << c.name << ": " << message;
            EXPECT_EQ(fs::symlink_status(path).type(), type) << c.name;
            EXPECT_EQ(content_of_regular(path), content) << c.name;
        }
    }
}

TEST(Results_database, a_file_beside_it_that_is_no_regular_file_stops_the_start_and_both_stay)
{
    const struct
    {
        const char* name;
        // When it names a subfolder, the copy moves there and Brenvik.db in the folder becomes a
        // link to it.
        const char* database; // below the folder; Brenvik.db a link to it when it is elsewhere
        const char* beside;   // what follows the name of the database file
        // Puts what stands beside the database at path; a named pipe when null.
        std::function<void(const fs::path& path, const Temporary_folder& folder)> make;
        std::string kind; // "<folder>" stands for the folder's path
    } cases[] = {
        {"journal_a_named_pipe", "Brenvik.db", "-journal", nullptr, "a named pipe"},
        {"write_ahead_log_a_named_pipe", "Brenvik.db", "-wal", nullptr, "a named pipe"},
        {"shared_memory_a_named_pipe", "Brenvik.db", "-shm", nullptr, "a named pipe"},
        {"journal_a_folder", "Brenvik.db", "-journal",
         [](const fs::path& path, const Temporary_folder&) { fs::create_directory(path); }, "a folder"},
        {"journal_a_link_to_a_regular_file", "Brenvik.db", "-journal",
         [](const fs::path& path, const Temporary_folder& folder)
         { fs::create_symlink(folder.write("old-journal", "journal"), path); },
         "a link to \"<folder>/old-journal\""},
        {"write_ahead_log_a_link_that_leads_nowhere", "Brenvik.db", "-wal",
         [](const fs::path& path, const Temporary_folder& folder)
         { fs::create_symlink(folder.path() / "missing-wal", path); },
         "a link to \"<folder>/missing-wal\""},
        {"journal_beside_the_file_the_database_links_to", "real/Brenvik.db", "-journal", nullptr,
         "a named pipe"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Temporary_folder folder;
        const fs::path database = copy_of_fixture(folder, {});
        const fs::path path = folder.path() / "Brenvik.db";
        // Moves the database out and links Brenvik.db to it, so the path given to the open is a
        // link.
        if (c.database != std::string("Brenvik.db"))
        {
            fs::create_directories((folder.path() / c.database).parent_path());
            fs::rename(database, folder.path() / c.database);
            fs::create_symlink(folder.path() / c.database, path);
        }
        // canonical resolves the link, so the side file sits beside the real database and not
        // beside the link.
        const fs::path beside = fs::canonical(folder.path() / c.database).string() + c.beside;
        std::unique_ptr<Brenvik::Testing::Named_pipe> pipe;
        if (c.make)
            c.make(beside, folder);
        else
            pipe = std::make_unique<Brenvik::Testing::Named_pipe>(beside);
        const fs::file_type type = fs::symlink_status(beside).type();
        const std::string content = Temporary_folder::read(folder.path() / c.database);
        const auto open = [&]
        { return thrown<std::runtime_error>([&] { open_results_database(path, true); }); };

        // Pipe cases go through the Named_pipe's run_without_waiting; the others call the open
        // directly.
        const auto error = pipe ? pipe->run_without_waiting(open) : open();

        ASSERT_TRUE(error) << "opened";
        std::string kind = c.kind;
        if (kind.find("<folder>") != std::string::npos)
            kind.replace(kind.find("<folder>"), 8, folder.path().string());
        EXPECT_EQ(std::string(error->what()), "The results database \"" + path.string() +
                                                  "\" cannot be opened: the file \"" + beside.string() +
                                                  "\" beside it is " + kind +
                                                  ", not a regular file. Both were left as they are.");
        EXPECT_EQ(fs::symlink_status(beside).type(), type);
        // The database the link leads to must keep its content.
        EXPECT_EQ(Temporary_folder::read(folder.path() / c.database), content);
    }
}

// A Master table that takes long to read: its row of id 1 is the last of many.
TEST(Results_database, reading_that_takes_longer_than_the_limit_is_stopped_and_leaves_the_file)
{
    Temporary_folder folder;
    // Master gets ids 2 to 50000 first and id 1 with version 3 last, so finding the version means
    // reading the whole table.
    const fs::path path = copy_of_fixture(
        folder, {"DROP TABLE Master", "CREATE TABLE Master (id INTEGER, version INTEGER)",
                 "WITH RECURSIVE n(i) AS (SELECT 2 UNION ALL SELECT i + 1 FROM n WHERE i < 50000) "
                 "INSERT INTO Master SELECT i, 0 FROM n",
                 "INSERT INTO Master VALUES (1, 3)"});
    const std::string content = Temporary_folder::read(path);
    // A limit of 0 ms must stop the read before it ends.
    const auto error =
        thrown<std::runtime_error>([&] { open_results_database(path, true, std::chrono::milliseconds(0)); });
    ASSERT_TRUE(error) << "read to the end";
    EXPECT_EQ(std::string(error->what()), "The results database \"" + path.string() +
                                              "\" cannot be read: reading it took longer than 0 seconds. "
                                              "The file was left as it is.");
    EXPECT_EQ(Temporary_folder::read(path), content);
    // Without the limit the same untouched file opens and gives the version 3.
    EXPECT_EQ(open_results_database(path, true)->get_database_version(), 3);
}

TEST(Results_database, readable_database_opens)
{
    Brenvik::Testing::Fixture_database fixture;
    // A fixture that holds version 3 must open and give that version back.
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
