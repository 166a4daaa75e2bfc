#include "Main_window_fixture.h"

#include "Application/Data_source.h"
#include "View/Base/ItemDelegate.h"
#include "View/Form/ViewRowHighlightHelper.h"
#include "view/form/form_about/Form_about.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QShortcut>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace
{

using Main_window = Main_window_fixture;

QStringList object_names(const QList<QAction*>& actions)
{
    QStringList names;
    for (const QAction* action : actions)
        names.push_back(action->objectName());
    return names;
}

TEST_F(Main_window, a_fresh_window_shows_the_empty_page_with_navigation_disabled)
{
    make_window();
    EXPECT_EQ(shown_page(), empty_page());
    EXPECT_EQ(window->current_page(), nullptr);
    EXPECT_FALSE(window->action_back->isEnabled());
    EXPECT_FALSE(window->action_forward->isEnabled());
    EXPECT_FALSE(window->findChild<QShortcut*>()->isEnabled());
    EXPECT_EQ(object_names(toolbar()->actions()),
              QStringList({"action_athletes", "action_nations", "action_events", "action_races",
                           "action_compare_athletes", "action_overview", "action_update", "action_options",
                           "action_help", "action_about"}));
    EXPECT_TRUE(window->actions().contains(action("action_close_all_windows")));
    EXPECT_TRUE(window->actions().contains(window->action_make_screenshot));
    EXPECT_EQ(window->action_make_screenshot->shortcut(), QKeySequence("Ctrl+Shift+P"));
}

TEST_F(Main_window, opening_a_page_after_going_back_deletes_the_later_pages)
{
    make_window();
    const QPointer<QWidget> first = open_plain_page("first");
    const QPointer<QWidget> second = open_plain_page("second");
    const QPointer<QWidget> third = open_plain_page("third");
    EXPECT_EQ(shown_page(), third);
    window->action_back->trigger();
    window->action_back->trigger();
    EXPECT_EQ(shown_page(), first);
    EXPECT_TRUE(window->action_forward->isEnabled());
    EXPECT_FALSE(window->action_back->isEnabled());

    const QPointer<QWidget> fourth = open_plain_page("fourth");

    EXPECT_TRUE(first);
    EXPECT_FALSE(second);
    EXPECT_FALSE(third);
    EXPECT_EQ(shown_page(), fourth);
    EXPECT_EQ(window->page_count(), 2);
    EXPECT_TRUE(window->action_back->isEnabled());
    EXPECT_FALSE(window->action_forward->isEnabled());
}

TEST_F(Main_window, backspace_goes_back_only_when_back_is_enabled)
{
    make_window();
    window->show();
    QApplication::setActiveWindow(window.get());
    const QPointer<QWidget> first = open_plain_page("first");
    open_plain_page("second");

    QTest::keyClick(window.get(), Qt::Key_Backspace);
    EXPECT_EQ(shown_page(), first);
    EXPECT_FALSE(window->findChild<QShortcut*>()->isEnabled());
    QTest::keyClick(window.get(), Qt::Key_Backspace);
    EXPECT_EQ(shown_page(), first);

    window->action_forward->trigger();
    window->action_forward->trigger();
    EXPECT_EQ(window->current_page()->objectName(), QStringLiteral("second"));
}

TEST_F(Main_window, a_page_that_fails_to_build_leaves_the_history_and_shows_the_error)
{
    make_window();
    const QPointer<QWidget> first = open_plain_page("first");
    const QPointer<QWidget> second = open_plain_page("second");
    window->action_back->trigger();
    QPointer<QWidget> half_built;

    window->open_page(
        [&]() -> std::unique_ptr<QWidget>
        {
            auto page = std::make_unique<QWidget>();
            half_built = page.get();
            throw std::runtime_error("The race is gone.");
        });

    EXPECT_EQ(errors, QStringList("The race is gone."));
    EXPECT_FALSE(half_built);
    EXPECT_TRUE(second);
    EXPECT_EQ(window->page_count(), 2);
    EXPECT_EQ(shown_page(), first);
    EXPECT_TRUE(window->action_forward->isEnabled());
}

TEST_F(Main_window, close_all_windows_deletes_every_page)
{
    make_window();
    action("action_close_all_windows")->trigger();
    EXPECT_EQ(shown_page(), empty_page());

    const QPointer<QWidget> first = open_plain_page("first");
    const QPointer<QWidget> second = open_plain_page("second");
    window->action_back->trigger();
    action("action_close_all_windows")->trigger();

    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    EXPECT_EQ(window->page_count(), 0);
    EXPECT_EQ(shown_page(), empty_page());
    EXPECT_FALSE(window->action_back->isEnabled());
    EXPECT_FALSE(window->action_forward->isEnabled());
}

TEST_F(Main_window, update_runs_its_dialog_and_keeps_the_pages_when_nothing_was_installed)
{
    make_window();
    const QPointer<QWidget> page = open_plain_page("page");
    QString dialog_class;
    {
        Brenvik::Testing::Next_modal_dialog close(
            [&](QWidget* dialog)
            {
                dialog_class = dialog->metaObject()->className();
                QTest::keyClick(dialog, Qt::Key_Escape);
            });
        action("action_update")->trigger();
    }
    EXPECT_EQ(dialog_class, "Form_update");
    EXPECT_EQ(shown_page(), page);
    EXPECT_EQ(window->page_count(), 1);
    // Nothing serves the default update host here; the client logs the refused connection.
    for (const QString& warning : messages.take_warnings())
        EXPECT_TRUE(warning.startsWith("An update request failed")) << warning.toStdString();
}

TEST_F(Main_window, help_names_the_navigation_keys)
{
    make_window();
    QString text;
    const auto answer = answer_message_box(&text);
    action("action_help")->trigger();
    EXPECT_TRUE(text.contains("Alt+Left")) << text.toStdString();
    EXPECT_TRUE(text.contains("Backspace")) << text.toStdString();
}

TEST_F(Main_window, an_error_in_a_dialog_is_shown_and_leaves_the_pages)
{
    make_window();
    const QPointer<QWidget> page = open_plain_page("page");
    program.database.execute("DROP TABLE Master");
    action("action_about")->trigger();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith("Database error 1: no such table: Master")) << errors[0].toStdString();
    EXPECT_EQ(shown_page(), page);
}

