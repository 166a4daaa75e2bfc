#pragma once

#include <BrenvikLib/Ids.h>

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <boost/optional.hpp>

#include <string>
#include <vector>

namespace Brenvik
{
namespace Generator
{

struct Athlete
{
    int id = 0;
    int nation = 0;         // index into nations(): the nation the athlete belongs to now
    int former_nation = -1; // index of the nation it started for before switch_season, or -1
    int switch_season = 0;
    int gender_id = BrenvikLib::Gender_id::men;
    boost::gregorian::date birthdate;
    int retire_age = 32;
    double talent = 1.0;         // course time factor at peak age; lower is faster
    double accuracy = 0.85;      // hit probability in prone; standing is lower
    double shooting_speed = 1.0; // shooting time factor
    double season_form = 1.0;    // this season's factor on talent

    int birth_year() const { return birthdate.year(); }
    int age(int season) const { return season - birth_year(); }
    int nation_in(int season) const
    {
        return former_nation >= 0 && season < switch_season ? former_nation : nation;
    }
};

// Age classes by the age reached in the season's year.
int age_class_of(int age);

struct Race_plan
{
    int competition_id = 0;
    int gender_id = 0;
    int age_class_id = 0;
    int distance_id = 0;
    boost::posix_time::ptime date_time;
};

struct Event_plan
{
    int level_id = 0;
    int season = 0;
    std::string name;
    std::string place;
    boost::gregorian::date date;
    std::string ibu_id;
    std::vector<Race_plan> races;
};

// Times are in tenths of a second, as results are timed.
struct Loop
{
    int number = 1;
    boost::optional<int> loop_time;
    boost::optional<int> course_time;
    boost::optional<int> range_time;
    boost::optional<int> shooting_time;
    boost::optional<int> misses;
};

struct Entry
{
    const Athlete* athlete = nullptr;
    int nation = 0; // index into nations()
    boost::optional<int> team_id;
    boost::optional<int> bib;
    boost::optional<int> start_time;
    boost::optional<int> rank;
    boost::optional<int> finish_time;
    boost::optional<int> points_hint;
    std::vector<Loop> loops;
};

// Which measured times and shooting figures a race's results keep.
struct Data_quality
{
    bool split_times = true; // course and range times
    bool shooting_times = true;
    bool misses = true;
};

} // namespace Generator
} // namespace Brenvik
