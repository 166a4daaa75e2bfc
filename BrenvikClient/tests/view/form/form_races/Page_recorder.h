#pragma once

#include "Recording_host.h"

#include <QString>

// A recording host that also notes what each opener received: the athlete's family name, the
// nation's code, the event's name, or the race's event name and competition id.
class Page_recorder : public Recording_host
{
public:
    void open_athlete_races(const boost::optional<Person>& athlete) override
    {
        targets.push_back("athletes " + (athlete ? athlete->family_name : std::string("-")));
    }
    void open_nation_races(const boost::optional<Nation>& nation) override
    {
        targets.push_back("nations " + (nation ? nation->code.toStdString() : std::string("-")));
    }
    void open_event_races(const boost::optional<Event>& event) override
    {
        targets.push_back("events " + (event ? event->name : std::string("-")));
    }
    void show_athlete_details(const Person& athlete) override
    {
        targets.push_back("card " + athlete.family_name);
    }
    void open_race_details(const Race& race) override
    {
        targets.push_back("race " + race.event.name + " " + std::to_string(race.competition.id));
    }

    std::vector<std::string> targets;
};
