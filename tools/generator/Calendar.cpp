#include "Calendar.h"

#include "Reference_data.h"

#include <BrenvikLib/Ids.h>

#include <algorithm>
#include <cstdio>

namespace Brenvik
{
namespace Generator
{

using namespace BrenvikLib;

namespace
{

using boost::gregorian::date;
using boost::gregorian::days;

bool exists_in(int competition_id, int season, int level_id)
{
    const bool olympic = level_id == Level_id::olympic_games;
    switch (competition_id)
    {
    case Competition_id::pursuit:
        return season >= (olympic ? 2002 : 1997);
    case Competition_id::mass_start:
        return level_id <= Level_id::world_cup && season >= (olympic ? 2006 : 1999);
    case Competition_id::mixed_relay:
        if (olympic)
            return season >= 2014;
        if (level_id == Level_id::european_cup)
            return season >= 2013;
        return season >= (level_id == Level_id::european_championship ? 2010 : 2005);
    default:
        return true;
    }
}

std::vector<int> available(const std::vector<int>& program, int season, int level_id)
{
    std::vector<int> result;
    for (int competition_id : program)
        if (exists_in(competition_id, season, level_id))
            result.push_back(competition_id);
    // A pursuit needs a sprint before it.
    const auto sprint = std::find(result.begin(), result.end(), Competition_id::sprint);
    const auto pursuit = std::find(result.begin(), result.end(), Competition_id::pursuit);
    if (pursuit != result.end() && (sprint == result.end() || sprint > pursuit))
        result.erase(pursuit);
    if (result.empty())
        result.push_back(Competition_id::sprint);
    return result;
}

std::string event_ibu_id(int season, const char* kind, int number)
{
    char text[32];
    std::snprintf(text, sizeof text, "BT%02d%02d%s%02d", (season - 1) % 100, season % 100, kind, number);
    return text;
}

// Adds the races of one age class: each competition on its own day, women then men
// (or men then women on odd days); a mixed relay runs once, for the mixed gender.
void add_races(Event_plan* event, const std::vector<int>& program, int age_class_id, int day_step,
               int hour_shift)
{
    for (std::size_t i = 0; i < program.size(); ++i)
    {
        const int competition_id = program[i];
        const date day = event->date + days(static_cast<int>(i) * day_step);
        auto add = [&](int gender_id, int hour, int minute)
        {
            Race_plan race;
            race.competition_id = competition_id;
            race.gender_id = gender_id;
            race.age_class_id = age_class_id;
            race.distance_id = distance_id(competition_id, gender_id, age_class_id);
            race.date_time = boost::posix_time::ptime(day, boost::posix_time::hours(hour + hour_shift) +
                                                               boost::posix_time::minutes(minute));
            event->races.push_back(race);
        };
        if (competition_id == Competition_id::mixed_relay)
        {
            add(Gender_id::mixed, 14, 30);
        }
        else if (i % 2 == 0)
        {
            add(Gender_id::women, 11, 30);
            add(Gender_id::men, 14, 15);
        }
        else
        {
            add(Gender_id::men, 11, 15);
            add(Gender_id::women, 14, 30);
        }
    }
}

Event_plan make_event(int level_id, int season, const std::string& name, const std::string& place, date day,
                      const std::string& ibu_id)
{
    Event_plan event;
    event.level_id = level_id;
    event.season = season;
    event.name = name + " " + place;
    event.place = place;
    event.date = day;
    event.ibu_id = ibu_id;
    return event;
}

bool is_olympic(int season)
{
    return season <= 1992 ? season % 4 == 0 : season % 4 == 2;
}

void plan_world_cup(int season, const Size_profile& profile, Random& random, std::vector<Event_plan>* events)
{
    using namespace Competition_id;
    static const std::vector<std::vector<int>> patterns = {
        {sprint, pursuit},        {individual, sprint},     {sprint, pursuit, mass_start}, {sprint, relay},
        {individual, mass_start}, {sprint, pursuit, relay}, {sprint, relay, mass_start}};
    // Weeks from late November to late March, without Christmas and the championship weeks.
    std::vector<int> weeks;
    for (int week = 0; week < 17; ++week)
        if (week != 4 && week != 5 && week != 10 && week != 11)
            weeks.push_back(week);
    const auto& place_list = world_cup_places();
    const int n = profile.world_cup_events;
    for (int k = 0; k < n; ++k)
    {
        const int week = weeks[static_cast<std::size_t>(k) * weeks.size() / static_cast<std::size_t>(n)];
        const auto& place = place_list[static_cast<std::size_t>(season * 5 + k) % place_list.size()];
        auto event =
            make_event(Level_id::world_cup, season, "World Cup", place,
                       date(season - 1, 11, 26) + days(7 * week), event_ibu_id(season, "SWRLCP", k + 1));
        auto program = available(random.pick(patterns), season, Level_id::world_cup);
        if (k % 4 == 1 && exists_in(mixed_relay, season, Level_id::world_cup))
            program.push_back(mixed_relay);
        add_races(&event, program, Age_class_id::senior, 1, 0);
        events->push_back(event);
    }
}

void plan_championships(int season, std::vector<Event_plan>* events)
{
    const auto& places = championship_places();
    const auto place = [&](int shift) -> const std::string&
    { return places[static_cast<std::size_t>(season * 3 + shift) % places.size()]; };
    using namespace Competition_id;
    const std::vector<int> full_program = {individual, sprint, pursuit, mass_start, relay, mixed_relay};
    const std::vector<int> short_program = {individual, sprint, pursuit, relay};
    if (is_olympic(season))
    {
        const auto& list = olympic_places();
        auto event = make_event(Level_id::olympic_games, season, "Olympic Winter Games",
                                list[static_cast<std::size_t>(season) % list.size()], date(season, 2, 9),
                                event_ibu_id(season, "SWRLOG", 1));
        add_races(&event, available(full_program, season, Level_id::olympic_games), Age_class_id::senior, 2,
                  0);
        events->push_back(event);
    }
    else
    {
        const int level_id = Level_id::world_championship;
        auto event = make_event(level_id, season, "World Championships", place(0), date(season, 2, 5),
                                event_ibu_id(season, "SWRLCH", 1));
        add_races(&event, available(full_program, season, level_id), Age_class_id::senior, 1, 0);
        events->push_back(event);
    }
    if (season >= 1994)
    {
        const int level_id = Level_id::european_championship;
        auto event = make_event(level_id, season, "European Championships", place(7), date(season, 1, 24),
                                event_ibu_id(season, "SEURCH", 1));
        add_races(&event, available({individual, sprint, pursuit, relay, mixed_relay}, season, level_id),
                  Age_class_id::senior, 1, 0);
        add_races(&event, available(short_program, season, level_id), Age_class_id::junior, 1, -2);
        events->push_back(event);
    }
    const bool youth = season >= 2002;
    const int level_id = Level_id::world_championship;
    auto event = make_event(level_id, season,
                            youth ? "Youth and Junior World Championships" : "Junior World Championships",
                            place(11), date(season, 2, 24), event_ibu_id(season, "SJWRCH", 1));
    add_races(&event, available(short_program, season, level_id), Age_class_id::junior, 1, 0);
    if (youth)
        add_races(&event, available(short_program, season, level_id), Age_class_id::youth, 1, -2);
    events->push_back(event);
}

void plan_european_cup(int season, const Size_profile& profile, Random& random,
                       std::vector<Event_plan>* events)
{
    using namespace Competition_id;
    static const std::vector<std::vector<int>> patterns = {
        {sprint, pursuit}, {individual, sprint}, {sprint, sprint}, {sprint, pursuit}};
    const int level_id = Level_id::european_cup;
    const auto& place_list = european_cup_places();
    for (int k = 0; k < profile.european_cup_events; ++k)
    {
        const auto& place = place_list[static_cast<std::size_t>(season * 7 + k) % place_list.size()];
        auto event =
            make_event(level_id, season, "European Cup", place, date(season - 1, 12, 2) + days(k * 13),
                       event_ibu_id(season, "SEURCP", k + 1));
        auto program = available(random.pick(patterns), season, level_id);
        if (k == 1)
            program.push_back(relay);
        if (k == 2 && exists_in(mixed_relay, season, level_id))
            program.push_back(mixed_relay);
        add_races(&event, program, Age_class_id::senior, 1, 0);
        add_races(&event, available(random.pick(patterns), season, level_id), Age_class_id::junior, 1, -2);
        events->push_back(event);
    }
}

} // namespace

int distance_id(int competition_id, int gender_id, int age_class_id)
{
    const bool men = gender_id == Gender_id::men;
    const bool senior = age_class_id == Age_class_id::senior;
    const bool youth = age_class_id == Age_class_id::youth;
    switch (competition_id)
    {
    case Competition_id::individual:
        return senior ? (men ? 1 : 2) : age_class_id == Age_class_id::junior ? (men ? 2 : 3) : (men ? 3 : 4);
    case Competition_id::sprint:
        return youth ? (men ? 5 : 6) : (men ? 4 : 5);
    case Competition_id::pursuit:
        return youth ? (men ? 4 : 5) : (men ? 3 : 4);
    case Competition_id::mass_start:
        return men ? 2 : 3;
    case Competition_id::relay:
        return senior ? (men ? 7 : 8) : (men ? 10 : 11);
    default:
        return 9;
    }
}

int relay_legs(int distance_id)
{
    return distance_id == 10 || distance_id == 11 ? 3 : 4;
}

std::vector<Event_plan> plan_season(int season, const Size_profile& profile, Random& random)
{
    std::vector<Event_plan> events;
    plan_world_cup(season, profile, random, &events);
    plan_championships(season, &events);
    plan_european_cup(season, profile, random, &events);
    std::stable_sort(events.begin(), events.end(),
                     [](const Event_plan& a, const Event_plan& b) { return a.date < b.date; });
    return events;
}

} // namespace Generator
} // namespace Brenvik
