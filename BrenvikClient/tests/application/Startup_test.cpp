/*
 * Drives the whole start-up of Application on the fixture's folders and options. Each test writes
 * options or files, calls initialize, then checks the main window, the services under context, the
 * translation tables or the error thrown. The first test runs the event loop after quit_soon and
 * checks that the window goes while the services still exist. Other tests end a run by calling
 * on_aboutToQuit directly, so the next initialize can start over on the same application.
 * Exclusive_lock holds the database on a second SQLite connection to make start-up wait or fail,
 * and the link tests put dangling symbolic links in place of user files.
 */
#include "Startup_fixture.h"

#include "Application/Folder_layout.h"

#include <Brenvik/Testing/Expected_error.h>
#include <Brenvik/Testing/Message_capture.h>
#include <Brenvik/Testing/Open_descriptors.h>
#include <BrenvikLib/Busy_timeout.h>
#include <Kovra/SQLite/SQLite.h>

#include <gmock/gmock.h>

#include <stdexcept>
#include <thread>

namespace
{

using namespace startup_testing;
using Brenvik::Testing::thrown;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

// Start-up would restore the demo database in place of a removed one: the advice to remove a
// broken database is given only then.
bool demo_database_beside_the_program()
{
    // Looks in the program folder's Data, so the answer depends on whether data ships beside the
    // test binary; the test without data asserts the opposite.
    return fs::is_regular_file(program_dir() / "Data" / "Brenvik.db");
}

// Another connection, as another program writing, holds the exclusive lock of the database.
class Exclusive_lock
{
public:
    // The connection is opened and the lock taken in the constructor, so any start-up that follows
    // meets the lock at once.
    explicit Exclusive_lock(const fs::path& database) : database_(database), connection_(database)
    {
        // BEGIN EXCLUSIVE takes the lock immediately rather than at a first write, so start-up
        // cannot even read, as the locked-all-along test expects.
        Kovra::SQLite::step(connection_, "BEGIN EXCLUSIVE");
    }
    // A release thread issues the ROLLBACK itself, so here it is only joined; the join also ends
    // the thread before connection_ is destroyed after this body.
    ~Exclusive_lock()
    {
        if (releasing_.joinable())
            releasing_.join();
        else
            Kovra::SQLite::step(connection_, "ROLLBACK");
    }

