/*
 * Prepares start-up tests of the application. XDG_DATA_HOME points at a temporary folder whose
 * "Brenvik" user folder holds a nations file, English and Russian place-name tables and a copy of
 * a fixture database. Qt debug messages are gathered into a static list while the test runs.
 * TearDown restores the message handler, runs the application's quit handler and then clears the
 * variable. Tests may write an options file first and use quit_soon to leave the event loop once
 * it runs.
 */
#pragma once

#include "Application/Application.h"
#include "Application/Compiled_images.h"
#include "Application/Data_source.h"
#include "Application/Folder_layout.h"
#include "Application/Resources.h"
#include "Application/Service_provider.h"
#include "Application/Settings.h"
#include "view/form/form_main/Form_main.h"

#include <Brenvik/Testing/Fixture_database.h>
#include <Brenvik/Testing/Temporary_folder.h>

#include <boost/filesystem/operations.hpp>

#include <QApplication>
#include <QClipboard>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace fs = boost::filesystem;

namespace startup_testing
{

// One nation with its IBU and ISO codes; inline, so every file that includes this header shares
// one definition.
inline const char nations[] = "<Nations>\n <Nation IbuCode3=\"GER\" IsoCode3=\"DEU\"/>\n</Nations>\n";

inline std::vector<QString>& debug_lines()
{
    // Static, because the message handler is a plain function with no fixture object to write
    // into.
    static std::vector<QString> lines;
    return lines;
}

inline void collect(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // Only debug messages are kept; warnings and the rest are dropped and not passed on.
    if (type == QtDebugMsg)
        debug_lines().push_back(message);
}

// A user data folder (XDG_DATA_HOME) in a temporary folder, seeded with the nation codes, a
// results database and a translation table; the options file is left for start-up to write.
class Startup_test : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The third argument 1 overwrites any value already set, so start-up looks for user data
        // only in the temporary folder.
        setenv("XDG_DATA_HOME", folder.path().c_str(), 1);
        folder.write("Brenvik/Nations.xml", nations);
        folder.write("Brenvik/Localization/Place_name_en.xml",
                     "<T><Message Source=\"Oslo\" Translation=\"Oslo (en)\"/></T>");
        folder.write("Brenvik/Localization/Place_name_ru.xml",
                     "<T><Message Source=\"Oslo\" Translation=\"Осло\"/></T>");
        fs::copy_file(database.path(), user_dir() / "Brenvik.db");
        debug_lines().clear();
        previous_handler = qInstallMessageHandler(&collect);
    }

    void TearDown() override
    {
        // The handler is restored before the quit handler runs, so messages it logs are not
        // collected; the variable is cleared last.
        qInstallMessageHandler(previous_handler);
        application->on_aboutToQuit();
        unsetenv("XDG_DATA_HOME");
    }

    fs::path user_dir() const { return folder.path() / "Brenvik"; }

    // Example: write_options("ru", 1) writes <Options><Language Value="ru"/><TranslateAthleteNames
    // Value="1"/></Options>.
    void write_options(const std::string& language, int translate_names)
    {
        folder.write("Brenvik/Options.xml", "<Options><Language Value=\"" + language +
                                                "\"/><TranslateAthleteNames Value=\"" +
                                                std::to_string(translate_names) + "\"/></Options>");
    }

    // A 0 ms single shot queues the quit for when the event loop runs, so a later exec() returns
    // at once instead of blocking.
    static void quit_soon() { QTimer::singleShot(0, qApp, &QCoreApplication::quit); }

    // Members are built in this order, so the folder and database exist before
    // Application::instance() is called.
    Compiled_images images;
    Brenvik::Testing::Temporary_folder folder;
    Brenvik::Testing::Fixture_database database;
    Application* application = Application::instance();
    QtMessageHandler previous_handler = nullptr;
};

} // namespace startup_testing
