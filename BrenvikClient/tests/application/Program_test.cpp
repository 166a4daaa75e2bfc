#include <Brenvik/Testing/Temporary_folder.h>

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <string>

namespace
{

using Brenvik::Testing::Temporary_folder;

// The program as built, beside its data, on a user folder whose results database is garbage.
TEST(Program, unreadable_database_ends_the_start_up_with_its_message_and_exit_code_1)
{
    Temporary_folder folder;
    const auto database = folder.write("Brenvik/Brenvik.db", std::string(3000, 'x'));

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_DATA_HOME", QString::fromStdString(folder.path().string()));
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    program.setProcessEnvironment(environment);
    program.start(BRENVIK_PROGRAM, QStringList());
    if (!program.waitForFinished(60000))
    {
        program.kill();
        program.waitForFinished();
        FAIL() << "the program did not end: " << program.errorString().toStdString();
    }

    const std::string output = program.readAllStandardError().toStdString();
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 1) << output;
    const std::string expected = "Brenvik could not start.\n\nThe results database \"" + database.string() +
                                 "\" cannot be read: file is not a database (database error 26). Remove the "
                                 "file to restore the demo data at the next start.\n";
    EXPECT_NE(output.find(expected), std::string::npos) << output;
}

} // namespace