TEST_F(Main_window, the_screenshot_shortcut_works_in_the_modal_dialogs)
{
    for (const char* command : {"action_about", "action_options"})
    {
        make_window();
        int screenshots = 0;
        QObject::connect(window->action_make_screenshot, &QAction::triggered, [&] { ++screenshots; });
        Brenvik::Testing::Next_modal_dialog press(
            [](QWidget* dialog)
            {
                QApplication::setActiveWindow(dialog);
                QTest::keyClick(dialog, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
                QTest::keyClick(dialog, Qt::Key_Escape);
            });
        action(command)->trigger();
        EXPECT_EQ(screenshots, 1) << command;
    }
}

// A page whose table highlights the rows of "NOR" on a tap of Alt.
struct Highlight_page
{
    explicit Highlight_page(QWidget* page)
        : model(new QStandardItemModel(3, 1, page)), proxy(new QSortFilterProxyModel(page)),
          view(new QTableView(page)), delegate(new ItemDelegate(page))
    {
        const char* codes[] = {"NOR", "GER", "NOR"};
        for (int row = 0; row < 3; ++row)
            model->setItem(row, 0, new QStandardItem(QString::fromLatin1(codes[row])));
        proxy->setSourceModel(model);
        view->setModel(proxy);
        view->setItemDelegate(delegate);
        (new QVBoxLayout(page))->addWidget(view);
        new ViewRowHighlightHelper(page, view, 0, Qt::DisplayRole, QStringLiteral("NOR"));
    }

    QStandardItemModel* model;
    QSortFilterProxyModel* proxy;
    QTableView* view;
    ItemDelegate* delegate;
};

// A tap of Alt as an X server gives it, to the window, which hands it to the widget that has the
// focus: the press without modifiers (the event reports Alt as its own modifier), the release with Alt.
void tap_alt(QWidget* window)
{
    QTest::simulateEvent(window->windowHandle(), true, Qt::Key_Alt, Qt::NoModifier, QString(), false);
    QTest::simulateEvent(window->windowHandle(), false, Qt::Key_Alt, Qt::AltModifier, QString(), false);
}

TEST_F(Main_window, every_tap_of_alt_reaches_the_page)
{
    make_window();
    std::unique_ptr<Highlight_page> table;
    window->open_page(
        [&]
        {
            auto page = std::make_unique<QWidget>();
            table = std::make_unique<Highlight_page>(page.get());
            return page;
        });
    window->show();
    QApplication::setActiveWindow(window.get());
    table->view->setFocus();

    const std::set<int> highlighted[] = {{0, 2}, {}, {0, 2}, {}};
    for (int tap = 0; tap < 4; ++tap)
    {
        tap_alt(window.get());
        EXPECT_EQ(table->delegate->highlighted_rows, highlighted[tap]) << "tap " << tap + 1;
    }
}

TEST_F(Main_window, every_command_and_the_about_box_have_an_image_of_their_own)
{
    make_window();
    std::vector<std::pair<QString, QImage>> images;
    for (QAction* command : toolbar()->actions())
        images.emplace_back(command->objectName(), command->icon().pixmap(48, 48).toImage());
    Form_about about(window.get(), window.get(), program.context());
    images.emplace_back("the about box",
                        about.findChild<QLabel*>("label_6")->pixmap(Qt::ReturnByValue).toImage());
    for (std::size_t i = 0; i < images.size(); ++i)
    {
        EXPECT_FALSE(images[i].second.isNull()) << images[i].first.toStdString();
        for (std::size_t j = i + 1; j < images.size(); ++j)
            EXPECT_FALSE(images[i].second == images[j].second)
                << images[i].first.toStdString() << " and " << images[j].first.toStdString();
    }
}

TEST_F(Main_window, every_selection_dialog_fits_the_screen_with_forty_seasons)
{
    for (int season = 1975; season <= 2014; ++season)
    {
        Brenvik::Testing::Event_row event;
        event.season = season;
        event.date = boost::gregorian::date(season - 1, 12, 1);
        event.name = "World Cup " + std::to_string(season);
        Brenvik::Testing::Race_row race;
        race.event_id = program.database.add_event(event);
        program.database.add_race(race);
    }
    const QFont font = QApplication::font();
    QFont program_font = font; // as the program sets it
    program_font.setPointSize(8);
    QApplication::setFont(program_font);
    make_window();
    window->show();
    for (const char* command : {"action_athletes", "action_nations", "action_events", "action_races",
                                "action_compare_athletes", "action_overview"})
    {
        QRect frame;
        QRect available;
        QSize size;
        QSize needed;
        Brenvik::Testing::Next_modal_dialog look(
            [&](QWidget* dialog)
            {
                frame = dialog->frameGeometry();
                available = dialog->screen()->availableGeometry();
                size = dialog->size();
                needed = dialog->layout()->minimumSize();
                static_cast<QDialog*>(dialog)->reject();
            });
        action(command)->trigger();
        EXPECT_TRUE(available.contains(frame)) << command << ": " << frame.width() << " x " << frame.height();
        EXPECT_GE(size.width(), needed.width()) << command;
        EXPECT_GE(size.height(), needed.height()) << command;
    }
    QApplication::setFont(font);
}

} // namespace
