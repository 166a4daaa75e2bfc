#pragma once

#include "view/form/Page_host.h"

#include <QAction>

// A main window for pages built alone: its openers do nothing and its actions are plain.
class Idle_host : public Page_host
{
public:
    Idle_host()
    {
        action_back = &back_;
        action_forward = &forward_;
        action_make_screenshot = &screenshot_;
    }
    void open_athlete_races(const boost::optional<Person>&) override {}
    void open_nation_races(const boost::optional<Nation>&) override {}
    void open_event_races(const boost::optional<Event>&) override {}
    void open_compare_athletes(const std::vector<Person>&) override {}
    void show_athlete_details(const Person&) override {}
    void open_race_details(const Race&) override {}
    void open_race_analysis(const Race&, const Race_details&) override {}

private:
    QAction back_;
    QAction forward_;
    QAction screenshot_;
};
