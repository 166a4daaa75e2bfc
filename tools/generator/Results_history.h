#pragma once

#include "Athlete_writer.h"
#include "Database_writer.h"
#include "Model.h"
#include "Race_simulation.h"
#include "Random.h"
#include "Roster.h"
#include "Season_records.h"
#include "Size_profile.h"

#include <map>
#include <tuple>
#include <vector>

namespace Brenvik
{
namespace Generator
{

// Writes a whole results history season by season: new athletes, events, races with their
// fields and results, and the season records.
class Results_history
{
public:
    // `writer` writes to `db`, from which the season records are then computed.
    Results_history(Kovra::SQLite::Database& db, Database_writer& writer, const Size_profile& profile,
                    std::uint64_t seed);

    void write_nations_and_places();
    void write_season(int season);

    int athlete_count() const { return athlete_count_; }

private:
    using Field_key = std::pair<int, int>; // gender, age class

    void write_event(const Event_plan& event);
    std::vector<const Athlete*> select_field(const Event_plan& event, int gender_id, int age_class_id);
    std::vector<Starter> starters(const Event_plan& event, const Race_plan& race,
                                  const std::vector<const Athlete*>& field, const std::vector<Entry>* sprint);
    std::vector<const Athlete*> relay_squad(int nation, int gender_id, int age_class_id);
    std::vector<Relay_team> relay_teams(const Event_plan& event, const Race_plan& race);
    int team_id(int nation, int number);
    Data_quality data_quality(int season);
    std::string race_ibu_id(const Event_plan& event, const Race_plan& race, int number) const;
    void add_points_hints(const Event_plan& event, const Race_plan& race, std::vector<Entry>* entries);
    int world_cup_quota(int nation) const;

    Kovra::SQLite::Database& db_;
    Database_writer& writer_;
    Size_profile profile_;
    Random random_;
    Roster roster_;
    Athlete_writer athletes_;
    Race_simulator simulator_;
    std::map<std::string, int> place_ids_;
    std::map<std::pair<int, int>, int> team_ids_;
    int athlete_count_ = 0;
};

} // namespace Generator
} // namespace Brenvik
