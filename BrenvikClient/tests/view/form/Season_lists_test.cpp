/*
 * Tests that the season list in four selection dialogs keeps the season reached by the keyboard,
 * or checked by the program, fully visible once its scroll area is narrowed. The Forty_seasons
 * fixture fills the program context with seasons 2014 down to 1975, and each test stores its
 * dialog and that dialog's season button group in `list`. show_narrow must then run before any
 * check: it shrinks the scroll area, shows the dialog and activates it so that clicks and key
 * presses reach it. The parameterised test starts on 2002 and moves right toward 1984, while the
 * two single tests set the checked season from code.
 */
#include "Program_context.h"

#include "View/Form/Form_main/Athletes_model.h"
#include "view/form/form_select_athlete_compare/Form_select_athlete_compare.h"
#include "view/form/form_select_event/Form_select_event.h"
#include "view/form/form_select_overview/Form_select_overview.h"
#include "view/form/form_select_races/Form_select_races.h"
#include "view/form/form_widget_race_filter/Form_widget_race_filter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QDialog>
#include <QScrollArea>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <vector>

namespace
{

constexpr int latest_season = 2014;
constexpr int season_count = 40; // 1975 to 2014

// A selection dialog over forty seasons and the season list in it.
struct Season_list
{
    std::unique_ptr<QDialog> dialog;
    // Not owned: it points into the dialog held beside it, so it is valid only while `dialog`
    // lives.
    QButtonGroup* seasons = nullptr;
};

struct Season_list_case
{
    const char* name;
    std::function<Season_list(Service_provider*)> open;
    // Each dialog has its own count; the test checks only where focus ends after these presses,
    // not the buttons passed on the way.
    int presses_of_right; // from 2001/2002 to 1983/1984
    // When false, the test checks focus and visibility only, not which button is checked.
    bool checks;          // radio buttons: the keyboard checks the season it reaches
};

// gtest finds this overload for the parameter type and prints the case name in failure messages
// instead of the struct's raw bytes.
void PrintTo(const Season_list_case& item, std::ostream* stream)
{
    *stream << item.name;
}

// In this dialog and the overview one, the season list is the dialog's own season_group; in the
// race and comparison dialogs it comes from their embedded race_filter.
Season_list event_selection(Service_provider* context)
{
    auto dialog = std::make_unique<Form_select_event>(nullptr, nullptr, context);
    QButtonGroup* seasons = dialog->season_group;
    return {std::move(dialog), seasons};
}

Season_list overview_selection(Service_provider* context)
{
    auto dialog = std::make_unique<Form_select_overview>(nullptr, nullptr, context);
    QButtonGroup* seasons = dialog->season_group;
    return {std::move(dialog), seasons};
}

Season_list race_filter(Service_provider* context)
{
    auto dialog = std::make_unique<Form_select_races>(nullptr, nullptr, context);
    QButtonGroup* seasons = dialog->race_filter->seasons;
    return {std::move(dialog), seasons};
}

Season_list comparison_selection(Service_provider* context)
{
    // The comparison dialog is built over a model from build_athletes_model, which the fixture
    // destructor later releases with destroy_athletes_model.
    auto dialog = std::make_unique<Form_select_athlete_compare>(nullptr, nullptr, context, &all_athletes,
                                                                build_athletes_model(nullptr, context));
    QButtonGroup* seasons = dialog->race_filter->seasons;
    return {std::move(dialog), seasons};
}

QScrollArea* scroll_area_of(QWidget* widget)
{
    // Walks up the parent chain until it meets a QScrollArea; it returns null when the widget has
    // no scroll area above it.
    while (widget && !qobject_cast<QScrollArea*>(widget))
        widget = widget->parentWidget();
    return qobject_cast<QScrollArea*>(widget);
}

// Whether the whole button lies in its scroll area's viewport.
bool in_view(QAbstractButton* button)
{
    // The button must sit inside a scroll area, because the result of scroll_area_of is used
    // without a check.
    const QWidget* viewport = scroll_area_of(button)->viewport();
    // The button's top-left corner is mapped into viewport coordinates, and the button's whole
    // rectangle must fit in the viewport, so a partly visible button counts as out of view.
    return viewport->rect().contains(QRect(button->mapTo(viewport, QPoint(0, 0)), button->size()));
}

// Forty seasons, each with an event (which has no race).
class Forty_seasons
{
protected:
    Forty_seasons()
    {
        // Adds 2014, 2013 and so on down to 1975; the loop stops once season reaches 2014 - 40 =
        // 1974.
        for (int season = latest_season; season > latest_season - season_count; --season)
            environment.add_seasons({season});
    }

    ~Forty_seasons()
    {
        // The dialog is deleted before destroy_athletes_model runs, so the comparison dialog goes
        // before the model it was built over.
        list.dialog.reset();
        destroy_athletes_model();
    }

