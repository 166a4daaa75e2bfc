#pragma once

#include "Model.h"
#include "Random.h"
#include "Size_profile.h"

#include <deque>
#include <vector>

namespace Brenvik
{
namespace Generator
{

// Every athlete of the database, their careers and their form season by season.
// Athletes live as long as the roster; pointers to them stay valid.
class Roster
{
public:
    Roster(const Size_profile& profile, Random& random);

    // Begins a season: brings in new athletes (the first season brings a whole field of every age)
    // and draws everyone's form. Returns the athletes created now, in creation order.
    std::vector<const Athlete*> start_season(int season);

    bool is_active(const Athlete& athlete, int season) const;

    // Course time factor of the athlete in the season (talent, age and form); lower is faster.
    double speed(const Athlete& athlete, int season) const;

    // The active athletes who race for the nation in the season with that gender and age class,
    // fastest first.
    // Valid for the season last started.
    const std::vector<const Athlete*>& squad(int nation, int gender_id, int age_class_id) const;

private:
    // An athlete who came in years_since_entry seasons ago at entry_age; nothing when it has retired since.
    void create_athlete(int season, int nation, int gender_id, int entry_age, int years_since_entry,
                        std::vector<const Athlete*>* created);
    void build_squads(int season);
    static std::size_t squad_index(int nation, int gender_id, int age_class_id);

    Size_profile profile_;
    Random& random_;
    std::deque<Athlete> athletes_;
    std::vector<std::vector<const Athlete*>> squads_;
};

} // namespace Generator
} // namespace Brenvik
