#pragma once

// Plain records of the results database, shared by the library and the program.
// The program constructs filters and empty result containers; the library fills them.
// Every record is a value type: copies are deep and independent.

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <boost/optional.hpp>

#include <QString>

#include <string>
#include <vector>

// Integer ids without a stated default start at 0; every query sets them.

struct Nation
{
    int id = 0;
    QString code; // the federation's three-letter nation code, decoded from UTF-8
    std::string name;
};

struct Gender
{
    int id = 0;
    std::string name;
};

struct Level
{
    int id = 0;
    std::string name;
};

struct Distance
{
    int id = 0;
    std::string name;
};

struct Age_class
{
    int id = 0;
    std::string code;
    std::string name;
};

struct Competition
{
    int id = 0;
    std::string code;
    std::string name;
};

struct Score_type
{
    int id = 0;
    std::string code;
    std::string name;
};

struct Place
{
    int id = 0;
    std::string name;
    Nation nation; // the country of the place
};

struct Team
{
    int id = 0;
    std::string name;
    Nation nation;
};

// An athlete (table Athlete). Texts are the database's UTF-8.
struct Person
{
    int id = 0;
    std::string ibu_id; // also names the athlete's photo folder
    std::string given_name;
    std::string family_name;
    Gender gender;
    Nation nation;
    boost::optional<boost::gregorian::date> birthdate; // empty when NULL
    QString short_story;
};

struct Event
{
    int id = 0;
    std::string ibu_id;
    boost::gregorian::date date{boost::gregorian::not_a_date_time};
    std::string name;
    int season = 0; // the calendar year in which the season ends
    Level level;
    Place place;
    std::vector<Age_class> age_classes; // filled only by the program's event list
};

struct Race
{
    int id = 0;
    std::string ibu_id;
    Event event;
    boost::posix_time::ptime date_time{
        boost::posix_time::not_a_date_time}; // start; not-a-date-time when unknown
    Age_class age_class;
    Competition competition;
    Distance distance;
    Gender gender;
};

// One season result of an athlete (table Record).
struct Record
{
    int season = 0;
    int level_id = 0;
    int age_class_id = 0;
    int score_type_id = 0;
    int rank = 0;
    int points = 0;
    int races = 0;
};

// Which races a race query selects. An empty list sets no condition on its column;
// within a list the ids are alternatives. A negative place_id means any place.
struct Race_filter
{
    std::vector<int> seasons;
    std::vector<int> level_ids;
    std::vector<int> age_class_ids;
    std::vector<int> competition_ids;
    std::vector<int> gender_ids;
    int place_id = -1;
};

// The season overview asked for: season, cup level (3 World Cup, 5 European Cup), age class.
struct Season_statistics_filter
{
    int season = 0;
    int level_id = 0;
    int age_class_id = 0;
};
