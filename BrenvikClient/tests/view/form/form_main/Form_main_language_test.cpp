/*
 * Tests the main window's language handling on Main_window_fixture. Each test writes translation
 * files, sets the language in the settings, then builds the window or calls apply_language. It
 * checks the window title, Qt's own translated texts, what a reload discards, the shared width of
 * toolbar buttons, and the reload that follows accepting the options dialog.
 */
#include "Main_window_fixture.h"

#include "Application/Data_source.h"
#include "Application/Translation_loader.h"

#include <boost/filesystem/operations.hpp>

#include <QComboBox>
#include <QCoreApplication>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>

#include <memory>

namespace
{

using Language = Main_window_fixture;

// Returns the widget the toolbar created for the action.
QWidget* button_of(QToolBar* toolbar, QAction* action)
{
    return toolbar->widgetForAction(action);
}

struct Title_case
{
    const char* language;
    const char* title;
};

TEST_F(Language, the_settings_language_chooses_the_files)
{
    write_translations("Form_main_ru.qm", {{"Form_main", "Brenvik", "Бренвик"}});
    write_translations("Form_main_xx.qm", {{"Form_main", "Brenvik", "Brenvik (xx)"}});
    // An unknown language loads every file; the last in name order wins.
    const Title_case cases[] = {{"Russian", "Бренвик"}, {"English", "Brenvik"}, {"Klingon", "Brenvik (xx)"}};
    for (const Title_case& c : cases)
    {
        program.settings->set_language(c.language);
        make_window();
        EXPECT_EQ(window->windowTitle(), QString::fromUtf8(c.title)) << c.language;
        // The shortcut stays the same whatever translation is loaded.
        EXPECT_EQ(window->action_make_screenshot->shortcut(), QKeySequence("Ctrl+Shift+P"));
    }
}

TEST_F(Language, the_translators_go_with_the_window)
{
    // The translator installed with the window translates while the window lives. Destroying the
    // window takes it away again, so the untranslated text returns.
    write_translations("Form_main_ru.qm", {{"Form_main", "Brenvik", "Бренвик"}});
    program.settings->set_language("Russian");
    make_window();
    EXPECT_EQ(QCoreApplication::translate("Form_main", "Brenvik"), QStringLiteral("Бренвик"));
    window.reset();
    EXPECT_EQ(QCoreApplication::translate("Form_main", "Brenvik"), QStringLiteral("Brenvik"));
}

// The error text of a request to a loopback port on which nothing listens.
QString refused_connection_error()
{
    // Listening and closing again yields a port that was just free, so the request is expected to
    // be refused and not time out. The wait gives up after 10 seconds.
    QTcpServer closed;
    EXPECT_TRUE(closed.listen(QHostAddress::LocalHost));
    const QUrl url(QStringLiteral("http://127.0.0.1:%1/").arg(closed.serverPort()));
    closed.close();
    QNetworkAccessManager network;
    const std::unique_ptr<QNetworkReply> reply(network.get(QNetworkRequest(url)));
    QSignalSpy finished(reply.get(), &QNetworkReply::finished);
    EXPECT_TRUE(finished.wait(10000)) << "no answer from " << url.toString().toStdString();
    EXPECT_EQ(reply->error(), QNetworkReply::ConnectionRefusedError);
    // The text comes from Qt itself, so it follows whichever Qt translation is installed.
    return reply->errorString();
}

TEST_F(Language, qt_own_texts_follow_the_language)
{
    // Skipped when the system lacks Qt's Russian catalogue, since the expected texts come from it.
    if (!boost::filesystem::is_regular_file(qt_translations_folder() / "qtbase_ru.qm"))
        GTEST_SKIP() << "the system has no Russian translations of Qt (Debian's qttranslations5-l10n)";
    make_window(); // in English
    EXPECT_EQ(refused_connection_error().toStdString(), "Connection refused");

    program.settings->set_language("Russian");
    window->apply_language();
    EXPECT_EQ(refused_connection_error().toStdString(), "Отказано в соединении");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Apply").toStdString(), "Применить");

    program.settings->set_language("English");
    window->apply_language();
    EXPECT_EQ(refused_connection_error().toStdString(), "Connection refused");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Apply").toStdString(), "Apply");
}

TEST_F(Language, a_reload_discards_the_pages_and_the_athletes_and_switches_the_texts)
{
    write_translations("Form_main_ru.qm", {{"Form_main", "Options", "Настройки"}});
    program.settings->set_language("Russian");
    make_window();
    // Two pages are opened and the window steps back once, so both history directions have
    // something in them. An extra Person is appended so the test can tell whether the athlete list
    // gets cleared.
    const QPointer<QWidget> first = open_plain_page("first");
    const QPointer<QWidget> second = open_plain_page("second");
    window->action_back->trigger();
    program.data_source->load_athletes();
    all_athletes.push_back(Person());

    program.settings->set_language("English");
    window->apply_language();

    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    EXPECT_EQ(shown_page(), empty_page());
    EXPECT_FALSE(window->action_back->isEnabled());
    EXPECT_FALSE(window->action_forward->isEnabled());
    EXPECT_TRUE(all_athletes.empty());
    EXPECT_EQ(action("action_options")->text(), QStringLiteral("Options"));
}

TEST_F(Language, a_long_text_in_any_language_widens_every_toolbar_button)
{
    // Only the Russian file holds the long text, yet with English chosen every toolbar button
    // already has the same minimum width, wider than the English Options hint. Working out that
    // width must leave the language setting and the options file as they were.
    write_translations("Form_main_ru.qm", {{"Form_main", "Options", "Параметры программы и обновления"}});
    const std::string options_before = program.options_file();
    make_window(); // in English
    const QList<QAction*> actions = toolbar()->actions();
    const int width = button_of(toolbar(), actions.first())->minimumWidth();
    for (QAction* toolbar_action : actions)
        EXPECT_EQ(button_of(toolbar(), toolbar_action)->minimumWidth(), width)
            << toolbar_action->text().toStdString();
    EXPECT_GT(width, button_of(toolbar(), action("action_options"))->sizeHint().width());
    EXPECT_EQ(program.settings->language(), QStringLiteral("English"));
    EXPECT_EQ(program.options_file(), options_before);

    program.settings->set_language("Russian");
    window->apply_language();
    // After the switch, the Russian Options button asks for exactly the width that was reserved
    // beforehand.
    EXPECT_EQ(button_of(toolbar(), action("action_options"))->sizeHint().width(), width);
}

struct Options_case
{
    const char* name;
    const char* language_chosen;
    const char* title_after;
    bool page_kept;
};

TEST_F(Language, accepted_options_reload_only_when_something_changed)
{
    write_translations("Form_main_ru.qm", {{"Form_main", "Brenvik", "Бренвик"}});
    program.database.add_athlete("Given", "Family", program.database.default_nation_id());
    program.settings->set_def_nation("NOR");
    const Options_case cases[] = {{"unchanged", "English", "Brenvik", true},
                                  {"language changed", "Russian", "Бренвик", false}};
    for (const Options_case& c : cases)
    {
        // Each case starts from English with a freshly built window and a plain page, so the
        // page's survival shows whether a reload happened.
        program.settings->set_language("English");
        make_window();
        const QPointer<QWidget> page = open_plain_page("page");
        // Next_modal_dialog runs this lambda on the next modal dialog. It picks the language by
        // its item data and accepts the dialog.
        Brenvik::Testing::Next_modal_dialog choose(
            [&c](QWidget* dialog)
            {
                auto languages = dialog->findChild<QComboBox*>("combobox_language");
                languages->setCurrentIndex(languages->findData(QString::fromUtf8(c.language_chosen)));
                dialog->findChild<QPushButton*>("button_ok")->click();
            });
        action("action_options")->trigger();

        EXPECT_EQ(window->windowTitle(), QString::fromUtf8(c.title_after)) << c.name;
        EXPECT_EQ(bool(page), c.page_kept) << c.name;
        // Either way, the chosen language is written to the options file as Value="<language>".
        EXPECT_NE(program.options_file().find(std::string("Value=\"") + c.language_chosen + "\""),
                  std::string::npos)
            << c.name;
    }
}

} // namespace
