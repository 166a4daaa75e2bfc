#include "Startup_fixture.h"

#include <Brenvik/Testing/Message_capture.h>

namespace
{

using namespace startup_testing;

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

TEST_F(Startup_test, starts_without_qt_warnings)
{
    write_options("Russian", 1);
    Brenvik::Testing::Message_capture capture; // fails the test on any warning, such as a slot left unwired
    application->initialize();
    application->on_aboutToQuit();
}

TEST_F(Startup_test, current_language_is_loaded_last)
{
    write_options("Russian", 0);
    application->initialize();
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
    folder.write("Brenvik/Nations.xml", "<Nations>");
    EXPECT_ANY_THROW(application->initialize());
    EXPECT_EQ(application->main_form, nullptr);
}

TEST_F(Startup_test, screenshot_does_nothing_outside_the_developer_layout)
{
    application->initialize();
    QApplication::clipboard()->clear();
    application->make_screenshot();
    application->save_screenshot();
    EXPECT_TRUE(QApplication::clipboard()->image().isNull());
    EXPECT_FALSE(fs::exists(application->screenshots_dir()));
}

TEST_F(Startup_test, athlete_names_follow_the_setting)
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
