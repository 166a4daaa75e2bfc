#pragma once

#include <BrenvikLib/Record_types.h>

#include <boost/optional.hpp>

#include <QList>
#include <QObject>

#include <functional>
#include <vector>

class Page_host;
class QAction;
class QWidget;

// What a page's navigation actions lead to, as the page sees it now: its own records or what its
// current selection designates. An absent target disables the actions that need it.
struct Navigation_targets
{
    boost::optional<Person> athlete;         // Select Athlete, Athlete Details
    boost::optional<Nation> nation;          // Select Nation
    boost::optional<Event> event;            // Select Event
    boost::optional<Race> race;              // Race Details
    std::vector<Person> athletes_to_compare; // Select Athletes To Compare; empty: none
    bool exportable = false;                 // Export: the page's table has rows
};

// The navigation actions a page may have, in the order in which a page makes them.
enum class Navigation_action
{
    select_athlete,
    select_nation,
    select_event,
    select_athlete_compare,
    athlete_details,
    race_details,
    export_to_xls
};

// The navigation actions of a result page and where they lead. It makes the actions the page has,
// with the toolbar actions' factories and as Qt children of the page, so that the page's layout
// connects each to the page's slot named after it (on_action_select_athlete_triggered, ...); it
// must therefore be made before the page's layout is set up. The page's update_ui hands it the
// page's targets, from which it sets every action's enabled state and tooltip, and keeps them;
// the page's slots forward to it, and it hands the kept target to the host's opener (Export: runs
// the page's export) under guard_slot, so that an error is shown over the page and goes no
// further. A Qt child of the page; the host is not owned and must outlive the page; without a host
// nothing is opened.
class Page_navigation : public QObject
{
public:
    // actions: those the page has, in any order; export_table: what Export runs, whatever the
    // targets.
    Page_navigation(QWidget* page, Page_host* host, const std::vector<Navigation_action>& actions,
                    std::function<void()> export_table);

    // The action; null when the page has none.
    QAction* action(Navigation_action which) const;
    // The host's Back and Forward, which every page's toolbar shows first; those the host lacks
    // are left out.
    QList<QAction*> host_actions() const;

    // Enables each action exactly when its target exists and gives it the tooltip of the target
    // (Race Details its title alone, Export none of its own: enabled when exportable). The targets
    // are kept for the openers below.
    void set_targets(const Navigation_targets& targets);

    // The host's opener with the kept target; nothing when the target is absent.
    void open_athlete_races();
    void open_nation_races();
    void open_event_races();
    void open_compare_athletes();
    void show_athlete_details();
    void open_race_details();
    void export_table();

private:
    // Runs open with the host under guard_slot, when there is a host.
    void with_host(const std::function<void(Page_host&)>& open);

    QWidget* page_;
    Page_host* host_;
    std::function<void()> export_table_;
    std::vector<QAction*> actions_; // by Navigation_action; null where the page has none
    Navigation_targets targets_;
};
