#pragma once

#include "view/form/Page_host.h"

#include <QAction>

#include <string>
#include <vector>

// A stand-in for the main window: records which opener was called and owns the three actions.
class Recording_host : public Page_host
{
public:
    void open_athlete_races(const boost::optional<Person>&) override
    {
        calls.push_back("open_athlete_races");
    }
    void open_nation_races(const boost::optional<Nation>&) override { calls.push_back("open_nation_races"); }
    void open_event_races(const boost::optional<Event>&) override { calls.push_back("open_event_races"); }
    void open_compare_athletes(const std::vector<Person>&) override
    {
        calls.push_back("open_compare_athletes");
    }
    void show_athlete_details(const Person&) override { calls.push_back("show_athlete_details"); }
    void open_race_details(const Race&) override { calls.push_back("open_race_details"); }
    void open_race_analysis(const Race&, const Race_details&) override
    {
        calls.push_back("open_race_analysis");
    }

    Recording_host()
    {
        action_back = back.get();
        action_forward = forward.get();
        action_make_screenshot = screenshot.get();
    }

    std::vector<std::string> calls;

private:
    std::unique_ptr<QAction> back = std::make_unique<QAction>("Back");
    std::unique_ptr<QAction> forward = std::make_unique<QAction>("Forward");
    std::unique_ptr<QAction> screenshot = std::make_unique<QAction>("Make Screenshot");
};
