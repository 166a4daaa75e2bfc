#pragma once

#include "Model.h"
#include "Random.h"
#include "Size_profile.h"

#include <vector>

namespace Brenvik
{
namespace Generator
{

// The events of one season with their races, in date order: World Cup, Olympic Games or World
// Championships, youth and junior World Championships, European Championships and European Cup,
// each with the competitions that existed in that season.
std::vector<Event_plan> plan_season(int season, const Size_profile& profile, Random& random);

// The distance of a competition for a gender and age class (ids of the Distance table).
int distance_id(int competition_id, int gender_id, int age_class_id);

// Legs of a relay run over the distance (3 for the three-leg relays, else 4).
int relay_legs(int distance_id);

} // namespace Generator
} // namespace Brenvik
