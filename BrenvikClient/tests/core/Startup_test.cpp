#include "Application/Application.h"
#include "Application/Compiled_images.h"
#include "Application/Data_source.h"
#include "Application/Folder_layout.h"
#include "Application/Resources.h"
#include "Application/Service_provider.h"
#include "Application/Settings.h"
#include "view/form/form_main/Form_main.h"

#include "Temporary_folder.h"

#include <Brenvik/Testing/Fixture_database.h>

#include <boost/filesystem/operations.hpp>

#include <QApplication>
#include <QClipboard>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>

namespace fs = boost::filesystem;

namespace
{

const char nations[] = "<Nations>\n <Nation IbuCode3=\"GER\" IsoCode3=\"DEU\"/>\n</Nations>\n";

std::vector<QString>& debug_lines()
{
    static std::vector<QString> lines;
    return lines;
}

void collect(QtMsgType type, const QMessageLogContext&, const QString& message)
{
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
        qInstallMessageHandler(previous_handler);
        application->on_aboutToQuit();
        application->clear_translations();
        unsetenv("XDG_DATA_HOME");
    }

    fs::path user_dir() const { return folder.path() / "Brenvik"; }

    void write_options(const std::string& language, int translate_names)
    {
        folder.write("Brenvik/Options.xml", "<Options><Language Value=\"" + language +
                                                "\"/><TranslateAthleteNames Value=\"" +
                                                std::to_string(translate_names) + "\"/></Options>");
    }

    static void quit_soon() { QTimer::singleShot(0, qApp, &QCoreApplication::quit); }

    Compiled_images images;
    Temporary_folder folder;
    Brenvik::Testing::Fixture_database database;
    Application* application = Application::instance();
    QtMessageHandler previous_handler = nullptr;
};

TEST(Application_instance, IsOneObject)
{
    EXPECT_EQ(Application::instance(), Application::instance());
}

TEST_F(Startup_test, ShowsTheWindowQuitsInOrderAndLeavesTheOptionsFile)
{
    application->initialize();

    ASSERT_NE(application->main_form, nullptr);
    EXPECT_TRUE(application->main_form->isVisible());
    EXPECT_TRUE(application->main_form->isWindow());
    EXPECT_EQ(application->main_form->parent(), nullptr);
    EXPECT_TRUE(application->main_form->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(QApplication::font().pointSize(), 8);
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("Brenvik"));
    EXPECT_FALSE(QApplication::windowIcon().isNull());
    EXPECT_TRUE(fs::is_regular_file(user_dir() / "Options.xml"));
    EXPECT_EQ(application->context->data_source->get_database_version(), 1);
    EXPECT_EQ(application->translate("Place_name", "Oslo"), QStringLiteral("Oslo (en)"));

    bool services_alive_when_window_went = false;
    QObject::connect(application->main_form, &QObject::destroyed,
                     [&]
                     {
                         const Service_provider* context = application->context;
                         services_alive_when_window_went =
                             context && context->settings && context->resources && context->data_source;
                     });
    quit_soon();
    QApplication::exec();

    EXPECT_TRUE(services_alive_when_window_went);
    EXPECT_EQ(application->main_form, nullptr);
    EXPECT_EQ(application->context, nullptr);
    EXPECT_TRUE(fs::is_regular_file(user_dir() / "Options.xml"));
}

TEST_F(Startup_test, CurrentLanguageIsLoadedLast)
{
    write_options("Russian", 0);
    application->initialize();
    EXPECT_EQ(application->translate("Place_name", "Oslo"), QStringLiteral("Осло"));
}

TEST_F(Startup_test, KeyboardLayoutOnlyForTranslatedRussianNames)
{
    const struct
    {
        std::string language;
        int translate_names;
        bool asks;
    } cases[] = {{"Russian", 1, true}, {"Russian", 0, false}, {"English", 1, false}};
    for (const auto& c : cases)
    {
        write_options(c.language, c.translate_names);
        debug_lines().clear();
        application->initialize();
        const bool asked = std::any_of(debug_lines().begin(), debug_lines().end(),
                                       [](const QString& line) { return line.contains("keyboard layout"); });
        EXPECT_EQ(asked, c.asks) << c.language << " " << c.translate_names;
        application->on_aboutToQuit();
    }
}

TEST_F(Startup_test, MissingDatabaseIsReportedByItsPath)
{
    if (fs::exists(program_dir() / "Data" / "Brenvik.db"))
        GTEST_SKIP() << "a database is shipped beside the tests; start-up would copy it";
    fs::remove(user_dir() / "Brenvik.db");
    try
    {
        application->initialize();
        FAIL() << "start-up went on without a database";
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_NE(std::string(error.what()).find((user_dir() / "Brenvik.db").string()), std::string::npos);
    }
    EXPECT_FALSE(fs::exists(user_dir() / "Brenvik.db"));
    EXPECT_EQ(application->main_form, nullptr);
}

TEST_F(Startup_test, MalformedNationFileEndsStartUp)
{
    folder.write("Brenvik/Nations.xml", "<Nations>");
    EXPECT_ANY_THROW(application->initialize());
    EXPECT_EQ(application->main_form, nullptr);
}

TEST_F(Startup_test, ScreenshotDoesNothingOutsideTheDeveloperLayout)
{
    application->initialize();
    QApplication::clipboard()->clear();
    application->make_screenshot();
    application->save_screenshot();
    EXPECT_TRUE(QApplication::clipboard()->image().isNull());
    EXPECT_FALSE(fs::exists(application->screenshots_dir()));
}

TEST_F(Startup_test, AthleteNamesFollowTheSetting)
{
    write_options("English", 0);
    folder.write("Brenvik/Localization/Athlete_name_en.xml",
                 "<T><Message SourceFamilyName=\"Boe\" SourceGivenName=\"Johannes\" "
                 "TranslationFamilyName=\"BOE\" TranslationGivenName=\"J.\"/></T>");
    application->initialize();
    const std::pair<std::string, std::string> name("Boe", "Johannes");
    EXPECT_EQ(application->translate_athlete_name(name), (std::pair<QString, QString>("Boe", "Johannes")));
    application->context->settings->set_translate_athlete_names(true);
    EXPECT_EQ(application->translate_athlete_name(name), (std::pair<QString, QString>("BOE", "J.")));
}

} // namespace
