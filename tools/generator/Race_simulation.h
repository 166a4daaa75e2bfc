#pragma once

#include "Model.h"
#include "Random.h"
#include "Roster.h"

#include <utility>
#include <vector>

namespace Brenvik
{
namespace Generator
{

struct Starter
{
    const Athlete* athlete = nullptr;
    int nation = 0;
    int bib = 0;
    boost::optional<int> start_time; // tenths of a second: the pursuit's start gap
};

struct Relay_team
{
    int team_id = 0;
    int nation = 0;
    int bib = 0;
    std::vector<const Athlete*> members; // in leg order
};

// Simulates the results of one race: loops with course, range and shooting times and misses, finish
// times, ranks and statuses. Times are coherent: loop = course + range, the range includes the
// shooting, penalty loops are skied in the course part of the loop after the shooting, the finish is
// the start plus the loops (plus a minute per miss in the individual), ranks follow finish times.
class Race_simulator
{
public:
    Race_simulator(const Roster& roster, Random& random);

    // An individual, sprint, pursuit or mass start. Entries come in the order of the starters.
    std::vector<Entry> individual(const Race_plan& race, int season, const std::vector<Starter>& starters,
                                  const Data_quality& quality);

    // A relay or mixed relay: one entry per member who started, every member's row carrying the
    // team's bib, rank and finish time. Loop numbers run on from leg to leg.
    std::vector<Entry> relay(const Race_plan& race, int season, const std::vector<Relay_team>& teams,
                             const Data_quality& quality);

private:
    struct Shooting
    {
        int misses = 0;
        int penalty_loops = 0;
        int shooting_time = 0;
    };

    Loop run_loop(int number, int position, double km, double speed, const Athlete& athlete, bool relay,
                  int* penalty_minutes);
    Shooting shoot(const Athlete& athlete, int position, bool relay);
    void apply_quality(const Data_quality& quality, std::vector<Loop>* loops);
    // Teams more than a tenth behind the winner are lapped and pulled during their last leg.
    void lap_teams_far_behind(const std::vector<std::pair<std::size_t, std::size_t>>& team_ranges,
                              std::vector<Entry>* entries);

    const Roster& roster_;
    Random& random_;
    double condition_ = 1.0;
};

// The shooting positions of the loops of one leg: 1 prone, 2 standing, 3 none.
const std::vector<int>& shooting_positions(int competition_id);

// Ranks the classified entries (no status) by finish time; equal times share a rank.
void rank_by_finish(std::vector<Entry>* entries);

} // namespace Generator
} // namespace Brenvik
