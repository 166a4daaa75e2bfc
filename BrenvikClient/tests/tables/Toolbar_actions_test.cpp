/*
 * Tests the toolbar action factories, the toolbar builder and the action tooltips. Action_factory
 * runs one parameterised test over a table of cases, each pairing a factory with the text and
 * object name its action must carry. Single tests cover a loop number outside the table, the
 * Ctrl+E shortcut of the export action through a shown, active window, the separator, and the
 * layout create_toolbar puts into its host. The tooltip tests turn the tooltip HTML into lines
 * with tooltip_lines, each with the weight and colour of its text, and check their order and
 * formatting.
 */
#include "Application/Compiled_images.h"
#include "View/Base/Toolbar_actions.h"
#include "View/Base/Value_formatters.h"
#include "View/Tooltips/Action_tooltips.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolBar>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace
{
// One row of the factory table: name becomes the test name suffix, create builds the action under
// the given parent, and text and object_name are the values the action must have.
struct Action_case
{
    const char* name;
    // A std::function, so that both the plain factories and the lambdas that bind a loop number
    // fit one field.
    std::function<QAction*(QObject*)> create;
    const char* text;
    const char* object_name;
};

class Action_factory : public ::testing::TestWithParam<Action_case>
{
protected:
    // A fresh instance is built before each parameterised case runs and destroyed after it.
    Compiled_images images;
};

// The loop rows show the mapping: -1 gives "All" and 0 gives "Total". Other numbers keep their
// plain digits in the text but take two digits in the object name, so 7 gives "Loop 7" and
// "action_select_loop_07".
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
    // A stack parent, so the action it owns is deleted at the end of each case.
    QObject parent;
    const QAction* action = GetParam().create(&parent);
    EXPECT_EQ(action->parent(), &parent);
    EXPECT_EQ(action->text(), GetParam().text);
    EXPECT_EQ(action->objectName(), GetParam().object_name);
    EXPECT_FALSE(action->icon().isNull());
    EXPECT_FALSE(action->isCheckable());
    // Only the export action may carry a shortcut. For every other row both sides are true; for
    // export both are false.
    EXPECT_EQ(action->shortcut().isEmpty(), action->objectName() != "action_export_to_xls");
}

// Each case's name becomes the test suffix, e.g.
// Actions/Action_factory.sets_text_icon_object_name_and_parent/loop_7. The names must therefore be
// unique and valid identifiers.
INSTANTIATE_TEST_SUITE_P(Actions, Action_factory, ::testing::ValuesIn(action_cases),
                         [](const ::testing::TestParamInfo<Action_case>& info)
                         { return std::string(info.param.name); });

TEST(Loop_action, a_loop_without_an_image_still_gets_its_name)
{
    QObject parent;
    // 13 is not in the table. The icon is left unchecked; text and object name must still follow
    // the pattern.
    const QAction* action = create_loop_action(13, &parent);
    EXPECT_EQ(action->objectName(), "action_select_loop_13");
    EXPECT_EQ(action->text(), "Loop 13");
}

TEST(Export_action, reacts_to_ctrl_e)
{
    QWidget window;
    QAction* action = create_export_to_xls_action(&window);
    window.addAction(action);
    window.show();
    QApplication::setActiveWindow(&window);
    // keyClick reaches the shortcut only in the active window. The ASSERT stops the test before
    // the spy if the window never becomes active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QSignalSpy spy(action, &QAction::triggered);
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
    // The actions are owned by a separate object, so the last check can show that create_toolbar
    // does not reparent them.
    const QList<QAction*> actions = {create_separator_action(&owner), create_chart_action(&owner)};
    create_toolbar(&host, actions);
    auto* layout = qobject_cast<QHBoxLayout*>(host.layout());
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->contentsMargins(), QMargins(0, 0, 0, 0));
    // Exactly one item, the toolbar itself; the separator and the chart action live inside it, not
    // in the layout.
    ASSERT_EQ(layout->count(), 1);
    auto* toolbar = qobject_cast<QToolBar*>(layout->itemAt(0)->widget());
    ASSERT_NE(toolbar, nullptr);
    EXPECT_EQ(toolbar->parent(), &host);
    EXPECT_EQ(toolbar->actions(), actions);
    EXPECT_EQ(toolbar->iconSize(), QSize(32, 32));
    EXPECT_EQ(toolbar->styleSheet(), "QToolBar {border-style: none; }");
    EXPECT_EQ(actions[1]->parent(), &owner);
}

