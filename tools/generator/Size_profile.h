#pragma once

namespace Brenvik
{
namespace Generator
{

// How much history a database gets and how many athletes and events fill it.
struct Size_profile
{
    int first_season;
    int last_season;
    double new_athletes;     // per nation, gender and season, on average
    int world_cup_events;    // per season
    int european_cup_events; // per season
    int world_cup_quota;     // most athletes of one nation in a World Cup race
    int european_cup_quota;  // athletes of one nation in a European Cup race
    int championship_quota;  // athletes of one nation in a championship race
};

Size_profile demo_profile();
Size_profile full_profile();

} // namespace Generator
} // namespace Brenvik
