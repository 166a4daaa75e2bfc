#pragma once

// The season overview's records: per-race and per-season rows of athletes and nations.

#include <BrenvikLib/Record_types.h>
#include <BrenvikLib/Statistics_records.h>
#include <BrenvikLib/export.h>

#include <boost/optional.hpp>
#include <boost/tuple/tuple.hpp>

#include <map>
#include <utility>
#include <vector>

// The result of one athlete or nation in one race of the season.
class BRENVIKLIB_API Season_race
{
public:
    Season_race();
    Season_race(const Season_race&);
    Season_race& operator=(const Season_race&);
    ~Season_race();

    void add_rank(int rank);
    int ranks_count() const;
    // index must be below ranks_count().
    int rank(int index) const;

    // Per score type: (points, counts for the season total). Replaces an earlier pair.
    void set_points(int score_type_id, const std::pair<int, bool>& value);
    // Empty when the score type has no pair.
    boost::optional<std::pair<int, bool>> points(int score_type_id) const;

    // Athletes with two numbers each, kept for the season standings; reached for reading and changing.
    std::vector<boost::tuple<Person, int, int>>& nc_athletes();
    const std::vector<boost::tuple<Person, int, int>>& nc_athletes() const;

private:
    std::vector<int> ranks;
    std::map<int, std::pair<int, bool>> points_by_score_type;
    std::vector<boost::tuple<Person, int, int>> nc_entries;
};

// The season totals of one athlete or nation.
class BRENVIKLIB_API Season_total
{
public:
    Season_total();
    Season_total(const Season_total&);
    Season_total& operator=(const Season_total&);
    ~Season_total();

    // Per score type: (season points, season rank). Replaces an earlier pair.
    void set_points(int score_type_id, const std::pair<int, int>& value);
    // Empty when the score type has no pair.
    boost::optional<std::pair<int, int>> points(int score_type_id) const;

    // Adds n to the entry of the person with the same id; a new person is appended with 0 first.
    void add_nc_athlete(const Person& person, int n);
    // Subtracts n from the entry of the person with the same id (nothing when there is none) and
    // erases the entry when its number becomes exactly 0; the others keep their order.
    void remove_nc_athlete(const Person& person, int n);
    // Orders the entries by number, largest first; equal numbers keep their order.
    void sort_nc_athletes();
    // Replaces *out by a copy of the entries.
    void get_nc_athletes(std::vector<std::pair<Person, int>>* out) const;

    Ranks_statistics ranks_statistics;
    Shooting_statistics shooting;

private:
    std::map<int, std::pair<int, int>> points_by_score_type;
    // For a nation: the athletes whose results scored for it, with the points each contributed.
    std::vector<std::pair<Person, int>> nc_athletes;
};

struct BRENVIKLIB_API Season_athlete
{
    Season_athlete();
    Season_athlete(const Season_athlete&);
    Season_athlete& operator=(const Season_athlete&);
    ~Season_athlete();

    Person person;
    Nation nation;                  // the race nation of the row's last result
    std::vector<Season_race> races; // one per race of the season list, in the same order
    Season_total total;
};

struct BRENVIKLIB_API Season_nation
{
    Season_nation();
    Season_nation(const Season_nation&);
    Season_nation& operator=(const Season_nation&);
    ~Season_nation();

    Nation nation;
    std::vector<Season_race> races;
    Season_total total;
};

// The season overview: races, athletes and nations, for men and for women.
struct BRENVIKLIB_API Season_statistics
{
    Season_statistics();
    Season_statistics(const Season_statistics&);
    Season_statistics& operator=(const Season_statistics&);
    ~Season_statistics();

    std::vector<Race> men_races;
    std::vector<Season_athlete> men_athletes;
    std::vector<Season_nation> men_nations;
    std::vector<Race> women_races;
    std::vector<Season_athlete> women_athletes;
    std::vector<Season_nation> women_nations;
};