    // Shows the dialog with its season list narrowed to two columns.
    void show_narrow()
    {
        // The latest season is used to find the area because every list holds it.
        QScrollArea* area = scroll_area_of(list.seasons->button(latest_season));
        ASSERT_NE(area, nullptr);
        // Capping the width at the area's minimum size hint forces the narrow layout, in which
        // 1984 starts out of view.
        area->setMaximumWidth(area->minimumSizeHint().width());
        list.dialog->show();
        QApplication::setActiveWindow(list.dialog.get());
        // A fatal assertion here ends only show_narrow, not the test that called it; without an
        // active window, clicks and key presses would not reach the buttons.
        ASSERT_TRUE(QTest::qWaitForWindowActive(list.dialog.get()));
    }

    Program_context environment;
    Season_list list;
};

class Season_list_test : public ::testing::TestWithParam<Season_list_case>, public Forty_seasons
{
protected:
    // Runs after the Forty_seasons constructor, so the seasons already exist when the dialog loads
    // them.
    void SetUp() override { list = GetParam().open(environment.context()); }
};

TEST_P(Season_list_test, the_season_that_the_keyboard_reaches_scrolls_into_view)
{
    show_narrow();
    QAbstractButton* start = list.seasons->button(2002);
    QAbstractButton* reached = list.seasons->button(1984);
    // The start button is scrolled into view first, so that the mouse click lands on it.
    scroll_area_of(start)->ensureWidgetVisible(start);
    QTest::mouseClick(start, Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), start);
    // This precondition makes the test meaningful: 1984 must be hidden before the key presses, so
    // its later visibility proves that the area scrolled.
    ASSERT_FALSE(in_view(reached));

    for (int press = 0; press < GetParam().presses_of_right; ++press)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);

    EXPECT_EQ(QApplication::focusWidget(), reached);
    EXPECT_TRUE(in_view(reached));
    if (GetParam().checks)
    {
        EXPECT_EQ(list.seasons->checkedId(), 1984);
    }
}

const Season_list_case season_lists[] = {
    {"event_selection", event_selection, 6, true},
    {"overview_selection", overview_selection, 3, true},
    {"race_filter", race_filter, 3, false},
    {"comparison_selection", comparison_selection, 3, false},
};

// The lambda names each instance after its case name instead of its index.
INSTANTIATE_TEST_SUITE_P(Season_lists, Season_list_test, ::testing::ValuesIn(season_lists),
                         [](const ::testing::TestParamInfo<Season_list_case>& info)
                         { return std::string(info.param.name); });

class Event_selection_test : public ::testing::Test, public Forty_seasons
{
};

TEST_F(Event_selection_test, an_older_event_chosen_before_the_dialog_opens_shows_its_season)
{
    auto* dialog = new Form_select_event(nullptr, nullptr, environment.context());
    // The dialog is built here instead of in SetUp because the event has to be selected before
    // show_narrow shows it.
    list = {std::unique_ptr<QDialog>(dialog), dialog->season_group};
    // Each season has an event, so exactly the 1984 season is expected to offer one.
    const auto event = std::find_if(dialog->events.begin(), dialog->events.end(),
                                    [](const Event& item) { return item.season == 1984; });
    ASSERT_NE(event, dialog->events.end());
    dialog->select_event(*event);

    show_narrow();

    EXPECT_EQ(list.seasons->checkedId(), 1984);
    EXPECT_TRUE(in_view(list.seasons->button(1984)));
}

class Race_filter_test : public ::testing::Test, public Forty_seasons
{
};

// The seasons that the program checks, one step after another, and the season in view after each.
struct Checked_seasons
{
    std::vector<int> checked;
    int in_view;
};

TEST_F(Race_filter_test, a_season_that_the_program_checks_scrolls_into_view_unless_one_is_in_view)
{
    const Checked_seasons steps[] = {
        {{1984}, 1984},
        {{2003}, 2003},
        {{1976}, 1976},
        // 1977 is in view beside 1976: the area stays, though 2012 comes first in the list.
        {{2012, 1977}, 1977},
    };
    // The steps run in order on one dialog, so each step starts from the scroll position that the
    // step before it left.
    auto* dialog = new Form_select_races(nullptr, nullptr, environment.context());
    list = {std::unique_ptr<QDialog>(dialog), dialog->race_filter->seasons};
    show_narrow();
    dialog->race_filter->ui.combobox_presets->setFocus(); // as when a preset is chosen

    for (const Checked_seasons& step : steps)
    {
        Race_filter filter;
        // The current filter is read first so that only its seasons change and every other field
        // is written back unchanged.
        dialog->race_filter->get_filter(filter);
        filter.seasons = step.checked;
        dialog->race_filter->set_filter(filter);
        // Lets queued events run once before visibility is checked.
        QTest::qWait(0);

        EXPECT_TRUE(in_view(list.seasons->button(step.in_view))) << step.in_view;
    }
}

} // namespace
