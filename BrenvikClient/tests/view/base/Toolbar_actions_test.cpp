/*
 * Checks the toolbar action factories and the toolbar builder against real Qt objects. A
 * parameterised fixture runs one table of factory cases through a single test of text, object
 * name, parent, icon, checkability and shortcut. Separate tests cover a loop number with no image,
 * the export shortcut under a real key press, the separator factory and the layout that
 * create_toolbar installs in its host. The keyboard test shows a window and waits until it is
 * active before it sends the key.
 */
#include "Application/Compiled_images.h"
#include "View/Base/Toolbar_actions.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace
{
// One row of the factory table: name becomes the generated test's suffix, create builds the action
// under the given parent, and text and object_name are the expected values.
struct Action_case
{
    const char* name;
    std::function<QAction*(QObject*)> create;
    const char* text;
    const char* object_name;
};

class Action_factory : public ::testing::TestWithParam<Action_case>
{
protected:
    // Built for every parameterised test, so each factory call happens while a Compiled_images
    // object exists.
    Compiled_images images;
};

// Loop actions take a number: -1 and 0 give "All" and "Total", other numbers give "Loop N". The
// object name pads the number to two digits, so 7 becomes action_select_loop_07.
const Action_case action_cases[] = {
    {"select_athlete", create_select_athlete_action, "Select Athlete", "action_select_athlete"},
    {"select_nation", create_select_nation_action, "Select Nation", "action_select_nation"},
    {"select_event", create_select_event_action, "Select Event", "action_select_event"},
    {"select_athlete_compare", create_select_athlete_compare_action, "Select Athletes To Compare",
     "action_select_athlete_compare"},
    {"athlete_details", create_athlete_details_action, "Athlete Details", "action_athlete_details"},
    {"race_details", create_race_details_action, "Race Details", "action_race_details"},
    {"race_analysis", create_race_analysis_action, "Race Analysis", "action_race_analysis"},
    {"chart", create_chart_action, "Chart", "action_chart"},
    {"export_to_xls", create_export_to_xls_action, "Export To Microsoft Excel", "action_export_to_xls"},
    {"loop_all", [](QObject* parent) { return create_loop_action(-1, parent); }, "All",
     "action_select_loop_all"},
    {"loop_total", [](QObject* parent) { return create_loop_action(0, parent); }, "Total",
     "action_select_loop_total"},
    {"loop_7", [](QObject* parent) { return create_loop_action(7, parent); }, "Loop 7",
     "action_select_loop_07"},
    {"loop_12", [](QObject* parent) { return create_loop_action(12, parent); }, "Loop 12",
     "action_select_loop_12"},
};
} // namespace

TEST_P(Action_factory, sets_text_icon_object_name_and_parent)
{
    QObject parent;
    // The parent owns the action, so the action is deleted with parent at the end of the test.
    const QAction* action = GetParam().create(&parent);
    EXPECT_EQ(action->parent(), &parent);
    EXPECT_EQ(action->text(), GetParam().text);
    EXPECT_EQ(action->objectName(), GetParam().object_name);
    // Every case in the table expects an icon; compare loop 13 below, which has none.
    EXPECT_FALSE(action->icon().isNull());
    EXPECT_FALSE(action->isCheckable());
    // Only the export action has a shortcut: for it isEmpty() must be false, and for every other
    // action it must be true.
    EXPECT_EQ(action->shortcut().isEmpty(), action->objectName() != "action_export_to_xls");
}

// The name generator turns each case's name into the test name, for example
// Actions/Action_factory.sets_text_icon_object_name_and_parent/loop_7.
INSTANTIATE_TEST_SUITE_P(Actions, Action_factory, ::testing::ValuesIn(action_cases),
                         [](const ::testing::TestParamInfo<Action_case>& info)
                         { return std::string(info.param.name); });

TEST(Loop_action, a_loop_without_an_image_still_gets_its_name_and_no_icon)
{
    const Compiled_images images;
    QObject parent;
    // 13 is a loop number outside the table; the factory still names the action by its number even
    // without a matching image.
    const QAction* action = create_loop_action(13, &parent);
    EXPECT_EQ(action->objectName(), "action_select_loop_13");
    EXPECT_EQ(action->text(), "Loop 13");
    EXPECT_TRUE(action->icon().isNull());
}

TEST(Export_action, reacts_to_ctrl_e)
{
    QWidget window;
    QAction* action = create_export_to_xls_action(&window);
    window.addAction(action);
    window.show();
    // The shortcut only reaches the action once the window is active, so the test waits for
    // activation and stops early if it never comes.
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QSignalSpy spy(action, &QAction::triggered);
    // One Ctrl+E click must trigger the action exactly once.
    QTest::keyClick(&window, Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(action->shortcut(), QKeySequence(Qt::CTRL + Qt::Key_E));
}

TEST(Separator_action, is_a_separator_owned_by_its_parent)
{
    QObject parent;
    const QAction* action = create_separator_action(&parent);
    EXPECT_TRUE(action->isSeparator());
    EXPECT_EQ(action->parent(), &parent);
}

TEST(Toolbar, holds_the_actions_in_a_margin_free_layout_of_the_host)
{
    QWidget host;
    QObject owner;
    // The actions belong to owner, not host; the last check shows that adding them to the toolbar
    // leaves that ownership unchanged.
    const QList<QAction*> actions = {create_separator_action(&owner), create_chart_action(&owner)};
    create_toolbar(&host, actions);
    auto* layout = qobject_cast<QHBoxLayout*>(host.layout());
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->contentsMargins(), QMargins(0, 0, 0, 0));
    // The layout holds the toolbar as its only item.
    ASSERT_EQ(layout->count(), 1);
    auto* toolbar = qobject_cast<QToolBar*>(layout->itemAt(0)->widget());
    ASSERT_NE(toolbar, nullptr);
    EXPECT_EQ(toolbar->parent(), &host);
    EXPECT_EQ(toolbar->actions(), actions);
    EXPECT_EQ(toolbar->iconSize(), QSize(32, 32));
    EXPECT_EQ(toolbar->styleSheet(), "QToolBar {border-style: none; }");
    EXPECT_EQ(actions[1]->parent(), &owner);
}
