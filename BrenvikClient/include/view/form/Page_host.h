#pragma once

#include <BrenvikLib/Record_types.h>

#include <boost/optional.hpp>

#include <vector>

class QAction;
struct Race_details;

// What the pages and dialogs see of the main window: its openers and its navigation actions.
// Pages never create pages; their navigation actions hand the target to an opener. The main
// window implements it; the arguments are copied where they must outlive the call.
// No opener lets an exception leave it: an error is shown to the user and the history stays
// as it was.
class Page_host
{
public:
    virtual ~Page_host() = default;

    // The races of an athlete, a nation or an event through its selection dialog; the given
    // record, when there is one, is preselected there.
    virtual void open_athlete_races(const boost::optional<Person>& athlete) = 0;
    virtual void open_nation_races(const boost::optional<Nation>& nation) = 0;
    virtual void open_event_races(const boost::optional<Event>& event) = 0;
    // The comparison of athletes through its selection dialog; an empty list keeps the athletes
    // chosen there before.
    virtual void open_compare_athletes(const std::vector<Person>& athletes) = 0;
    // The modal athlete card; the history does not change.
    virtual void show_athlete_details(const Person& athlete) = 0;
    // The race details page, and the race analysis page of a race whose details are known.
    virtual void open_race_details(const Race& race) = 0;
    virtual void open_race_analysis(const Race& race, const Race_details& details) = 0;

    // Back and Forward, the first two actions of every page's toolbar; owned by the host, set by it
    // at construction.
    QAction* action_back = nullptr;
    QAction* action_forward = nullptr;
    // Make Screenshot; every modal dialog adds it to itself so that its shortcut keeps working
    // while the dialog is open. Owned by the host.
    QAction* action_make_screenshot = nullptr;
};
