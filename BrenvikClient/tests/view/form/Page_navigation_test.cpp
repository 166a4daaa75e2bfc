/*
 * Checks Page_navigation, which makes a page's navigation actions, enables and labels them from
 * the targets the page hands it, and passes those targets to a host when an opener runs. A
 * recording host notes each target as a short string; it can throw after noting it, and it can
 * first run a hook so that a test can change the targets mid-open. The parameterised cases cover
 * what each page situation enables and opens. The other tests cover which actions exist and in
 * what order, errors thrown by openers or by the export function, a missing host, and targets
 * replaced during an opener.
 */
#include "Recording_host.h"

#include "Slot_errors.h"
#include "View/Form/Page_navigation.h"
#include "View/Tooltips/Action_tooltips.h"

#include <QAction>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

// The seven actions in the order used by each case's enabled array; export_to_xls has no opener
// among the six below.
const std::vector<Navigation_action> all_actions = {
    Navigation_action::select_athlete,  Navigation_action::select_nation,
    Navigation_action::select_event,    Navigation_action::select_athlete_compare,
    Navigation_action::athlete_details, Navigation_action::race_details,
    Navigation_action::export_to_xls};

// A host that notes what each opener received (the athlete's family name, the nation's code, the
// event's name, the race's id), and throws once it has noted it when throwing is set.
class Target_host : public Recording_host
{
public:
    void open_athlete_races(const boost::optional<Person>& athlete) override
    {
        // A note is the opener's word and the target's key, with "-" for none; no case expects
        // "-", because openers never pass an absent target on.
        note("athletes " + (athlete ? athlete->family_name : "-"));
    }
    void open_nation_races(const boost::optional<Nation>& nation) override
    {
        note("nations " + (nation ? nation->code.toStdString() : "-"));
    }
    void open_event_races(const boost::optional<Event>& event) override
    {
        note("events " + (event ? event->name : "-"));
    }
    void open_compare_athletes(const std::vector<Person>& athletes) override
    {
        std::string names = "compare";
        for (const Person& athlete : athletes)
            names += " " + athlete.family_name;
        note(names);
    }
    void show_athlete_details(const Person& athlete) override { note("card " + athlete.family_name); }
    void open_race_details(const Race& race) override { note("race " + std::to_string(race.id)); }

    // Notes in call order, compared whole with a case's opened list.
    std::vector<std::string> targets;
    bool throwing = false;
    // Runs before the note is taken, so it acts while the opener is still inside the host.
    std::function<void()> while_opening;

private:
    void note(const std::string& target)
    {
        if (while_opening)
            while_opening();
        targets.push_back(target);
        // The throw comes after the push, so a failed target is noted too.
        if (throwing)
            throw std::runtime_error(target + " failed");
    }
};

Person athlete(const std::string& family_name)
{
    // The given name and the nation are fixed; only the family name appears in notes.
    Person person;
    person.family_name = family_name;
    person.given_name = "Kari";
    person.nation.code = "NOR";
    return person;
}

Nation nation(const char* code)
{
    Nation result;
    result.code = code;
    return result;
}

Event event(const std::string& name)
{
    Event result;
    result.name = name;
    return result;
}

Race race(int id)
{
    Race result;
    result.id = id;
    return result;
}

// The six openers in the order of the actions.
const std::function<void(Page_navigation&)> openers[] = {[](Page_navigation& n) { n.open_athlete_races(); },
                                                         [](Page_navigation& n) { n.open_nation_races(); },
                                                         [](Page_navigation& n) { n.open_event_races(); },
                                                         [](Page_navigation& n) { n.open_compare_athletes(); },
                                                         [](Page_navigation& n) { n.show_athlete_details(); },
                                                         [](Page_navigation& n) { n.open_race_details(); }};

struct Navigation_case
{
    const char* name;
    Navigation_targets targets;
    // Select Athlete, Select Nation, Select Event, Select Athletes To Compare, Athlete Details,
    // Race Details, Export.
    std::array<bool, 7> enabled;
    // What every opener received when all six ran, whatever their actions' state.
    std::vector<std::string> opened;
};

