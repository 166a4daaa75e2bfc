/*
 * Makes the navigation actions a page asks for, enables them and sets their tooltips from the
 * page's current targets, and hands each opening to the host. Actions are kept in a vector indexed
 * by Navigation_action, with null entries for actions that were not asked for. set_targets stores
 * the targets that the open methods later read, and each opening runs through guard_slot on the
 * page, and only when a host exists.
 */
#include "View/Form/Page_navigation.h"

#include "View/Base/Toolbar_actions.h"
#include "View/Form/Slot_guard.h"
#include "View/Tooltips/Action_tooltips.h"
#include "view/form/Page_host.h"

#include <QAction>

#include <iterator>
#include <utility>

namespace
{

using Factory = QAction* (*)(QObject*);

// By Navigation_action.
const Factory factories[] = {create_select_athlete_action,  create_select_nation_action,
                             create_select_event_action,    create_select_athlete_compare_action,
                             create_athlete_details_action, create_race_details_action,
                             create_export_to_xls_action};

// The tooltip is a callable, so its text is built only when the action exists.
template <typename Tooltip> void set_state(QAction* action, bool enabled, Tooltip tooltip)
{
    if (!action)
        return;
    action->setEnabled(enabled);
    action->setToolTip(tooltip());
}

} // namespace

Page_navigation::Page_navigation(QWidget* page, Page_host* host,
                                 const std::vector<Navigation_action>& actions,
                                 std::function<void()> export_table)
    : QObject(page), page_(page), host_(host), export_table_(std::move(export_table)),
      actions_(std::size(factories), nullptr)
{
    std::vector<bool> wanted(actions_.size(), false);
    // Each Navigation_action's value must be below the number of factories; naming an action twice
    // makes it once.
    for (const Navigation_action which : actions)
        wanted[static_cast<std::size_t>(which)] = true;
    for (std::size_t i = 0; i < actions_.size(); ++i)
        if (wanted[i])
            actions_[i] = factories[i](page);
}

QAction* Page_navigation::action(Navigation_action which) const
{
    // Null for an action that was not asked for; set_state and the export branch check for that.
    return actions_[static_cast<std::size_t>(which)];
}

QList<QAction*> Page_navigation::host_actions() const
{
    QList<QAction*> result;
    // Only the host's back and forward actions that exist are returned; a null host gives an empty
    // list.
    if (host_)
        for (QAction* action : {host_->action_back, host_->action_forward})
            if (action)
                result << action;
    return result;
}

void Page_navigation::set_targets(const Navigation_targets& targets)
{
    // Stored for the open methods, which read them later.
    targets_ = targets;
    set_state(action(Navigation_action::select_athlete), targets.athlete.has_value(),
              [&] { return select_athlete_tooltip(targets.athlete); });
    set_state(action(Navigation_action::select_nation), targets.nation.has_value(),
              [&] { return select_nation_tooltip(targets.nation); });
    set_state(action(Navigation_action::select_event), targets.event.has_value(),
              [&] { return select_event_tooltip(targets.event); });
    set_state(action(Navigation_action::select_athlete_compare), !targets.athletes_to_compare.empty(),
              [&] { return select_athlete_compare_tooltip(targets.athletes_to_compare); });
    set_state(action(Navigation_action::athlete_details), targets.athlete.has_value(),
              [&] { return athlete_details_tooltip(targets.athlete); });
    set_state(action(Navigation_action::race_details), targets.race.has_value(),
              [] { return race_details_tooltip(); });
    // The export action gets no tooltip from the targets, only its enabled state.
    if (QAction* export_action = action(Navigation_action::export_to_xls))
        export_action->setEnabled(targets.exportable);
}

// Each opener gets a copy of its target: the page may hand new targets while the opener runs.

void Page_navigation::open_athlete_races()
{
    if (const boost::optional<Person> athlete = targets_.athlete)
        with_host([&](Page_host& host) { host.open_athlete_races(athlete); });
}

void Page_navigation::open_nation_races()
{
    if (const boost::optional<Nation> nation = targets_.nation)
        with_host([&](Page_host& host) { host.open_nation_races(nation); });
}

void Page_navigation::open_event_races()
{
    if (const boost::optional<Event> event = targets_.event)
        with_host([&](Page_host& host) { host.open_event_races(event); });
}

void Page_navigation::open_compare_athletes()
{
    const std::vector<Person> athletes = targets_.athletes_to_compare;
    if (!athletes.empty())
        with_host([&](Page_host& host) { host.open_compare_athletes(athletes); });
}

void Page_navigation::show_athlete_details()
{
    if (const boost::optional<Person> athlete = targets_.athlete)
        with_host([&](Page_host& host) { host.show_athlete_details(*athlete); });
}

void Page_navigation::open_race_details()
{
    if (const boost::optional<Race> race = targets_.race)
        with_host([&](Page_host& host) { host.open_race_details(*race); });
}

void Page_navigation::export_table()
{
    guard_slot(page_, export_table_);
}

void Page_navigation::with_host(const std::function<void(Page_host&)>& open)
{
    // Without a host, nothing is opened.
    if (host_)
        guard_slot(page_, [&] { open(*host_); });
}