    // Lets the lock go, on a thread of its own, a moment after another connection has opened the
    // database (and so begun to wait for the lock); else it goes with the object.
    void release_when_waited_for()
    {
        releasing_ = std::thread(
            [this]
            {
                // Waits, bounded by busy_timeout, until start-up's connection has opened the
                // database file, as seen in the descriptors open on it.
                Brenvik::Testing::wait_for_more_descriptors(database_, 1, BrenvikLib::busy_timeout);
                // Waiting a tenth of busy_timeout lets that connection reach its busy wait first,
                // so success shows the wait worked. If busy_timeout were 5000 ms, the lock would
                // go after 500 ms, well inside the wait.
                std::this_thread::sleep_for(std::chrono::milliseconds(BrenvikLib::busy_timeout) / 10);
                Kovra::SQLite::step(connection_, "ROLLBACK");
            });
    }

private:
    // Kept for the descriptor wait on the release thread.
    const fs::path database_;
    // Owns the lock: the exclusive transaction lives on this connection until ROLLBACK.
    Kovra::SQLite::Database connection_;
    // Stays empty, and so not joinable, unless release_when_waited_for ran; the destructor chooses
    // its path on this.
    std::thread releasing_;
};

// instance returns one pointer each time; the meta-object names the class, and a Qt cast by the
// base's name gives the Singleton base subobject.
TEST(Application_instance, is_one_object)
{
    Application* application = Application::instance();
    EXPECT_EQ(Application::instance(), application);
    EXPECT_STREQ(application->metaObject()->className(), "Application");
    EXPECT_EQ(application->qt_metacast("Kovra::Singleton<Application>"),
              static_cast<Kovra::Singleton<Application>*>(application));
}

TEST_F(Startup_test, shows_the_window_quits_in_order_and_leaves_the_options_file)
{
    application->initialize();

    ASSERT_NE(application->main_form, nullptr);
    EXPECT_TRUE(application->main_form->isVisible());
    EXPECT_TRUE(application->main_form->isWindow());
    EXPECT_EQ(application->main_form->parent(), nullptr);
    // Tests the bit because other state flags may be set along with maximized.
    EXPECT_TRUE(application->main_form->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(QApplication::font().pointSize(), 8);
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("Brenvik"));
    EXPECT_FALSE(QApplication::windowIcon().isNull());
    EXPECT_TRUE(fs::is_regular_file(user_dir() / "Options.xml"));
    EXPECT_EQ(application->context->data_source->get_database_version(), 1);
    // The expected text comes from the English place-name table, showing that translations are
    // loaded by start-up.
    EXPECT_EQ(application->translate("Place_name", "Oslo"), QStringLiteral("Oslo (en)"));

    // Set from the window's destroyed signal, it records whether settings, resources and data
    // source still existed then, so services must outlive the window.
    bool services_alive_when_window_went = false;
    QObject::connect(application->main_form, &QObject::destroyed,
                     [&]
                     {
                         const Service_provider* context = application->context;
                         services_alive_when_window_went =
                             context && context->settings && context->resources && context->data_source;
                     });
    // Must come before exec, or exec would not return.
    quit_soon();
    QApplication::exec();

    EXPECT_TRUE(services_alive_when_window_went);
    // After the loop both pointers are reset to null rather than left dangling.
    EXPECT_EQ(application->main_form, nullptr);
    EXPECT_EQ(application->context, nullptr);
    // Quitting must not remove the options file.
    EXPECT_TRUE(fs::is_regular_file(user_dir() / "Options.xml"));
}

TEST_F(Startup_test, starts_without_qt_warnings)
{
    // The second argument is the translate-names flag, as the keyboard-layout cases show.
    write_options("Russian", 1);
    Brenvik::Testing::Message_capture capture; // fails the test on any warning, such as a slot left unwired
    application->initialize();
    // Quitting inside the capture's scope makes warnings from teardown fail the test too.
    application->on_aboutToQuit();
}

TEST_F(Startup_test, current_language_is_loaded_last)
{
    write_options("Russian", 0);
    application->initialize();
    // The Russian text, where English gives a marked form, shows that the chosen language's table
    // has the final say.
    EXPECT_EQ(application->translate("Place_name", "Oslo"), QStringLiteral("Осло"));
}

TEST_F(Startup_test, keyboard_layout_only_for_translated_russian_names)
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
        // Cleared each round so that a line from an earlier case cannot be counted.
        debug_lines().clear();
        application->initialize();
        const bool asked = std::any_of(debug_lines().begin(), debug_lines().end(),
                                       [](const QString& line) { return line.contains("keyboard layout"); });
        EXPECT_EQ(asked, c.asks) << c.language << " " << c.translate_names;
        application->on_aboutToQuit();
    }
}

TEST_F(Startup_test, malformed_nation_file_ends_start_up)
{
    // An unclosed root makes the nation file unparsable; start-up throws before any window is
    // made.
    folder.write("Brenvik/Nations.xml", "<Nations>");
    EXPECT_ANY_THROW(application->initialize());
    EXPECT_EQ(application->main_form, nullptr);
}

TEST_F(Startup_test, a_database_locked_for_a_moment_is_waited_for)
{
    Exclusive_lock lock(user_dir() / "Brenvik.db");
    // Released only after start-up has opened the file, so reaching the window proves the busy
    // wait.
    lock.release_when_waited_for();
    application->initialize();
    EXPECT_NE(application->main_form, nullptr);
}

TEST_F(Startup_test, a_database_locked_all_along_is_said_to_be_in_use_and_left_as_it_is)
{
    // With a demo database present, advice to remove the file would be possible; the expected
    // message shows that a locked file gets none.
    ASSERT_TRUE(demo_database_beside_the_program());
    const fs::path database = user_dir() / "Brenvik.db";
    // Read before locking so the bytes can be compared afterwards: start-up must neither change
    // nor replace the file.
    const std::string content = Brenvik::Testing::Temporary_folder::read(database);
    std::optional<std::runtime_error> error;
    {
        // No release thread, so the lock lasts through the whole busy wait, and it goes when the
        // block ends, before the checks.
        Exclusive_lock lock(database);
        error = thrown<std::runtime_error>([&] { application->initialize(); });
    }
    ASSERT_TRUE(error) << "started on a locked database";
    EXPECT_EQ(error->what(),
              "The results database \"" + database.string() +
                  "\" cannot be read: database is locked (database error 5). Another program may "
                  "be using it: start Brenvik again when it has finished. The file was left as it is.");
    EXPECT_EQ(application->main_form, nullptr);
    EXPECT_EQ(Brenvik::Testing::Temporary_folder::read(database), content);
}