Navigation_targets targets(boost::optional<Person> athlete, boost::optional<Nation> nation,
                           boost::optional<Event> event, boost::optional<Race> race,
                           std::vector<Person> compared, bool exportable)
{
    // Builds the targets field by field, so a case reads as one call: athlete, nation, event,
    // race, athletes to compare, exportable.
    Navigation_targets result;
    result.athlete = athlete;
    result.nation = nation;
    result.event = event;
    result.race = race;
    result.athletes_to_compare = compared;
    result.exportable = exportable;
    return result;
}

// The pages' situations: the race list of an athlete with nothing selected, a race results page
// with two athletes selected, a comparison's race cell, a nations table's current cell, an
// overview's race cell of a selected athlete, an empty table.
const Navigation_case cases[] = {
    {"athlete_page_without_a_selection",
     targets(athlete("Berg"), nation("NOR"), boost::none, boost::none, {}, true),
     {true, true, false, false, true, false, true},
     {"athletes Berg", "nations NOR", "card Berg"}},
    {"two_athletes_of_a_race_selected",
     targets(boost::none, nation("NOR"), event("Oslo"), boost::none, {athlete("Berg"), athlete("Dahl")},
             true),
     {false, true, true, true, false, false, true},
     {"nations NOR", "events Oslo", "compare Berg Dahl"}},
    {"a_race_cell_of_an_athlete",
     targets(athlete("Berg"), nation("NOR"), event("Oslo"), race(7), {}, true),
     {true, true, true, false, true, true, true},
     {"athletes Berg", "nations NOR", "events Oslo", "card Berg", "race 7"}},
    {"a_nation_row",
     targets(boost::none, nation("GER"), boost::none, boost::none, {}, true),
     {false, true, false, false, false, false, true},
     {"nations GER"}},
    {"everything",
     targets(athlete("Berg"), nation("NOR"), event("Oslo"), race(7), {athlete("Berg")}, true),
     {true, true, true, true, true, true, true},
     {"athletes Berg", "nations NOR", "events Oslo", "compare Berg", "card Berg", "race 7"}},
    {"an_empty_table", Navigation_targets(), {false, false, false, false, false, false, false}, {}},
};

// Each case gets a fresh page and host, so notes never carry over between cases.
class Page_navigation_rules : public ::testing::TestWithParam<Navigation_case>
{
protected:
    QWidget page;
    Target_host host;
};

// Each action is enabled exactly when its target exists and names it in its tooltip (the title
// alone without one); the openers hand on the targets they were given, and nothing for an absent
// one.
TEST_P(Page_navigation_rules, enable_and_name_each_target_and_open_only_what_exists)
{
    const Navigation_case& c = GetParam();
    // The export function is empty, as these cases only check its action's state.
    Page_navigation navigation(&page, &host, all_actions, [] {});
    navigation.set_targets(c.targets);

    // enabled[i] lines up with all_actions[i].
    for (std::size_t i = 0; i < all_actions.size(); ++i)
    {
        const QAction* action = navigation.action(all_actions[i]);
        EXPECT_EQ(action->isEnabled(), c.enabled[i]) << action->objectName().toStdString();
    }
    const auto tooltip = [&](Navigation_action which) { return navigation.action(which)->toolTip(); };
    // The tooltips are compared with the tooltip helpers given the same targets, so the wording
    // rules live in those helpers; the race details tooltip takes no target.
    EXPECT_EQ(tooltip(Navigation_action::select_athlete), select_athlete_tooltip(c.targets.athlete));
    EXPECT_EQ(tooltip(Navigation_action::athlete_details), athlete_details_tooltip(c.targets.athlete));
    EXPECT_EQ(tooltip(Navigation_action::select_nation), select_nation_tooltip(c.targets.nation));
    EXPECT_EQ(tooltip(Navigation_action::select_event), select_event_tooltip(c.targets.event));
    EXPECT_EQ(tooltip(Navigation_action::select_athlete_compare),
              select_athlete_compare_tooltip(c.targets.athletes_to_compare));
    EXPECT_EQ(tooltip(Navigation_action::race_details), race_details_tooltip());

    // All six openers run even where their actions are disabled. opened thus shows that an opener
    // with an absent target, or with an empty comparison list, does not call the host at all.
    for (const auto& open : openers)
        open(navigation);
    EXPECT_EQ(host.targets, c.opened);
}

INSTANTIATE_TEST_SUITE_P(Cases, Page_navigation_rules, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<Navigation_case>& info)
                         { return std::string(info.param.name); });

