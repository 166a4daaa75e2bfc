#pragma once

// Counts of ranks and shots over a list of races.

#include <BrenvikLib/export.h>

#include <boost/optional.hpp>

#include <vector>

// One entry of Ranks_statistics: how many results had this (rank, in points area, competition).
struct Rank_count
{
    boost::optional<int> rank; // empty for results without a rank
    bool in_points_area = false;
    int competition_id = 0;
    int count = 0;
};

// Counts of results by rank, points area and competition.
// Bounds of the counting functions:
//   from < 0 passes every entry, otherwise the entry needs a rank >= from;
//   to == -2 passes the entries in the points area, any other negative to passes every entry,
//   otherwise the entry needs a rank <= to.
class BRENVIKLIB_API Ranks_statistics
{
public:
    Ranks_statistics();

    // Counts one result under its key; a new key is appended after the existing ones.
    void add(const boost::optional<int>& rank, bool in_points_area, int competition_id);

    int total_count(int from, int to) const;
    // Results of competitions other than 5 (relay) and 6 (mixed relay).
    int no_team_count(int from, int to) const;
    // Results of competitions 5 and 6.
    int team_count(int from, int to) const;
    int competition_count(int from, int to, int competition_id) const;

    // The entries in the order their keys were first added; each key once.
    const std::vector<Rank_count>& entries() const { return counts; }

private:
    template <typename Select> int count_if(int from, int to, Select select) const;

    std::vector<Rank_count> counts;
};

// Hits and misses at one kind of shooting.
class BRENVIKLIB_API Shooting_counter
{
public:
    Shooting_counter();

    // Adds one shooting stage: misses += stage_misses, hits += shots of the stage - stage_misses,
    // the shots being shooting_count(competition_id, stage_misses). A competition without
    // known shots (shooting_count < 0) adds nothing.
    void add(int competition_id, int stage_misses);

    int total_count() const { return hits + misses; }
    int hit_count() const { return hits; }
    int miss_count() const { return misses; }
    // hits * 100 / (hits + misses) in full precision; empty when there were no shots.
    boost::optional<double> percent() const;

private:
    int hits = 0;
    int misses = 0;
};

// Shooting counters by shooting position: 1 prone, 2 standing, 4 both together.
class BRENVIKLIB_API Shooting_statistics
{
public:
    Shooting_statistics();

    // Adds a stage at position 1 or 2 to its counter and to the total; nothing when stage_misses is
    // empty or for any other position (3 no shooting, 0 unknown).
    void add(int competition_id, int position, const boost::optional<int>& stage_misses);

    // 1 prone, 2 standing, 4 total; any other id gives a counter that always stays zero.
    const Shooting_counter& counter(int id) const;

private:
    Shooting_counter prone;
    Shooting_counter standing;
    Shooting_counter total;
    Shooting_counter other;
};

// The statistics of one race list.
struct BRENVIKLIB_API Races_statistics
{
    Races_statistics();
    Races_statistics(const Races_statistics&);
    Races_statistics& operator=(const Races_statistics&);
    ~Races_statistics();

    // One rank per race of the list, in the list's order (an entry is empty when that result has
    // no rank); the whole list is empty (no value) unless the query gives ranks (athlete, nation).
    boost::optional<std::vector<boost::optional<int>>> ranks;
    Ranks_statistics ranks_statistics;
    Shooting_statistics shooting;
};
