/*
 * End-to-end test of the Python tools in tools/update_server. make_package.py builds package
 * number 7 from an example file into a temporary folder, update_server.py serves that folder, and
 * a Form_update aimed at the server's host installs it. Update_server_tool learns the port from
 * the server's first output and kills the process on destruction. The test checks the stage label,
 * the installed flag, the database and the user's Nations.xml.
 */
#include "view/form/form_update/Form_update.h"

#include "Update_context.h"

#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace
{

using Brenvik::Testing::Temporary_folder;

const QString tool_folder = QStringLiteral(BRENVIK_SOURCE_DIR "/tools/update_server");

// The update server of tools/ on a free port of 127.0.0.1, serving folder; stopped at destruction.
class Update_server_tool
{
public:
    explicit Update_server_tool(const boost::filesystem::path& folder)
    {
        // With port 0 the server picks a free port, which is why the port must be read from its
        // output.
        process.start(QStringLiteral("python3"), {tool_folder + QStringLiteral("/update_server.py"),
                                                  QString::fromStdString(folder.string()),
                                                  QStringLiteral("--port"), QStringLiteral("0")});
        // Waits up to 20 s for the first output. On timeout only a failure is recorded, with the
        // process error string.
        EXPECT_TRUE(process.waitForReadyRead(20000)) << process.errorString().toStdString();
        const QString banner = QString::fromUtf8(process.readAllStandardOutput());
        const QRegularExpressionMatch match =
            QRegularExpression(QStringLiteral("127\\.0\\.0\\.1:(\\d+)")).match(banner);
        EXPECT_TRUE(match.hasMatch()) << banner.toStdString();
        host = QStringLiteral("127.0.0.1:") + match.captured(1);
    }
    ~Update_server_tool()
    {
        // Killing and then waiting keeps the server from outliving the test.
        process.kill();
        process.waitForFinished();
    }

    QString host;

private:
    QProcess process;
};

TEST(Update_server_tool_run, serves_a_made_package_that_the_dialog_installs)
{
    Temporary_folder served;
    // execute runs the tool to completion and returns its exit code; Qt returns -2 when it cannot
    // start and -1 on a crash.
    const int made =
        QProcess::execute(QStringLiteral("python3"), {tool_folder + QStringLiteral("/make_package.py"),
                                                      tool_folder + QStringLiteral("/example/Nation_SWE.xml"),
                                                      QString::fromStdString(served.path().string()),
                                                      QStringLiteral("--number"), QStringLiteral("7")});
    // Stops before starting the server when no package was made.
    ASSERT_EQ(made, 0);
    Update_server_tool server(served.path());
    Update_context update(server.host.toStdString());

    // The dialog starts on construction, so the test only waits for the button to stop reading
    // Cancel.
    Form_update dialog(nullptr, nullptr, update.context());
    auto* button = dialog.findChild<QPushButton*>(QStringLiteral("button_cancel"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return button->text() != QLatin1String("Cancel"); }, 20000));
    QTextDocument stage_2;
    // The label holds HTML, so it is converted to plain text before comparing.
    stage_2.setHtml(dialog.findChild<QLabel*>(QStringLiteral("label_text_2"))->text());
    EXPECT_EQ(stage_2.toPlainText().toStdString(), "Complete");
    EXPECT_TRUE(dialog.installed);
    // The package's insert ran: exactly one SWE row.
    EXPECT_EQ(update.query("SELECT count(*) FROM Nation WHERE code = 'SWE'"), 1);
    EXPECT_EQ(update.query("SELECT version FROM Master WHERE id = 1"), 4);
    // Installing also wrote the new code into the user folder's Nations.xml.
    EXPECT_NE(Temporary_folder::read(update.user_dir() / "Nations.xml").find("IbuCode3=\"SWE\""),
              std::string::npos);
}

} // namespace