class Page_navigation_test : public ::testing::Test
{
protected:
    QWidget page;
    Target_host host;
    // Records each error shown: its text and the widget it was shown over.
    Slot_errors errors;
};

TEST_F(Page_navigation_test, makes_only_the_pages_actions_as_its_children_in_their_order)
{
    // The actions are passed out of their usual order.
    Page_navigation navigation(&page, &host,
                               {Navigation_action::export_to_xls, Navigation_action::select_athlete,
                                Navigation_action::race_details},
                               [] {});

    QStringList names;
    for (const QAction* action : page.findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly))
        names << action->objectName();
    // The children come in all_actions order, not in the order passed, and each is named "action_"
    // plus its action.
    EXPECT_EQ(names, QStringList({"action_select_athlete", "action_race_details", "action_export_to_xls"}));
    // Actions the page did not ask for do not exist, so action() gives nullptr for them.
    EXPECT_EQ(navigation.action(Navigation_action::select_nation), nullptr);
    EXPECT_EQ(navigation.action(Navigation_action::select_athlete_compare), nullptr);
    // host_actions hands back the host's back and forward actions for the page's toolbar.
    EXPECT_EQ(navigation.host_actions(), QList<QAction*>({host.action_back, host.action_forward}));

    // Targets for actions the page lacks are kept, not shown.
    navigation.set_targets(targets(athlete("Berg"), nation("NOR"), boost::none, race(3), {}, false));
    EXPECT_TRUE(navigation.action(Navigation_action::select_athlete)->isEnabled());
    // Export goes by exportable alone, false here.
    EXPECT_FALSE(navigation.action(Navigation_action::export_to_xls)->isEnabled());
}

TEST_F(Page_navigation_test, an_opener_that_throws_is_shown_over_the_page_and_goes_no_further)
{
    // From now on every opener throws after noting its target.
    host.throwing = true;
    int exports = 0;
    Page_navigation navigation(&page, &host, all_actions,
                               [&]
                               {
                                   ++exports;
                                   throw std::runtime_error("The workbook cannot be written.");
                               });
    navigation.set_targets(
        targets(athlete("Berg"), nation("NOR"), event("Oslo"), race(7), {athlete("Berg")}, true));

    for (const auto& open : openers)
        EXPECT_NO_THROW(open(navigation));
    EXPECT_NO_THROW(navigation.export_table());

    // Each error's text is shown once, in call order, with the export's last.
    EXPECT_EQ(errors.shown, QStringList({"athletes Berg failed", "nations NOR failed", "events Oslo failed",
                                         "compare Berg failed", "card Berg failed", "race 7 failed",
                                         "The workbook cannot be written."}));
    EXPECT_EQ(errors.shown_over, std::vector<QWidget*>(7, &page));
    // The export function ran exactly once, and its throw ended it.
    EXPECT_EQ(exports, 1);
}

TEST_F(Page_navigation_test, without_a_host_nothing_opens_and_the_toolbar_has_no_history_actions)
{
    // With a null host the openers return without effect and show no error.
    Page_navigation navigation(&page, nullptr, all_actions, [] {});
    navigation.set_targets(
        targets(athlete("Berg"), nation("NOR"), event("Oslo"), race(7), {athlete("Berg")}, true));

    for (const auto& open : openers)
        open(navigation);
    EXPECT_TRUE(navigation.host_actions().isEmpty());
    EXPECT_TRUE(errors.shown.isEmpty());
}

// An opener runs while the page may hand new targets (a page hidden under the next one changes its
// selection): it keeps what it was given.
TEST_F(Page_navigation_test, an_opener_keeps_its_target_while_the_page_hands_new_ones)
{
    Page_navigation navigation(&page, &host, all_actions, [] {});
    navigation.set_targets(
        targets(athlete("Berg"), nation("NOR"), event("Oslo"), race(7), {athlete("Berg")}, true));
    // The hook empties the targets while the athlete opener is inside the host.
    host.while_opening = [&] { navigation.set_targets(Navigation_targets()); };

    navigation.open_athlete_races();
    // The opener still hands on Berg, the target it held when it started.
    EXPECT_EQ(host.targets, std::vector<std::string>({"athletes Berg"}));
    // The emptied targets do reach the actions once the opener returns.
    EXPECT_FALSE(navigation.action(Navigation_action::select_athlete)->isEnabled());
}

} // namespace