namespace
{
// One visible line of a tooltip, with the weight and foreground colour of the text at its start.
struct Tooltip_line
{
    QString text;
    int weight;
    QColor colour;
};

// A <br> in the HTML becomes QChar::LineSeparator inside one block, so each block is split there.
// For each part, it moves through the fragments to the one that covers the part's start and takes
// that fragment's format, or the block's when none is left.
std::vector<Tooltip_line> tooltip_lines(const QString& html)
{
    QTextDocument document;
    document.setHtml(html);
    std::vector<Tooltip_line> lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
    {
        const QStringList parts = block.text().split(QChar::LineSeparator);
        QTextBlock::iterator fragment = block.begin();
        int position = block.position();
        for (const QString& part : parts)
        {
            // A fragment covers the positions [p, p + length). One that ends at or before the
            // part's start is skipped.
            while (!fragment.atEnd() &&
                   fragment.fragment().position() + fragment.fragment().length() <= position)
                ++fragment;
            const QTextCharFormat format =
                fragment.atEnd() ? block.charFormat() : fragment.fragment().charFormat();
            lines.push_back({part, format.fontWeight(), format.foreground().color()});
            // Adds one for the separator, so "Select Event" starting at 0 puts the next part at
            // 13.
            position += part.size() + 1;
        }
    }
    return lines;
}

// A Person with only its two names set.
Person person(const char* family, const char* given)
{
    Person result;
    result.family_name = family;
    result.given_name = given;
    return result;
}

// The colour expected on every line of the event tooltip after the first.
const QColor title_colour(100, 149, 237);
} // namespace

TEST(Action_tooltip, event_tooltip_has_title_date_name_and_place_with_nation)
{
    Event event;
    event.date = boost::gregorian::date(2014, 1, 10);
    event.name = "World Cup 4";
    event.place.name = "Ruhpolding";
    event.place.nation.code = "GER";
    const std::vector<Tooltip_line> lines = tooltip_lines(select_event_tooltip(event));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].text, "Select Event");
    EXPECT_EQ(lines[0].weight, QFont::Normal);
    // Formatted through format_date, so the test does not fix a date format.
    EXPECT_EQ(lines[1].text, format_date(event.date));
    EXPECT_EQ(lines[2].text, "World Cup 4");
    EXPECT_EQ(lines[3].text, "Ruhpolding (GER)");
    // Starts at 1: the first line has already been checked for normal weight, and the other three
    // must be bold and in title_colour.
    for (std::size_t i = 1; i < lines.size(); ++i)
    {
        EXPECT_EQ(lines[i].weight, QFont::Bold) << i;
        EXPECT_EQ(lines[i].colour, title_colour) << i;
    }
}

TEST(Action_tooltip, titles_alone_without_argument)
{
    // With no argument (boost::none, an empty list, or no parameter at all), each tooltip has only
    // its title line.
    const std::pair<QString, const char*> cases[] = {
        {select_athlete_tooltip(boost::none), "Select Athlete"},
        {select_nation_tooltip(boost::none), "Select Nation"},
        {select_event_tooltip(boost::none), "Select Event"},
        {athlete_details_tooltip(boost::none), "Athlete Details"},
        {select_athlete_compare_tooltip({}), "Select Athletes To Compare"},
        {race_details_tooltip(), "Race Details"},
    };
    for (const auto& tooltip_case : cases)
    {
        const std::vector<Tooltip_line> lines = tooltip_lines(tooltip_case.first);
        ASSERT_EQ(lines.size(), 1u) << tooltip_case.second;
        EXPECT_EQ(lines[0].text, tooltip_case.second);
    }
}

TEST(Action_tooltip, names_athletes_family_name_first_and_nations_by_code)
{
    Nation nation;
    nation.code = "NOR";
    nation.name = "Norway";
    EXPECT_EQ(tooltip_lines(select_nation_tooltip(nation))[1].text, "NOR");
    EXPECT_EQ(tooltip_lines(select_athlete_tooltip(person("Boe", "Johannes")))[1].text, "Boe Johannes");
    EXPECT_EQ(tooltip_lines(athlete_details_tooltip(person("Dahl", "Anna")))[1].text, "Dahl Anna");
    const std::vector<Tooltip_line> lines =
        tooltip_lines(select_athlete_compare_tooltip({person("Boe", "Johannes"), person("<Fak>", "Jakov")}));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1].text, "Boe Johannes");
    EXPECT_EQ(lines[2].text, "<Fak> Jakov");
}