TEST_F(Startup_test, a_database_link_that_leads_nowhere_stops_the_start_and_stays)
{
    // The demo database is present, so a restore over the dangling link would have been possible;
    // the test checks that none happens.
    ASSERT_TRUE(demo_database_beside_the_program());
    const fs::path link = user_dir() / "Brenvik.db";
    const fs::path target = folder.path() / "unmounted" / "Brenvik.db";
    fs::remove(link);
    fs::create_symlink(target, link);
    EXPECT_THAT([&] { application->initialize(); },
                ThrowsMessage<std::runtime_error>(HasSubstr("The results database \"" + link.string() +
                                                            "\" is a link to \"" + target.string() + "\"")));
    // The link is kept pointing at its target, and the target's folder is not created.
    EXPECT_EQ(fs::read_symlink(link), target);
    EXPECT_FALSE(fs::exists(target.parent_path()));
}

// A dangling options link gives the default settings, English here, for the run, and the link
// stays untouched.
TEST_F(Startup_test, an_options_link_that_leads_nowhere_gives_the_defaults_for_the_run_and_stays)
{
    const fs::path link = user_dir() / "Options.xml";
    const fs::path target = folder.path() / "unmounted" / "Options.xml";
    fs::create_symlink(target, link);

    application->initialize();

    EXPECT_NE(application->main_form, nullptr);
    EXPECT_EQ(application->context->settings->language(), QStringLiteral("English"));
    EXPECT_EQ(fs::read_symlink(link), target);
    EXPECT_FALSE(fs::exists(target.parent_path()));
}

TEST_F(Startup_test, a_nation_file_link_that_leads_nowhere_stops_the_start_naming_where_it_leads_and_stays)
{
    const fs::path link = user_dir() / "Nations.xml";
    const fs::path target = folder.path() / "unmounted" / "Nations.xml";
    fs::remove(link);
    fs::create_symlink(target, link);
    // The message names both the link and its target and says that it leads to no file.
    EXPECT_THAT([&] { application->initialize(); },
                ThrowsMessage<std::runtime_error>(HasSubstr("The nation-code file \"" + link.string() +
                                                            "\" is a link to \"" + target.string() +
                                                            "\", which leads to no file.")));
    EXPECT_EQ(application->main_form, nullptr);
    EXPECT_EQ(fs::read_symlink(link), target);
}

TEST_F(Startup_test, screenshot_does_nothing_outside_the_developer_layout)
{
    application->initialize();
    // Cleared so that an image left on the clipboard earlier cannot fail the null check.
    QApplication::clipboard()->clear();
    application->make_screenshot();
    application->save_screenshot();
    EXPECT_TRUE(QApplication::clipboard()->image().isNull());
    // Neither the clipboard nor the screenshots folder shows any trace outside the developer
    // layout.
    EXPECT_FALSE(fs::exists(application->screenshots_dir()));
}

TEST_F(Startup_test, translation_tables_are_cleared_loaded_and_added_to_through_the_program)
{
    write_options("English", 0);
    application->initialize();
    const fs::path places = user_dir() / "Localization" / "Place_name_en.xml";
    ASSERT_TRUE(fs::is_regular_file(places));

    // Emptied tables make translate fall back to the source text.
    application->clear_translations();
    EXPECT_EQ(application->translate("Place_name", "Oslo"), QStringLiteral("Oslo"));
    application->load_translation(places);
    EXPECT_EQ(application->translate("Place_name", "Oslo"), QStringLiteral("Oslo (en)"));
    // Writes the entry to the table file and puts it in memory at once, overriding the loaded one.
    application->add_translation(places, "Oslo", QStringLiteral("Christiania"));
    EXPECT_EQ(application->translate("Place_name", "Oslo"), QStringLiteral("Christiania"));

    application->on_aboutToQuit();
    // After on_aboutToQuit, clearing throws logic_error, while translate still returns the source
    // text.
    EXPECT_THROW(application->clear_translations(), std::logic_error);
    EXPECT_EQ(application->translate("Place_name", "Oslo"), QStringLiteral("Oslo"));
}

TEST_F(Startup_test, athlete_names_follow_the_setting)
{
    write_options("English", 0);
    // Written before initialize so that start-up loads it with the English tables.
    folder.write("Brenvik/Localization/Athlete_name_en.xml",
                 "<T><Message SourceFamilyName=\"Boe\" SourceGivenName=\"Johannes\" "
                 "TranslationFamilyName=\"BOE\" TranslationGivenName=\"J.\"/></T>");
    application->initialize();
    const std::pair<std::string, std::string> name("Boe", "Johannes");
    // With translate-names at 0 the pair comes back unchanged; turning the setting on changes the
    // next lookup without reloading.
    EXPECT_EQ(application->translate_athlete_name(name), (std::pair<QString, QString>("Boe", "Johannes")));
    application->context->settings->set_translate_athlete_names(true);
    EXPECT_EQ(application->translate_athlete_name(name), (std::pair<QString, QString>("BOE", "J.")));
}

} // namespace
