#pragma once

// The fixed ids of the results database's dictionaries and the status ranks of its results. Plain ints,
// so that they compare with the ids and ranks read from the database.

namespace BrenvikLib
{

namespace Level_id
{
inline constexpr int olympic_games = 1;
inline constexpr int world_championship = 2;
inline constexpr int world_cup = 3;
inline constexpr int european_championship = 4;
inline constexpr int european_cup = 5;
} // namespace Level_id

namespace Competition_id
{
inline constexpr int individual = 1;
inline constexpr int sprint = 2;
inline constexpr int pursuit = 3;
inline constexpr int mass_start = 4;
inline constexpr int relay = 5;
inline constexpr int mixed_relay = 6;
} // namespace Competition_id

namespace Gender_id
{
inline constexpr int men = 1;
inline constexpr int women = 2;
inline constexpr int mixed = 3; // races only: a mixed relay
} // namespace Gender_id

namespace Age_class_id
{
inline constexpr int senior = 1;
inline constexpr int junior = 2;
inline constexpr int youth = 3;
} // namespace Age_class_id

// What a season score counts: the athletes' scores 1 to 5, the nations' scores 6 and 7.
namespace Score_type_id
{
inline constexpr int total_score = 1; // individual, sprint, pursuit and mass start together
inline constexpr int individual = 2;
inline constexpr int sprint = 3;
inline constexpr int pursuit = 4;
inline constexpr int mass_start = 5;
inline constexpr int relay = 6;       // the nations' relay results
inline constexpr int nations_cup = 7; // individual, sprint, relay and mixed relay, by nation
} // namespace Score_type_id

// The athletes' score type of the competition's results alone; 0 for a team competition.
constexpr int discipline_score_type_id(int competition_id)
{
    switch (competition_id)
    {
    case Competition_id::individual:
        return Score_type_id::individual;
    case Competition_id::sprint:
        return Score_type_id::sprint;
    case Competition_id::pursuit:
        return Score_type_id::pursuit;
    case Competition_id::mass_start:
        return Score_type_id::mass_start;
    default:
        return 0;
    }
}

// Ranks up to last_place are places; the ranks above are statuses.
namespace Status_rank
{
inline constexpr int last_place = 1000;
inline constexpr int dsq = 1002; // disqualified
inline constexpr int lap = 1003; // lapped
inline constexpr int dnf = 1004; // did not finish
inline constexpr int dns = 1005; // did not start
} // namespace Status_rank

} // namespace BrenvikLib
