// The dialog while it installs: Cancel during a package's SQL, one package at a time in the work
// folder, and a server's long message.
#include "Update/Update_answer.h"

#include "Update_dialog_fixture.h"

#include <Brenvik/Testing/Hang_deadline.h>

#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using namespace update_dialog_testing;

// A recursive query with no end condition: it keeps counting until something stops it, so the
// package's SQL is still running when Cancel is clicked.
const char endless[] =
    "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) SELECT count(*) FROM c";

// The update's work folders below the system's temporary folder.
std::vector<fs::path> work_folders(const fs::path& tmp_dir)
{
    // Every entry directly under tmp_dir counts, whether it is a file or a folder.
    std::vector<fs::path> folders;
    for (fs::directory_iterator entry(tmp_dir), end; entry != end; ++entry)
        folders.push_back(entry->path());
    return folders;
}

TEST_F(Update_dialog, cancel_while_a_package_s_sql_runs_fails_it_with_the_reason_and_keeps_the_database)
{
    // The INSERT runs before the endless query; the unchanged database bytes checked below show
    // that it was undone as well.
    const std::string package =
        Zip_builder()
            .file("endless.xml", "<C><Sql Query=\"INSERT INTO Nation (code, name) VALUES "
                                 "('END', 'End')\"/><Sql Query=\"" +
                                     std::string(endless) + "\"/></C>")
            .bytes();
    const Brenvik::Testing::Hang_deadline deadline(60);
    serve("/endless.zip", package);
    serve_list(update_element("/endless.zip", 1, package));
    const std::string database = update.database_bytes();

    auto dialog = open_dialog();
    // Events run during the installation only while its SQL runs, which is after the package was
    // unpacked: Cancel is clicked then.
    bool cancelled = false;
    QTimer canceller;
    QObject::connect(&canceller, &QTimer::timeout,
                     [&]
                     {
                         // A folder named after the package appears once the package is unpacked,
                         // which is when its SQL may be running.
                         for (const fs::path& folder : work_folders(update.tmp_dir()))
                             if (!cancelled && fs::is_directory(folder / "endless"))
                             {
                                 // The flag keeps the timer from clicking Cancel a second time.
                                 cancelled = true;
                                 button(*dialog)->click();
                             }
                     });
    // Every 5 ms, the timer looks for the unpacked package.
    canceller.start(5);
    wait_for_end(*dialog);

    EXPECT_TRUE(cancelled);
    EXPECT_EQ(stage_text(*dialog, 2), "Fail \u2014 The installation was cancelled.");
    EXPECT_EQ(status_icons(*dialog), std::vector<std::string>{"fail"});
    EXPECT_EQ(button(*dialog)->text().toStdString(), "Close");
    // A cancel during installation leaves the dialog open with Close, whereas a cancel during a
    // download closes it.
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->installed);
    EXPECT_EQ(update.database_bytes(), database);
    EXPECT_TRUE(work_folders_gone());
    expect_logged_failure();
}

TEST_F(Update_dialog, each_package_leaves_the_work_folder_before_the_next_one_comes)
{
    const std::string one = nation_package("one", "ONE");
    serve("/one.zip", one);
    // The second package never answers, so the run is held right after the first package is
    // installed.
    serve("/two.zip", "", Http_route::Mode::hang);
    serve_list(update_element("/one.zip", 1, one) + "<Update Url=\"/two.zip\" Number=\"2\" Size=\"100\"/>");
    auto dialog = open_dialog();
    // Three requests means the list, one.zip and two.zip; by then the first package must be
    // installed and its files removed.
    wait_for_requests(3);
    EXPECT_EQ(update.query("SELECT count(*) FROM Nation WHERE code = 'ONE'"), 1);
    const std::vector<fs::path> folders = work_folders(update.tmp_dir());
    // A single, empty work folder shows that the first package's files were removed before the
    // second download began.
    ASSERT_EQ(folders.size(), 1u);
    EXPECT_TRUE(fs::is_empty(folders.front()));
    button(*dialog)->click();
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(Update_dialog, long_messages_are_cut_and_their_boxes_fit_the_screen)
{
    std::string lines;
    for (int line = 0; line < 500; ++line)
        lines += std::string(80, 'l') + "&#10;";
    // One message has 900000 characters, and another has 500 lines of 80 characters joined by
    // encoded newlines, so both cutting by length and cutting by height are exercised.
    serve_list("<Message Text=\"" + std::string(900000, 'x') + "\"/><Message Text=\"" + lines + "\"/>");
    std::vector<QString> texts;
    bool fits = true;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout,
                     [&]
                     {
                         // Accepts each modal message box it finds, recording its text and whether
                         // its frame fits inside the primary screen's available area.
                         if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                         {
                             texts.push_back(box->text());
                             const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
                             fits &= box->frameGeometry().width() <= screen.width() &&
                                     box->frameGeometry().height() <= screen.height();
                             box->accept();
                         }
                     });
    closer.start(10);
    auto dialog = open_dialog();
    wait_for_end(*dialog);
    ASSERT_EQ(texts.size(), 2u);
    for (const QString& text : texts)
    {
        // Each shown text is cut, ends with an ellipsis, and stays below twice the shown-length
        // limit.
        EXPECT_LT(text.size(), 2 * Update::max_shown_message_length);
        EXPECT_TRUE(text.endsWith(QChar(0x2026)));
    }
    EXPECT_TRUE(fits);
    // Messages are not updates, so the list still reports the database as up to date.
    EXPECT_EQ(stage_text(*dialog, 1), "Your database is up to date");
}

} // namespace
