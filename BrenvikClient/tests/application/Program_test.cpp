#include <Brenvik/Testing/Fixture_database.h>
#include <Brenvik/Testing/Temporary_folder.h>

#include <boost/filesystem/operations.hpp>

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <string>

namespace
{

namespace fs = boost::filesystem;
using Brenvik::Testing::Temporary_folder;

// Long enough for any start; a program still running then has hung.
const int start_deadline_ms = 60000;

// The fixture's database with Master replaced by a view that never ends.
void write_endless_master_view(const fs::path& path)
{
    Brenvik::Testing::Fixture_database fixture;
    fixture.execute("DROP TABLE Master");
    fixture.execute("CREATE VIEW Master AS WITH RECURSIVE r(n) AS (SELECT 0 UNION ALL SELECT n FROM r) "
                    "SELECT n AS id, n AS version FROM r");
    fs::copy_file(fixture.path(), path);
}

// The program as built, beside its data, on a user folder whose results database it cannot use:
// it ends at once with a message that names the file.
TEST(Program, unreadable_database_ends_the_start_up_with_its_message_and_exit_code_1)
{
    const std::string advice = " Remove the file to restore the demo data at the next start.";
    const struct
    {
        const char* name;
        std::function<void(const fs::path& database)> write;
        // What the message says after the database's name, given its path.
        std::function<std::string(const fs::path& database)> reason;
    } cases[] = {
        {"garbage",
         [](const fs::path& database) { std::ofstream(database.string()) << std::string(3000, 'x'); },
         [&](const fs::path&)
         { return "cannot be read: file is not a database (database error 26)." + advice; }},
        {"master_is_an_endless_view", &write_endless_master_view,
         [&](const fs::path&) { return "cannot be read: it has no Master table." + advice; }},
        {"journal_is_a_named_pipe",
         [](const fs::path& database)
         {
             Brenvik::Testing::Fixture_database fixture;
             fs::copy_file(fixture.path(), database);
             ASSERT_EQ(mkfifo((database.string() + "-journal").c_str(), 0600), 0);
         },
         [](const fs::path& database)
         {
             return "cannot be opened: the file \"" + database.string() +
                    "-journal\" beside it is a named pipe, not a regular file. Both were left as they are.";
         }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Temporary_folder folder;
        const fs::path database = folder.path() / "Brenvik" / "Brenvik.db";
        fs::create_directories(database.parent_path());
        c.write(database);

        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_DATA_HOME", QString::fromStdString(folder.path().string()));
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        program.setProcessEnvironment(environment);
        program.start(BRENVIK_PROGRAM, QStringList());
        if (!program.waitForFinished(start_deadline_ms))
        {
            program.kill();
            program.waitForFinished();
            ADD_FAILURE() << "the program did not end: " << program.errorString().toStdString();
            continue;
        }

        const std::string output = program.readAllStandardError().toStdString();
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 1) << output;
        const std::string expected = "Brenvik could not start.\n\nThe results database \"" +
                                     database.string() + "\" " + c.reason(database) + "\n";
        EXPECT_NE(output.find(expected), std::string::npos) << output;
    }
}

} // namespace
