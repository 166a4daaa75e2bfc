#pragma once

// The scoring rules of biathlon competitions, season by season. A season is the calendar year in
// which it ends. Ids are those of BrenvikLib/Ids.h; the shooting rules also know competitions 7 and 8.
// No function touches the database, keeps state or throws: ids outside the rules give a neutral answer.

#include <BrenvikLib/export.h>

#include <boost/optional.hpp>

#include <utility>
#include <vector>

// Shooting positions of a loop.
enum Shooting_position : int
{
    shooting_position_unknown = 0, // competition without a position list, or loop below 1
    shooting_position_prone = 1,
    shooting_position_standing = 2,
    shooting_position_none = 3,  // the loop ends without a shooting (the last one, to the finish)
    shooting_position_total = 4, // the id under which prone and standing are shown together
};

// Points that the rank earns for the score type; -1 when such a result does not count for the score
// type at that season and level; 0 for a rank past the end of the table, a status rank (above 1000)
// or a rank below 1. starters (the classified results of the race) is read only by the European Cup
// formula of 2008; age_class_id is not read.
BRENVIKLIB_API int points(int season, int level_id, int age_class_id, int score_type_id, int competition_id,
                          int rank, int starters);

// Whether the rank lies in the points area of that season and level. Status ranks (above 1000) and ranks
// below 1 never do. age_class_id and competition_id are not read.
BRENVIKLIB_API bool in_points_area(int season, int level_id, int age_class_id, int competition_id, int rank);

// How many results of the season do not count towards the season total of the score type.
BRENVIKLIB_API int excluded(int season, int level_id, int age_class_id, int score_type_id, int gender_id);

// Relay or mixed relay (5 or 6).
BRENVIKLIB_API bool is_team(int competition_id);

// The athletes start with time gaps (pursuit, 3).
BRENVIKLIB_API bool has_start_time_gap(int competition_id);

// Position at which the 1-based loop ends (Shooting_position); in a relay the loop numbers run on
// from leg to leg. 0 for a competition without positions or a loop below 1.
BRENVIKLIB_API int shooting_position_id(int competition_id, int loop);

// Rounds fired at one shooting: 5, or in a relay misses + 5 up to 8; -1 for an unknown competition.
BRENVIKLIB_API int shooting_count(int competition_id, int misses);

// (penalty loops, extra rounds used) of one shooting with that many rounds fired and misses:
// (misses, empty) for individual competitions, (misses - shots + 5, shots - 5) for relays,
// (empty, empty) for an unknown competition.
BRENVIKLIB_API std::pair<boost::optional<int>, boost::optional<int>>
shooting_penalty_extra(int competition_id, int shots, int misses);

// These replace the list's contents.
BRENVIKLIB_API void get_all_competition_ids(std::vector<int>* ids);         // 1..6
BRENVIKLIB_API void get_all_score_type_ids(std::vector<int>* ids);          // 1..7
BRENVIKLIB_API void get_all_athletes_score_type_ids(std::vector<int>* ids); // 1..5
BRENVIKLIB_API void get_all_nations_score_type_ids(std::vector<int>* ids);  // 7, 6

// These append to the list without clearing it.
// Score types 1..7 that count at all in the season, level and age class.
BRENVIKLIB_API void get_score_type_ids(int season, int level_id, int age_class_id, std::vector<int>* ids);
// Those of 1..5 that count.
BRENVIKLIB_API void get_athletes_score_type_ids(int season, int level_id, int age_class_id,
                                                std::vector<int>* ids);
// Those of 7, 6 (in this order) that count.
BRENVIKLIB_API void get_nations_score_type_ids(int season, int level_id, int age_class_id,
                                               std::vector<int>* ids);
// Competitions 1..6 whose results count for the score type.
BRENVIKLIB_API void get_score_type_competition_ids(int season, int level_id, int age_class_id,
                                                   int score_type_id, std::vector<int>* ids);
// Event levels whose races make up the standings of the cup level (3 or 5).
BRENVIKLIB_API void get_level_ids(int season, int level_id, int age_class_id, std::vector<int>* ids);
