#pragma once

#include <string>
#include <vector>

// SQL texts of the race details and race analysis; the benchmark runs the same texts on SQLite alone.
namespace Brenvik::Result_sql
{

inline constexpr const char* race_competition =
    "SELECT Race.competition_id FROM Race WHERE Race.id = :race_id";

// The columns of a result row: the athlete and its race entry (0 to 18), the loop (19 to 24), the team
// (25 to 29); and the joins that give them.
inline constexpr const char* result_entry_columns =
    "Athlete.id, Athlete.ibu_id, Athlete.given_name, Athlete.family_name, Gender.id, Gender.name,"
    " Athlete_Nation.id, Athlete_Nation.code, Athlete_Nation.name, Athlete.birthdate, Athlete.short_story,"
    " Race_athlete_Nation.id, Race_athlete_Nation.code, Race_athlete_Nation.name, Race_athlete.bib,"
    " Race_athlete.start_time, Race_athlete.rank, Race_athlete.finish_time, Race_athlete.points_hint";
inline constexpr const char* result_loop_columns =
    "Race_loop.number, Race_loop.loop_time, Race_loop.course_time, Race_loop.range_time,"
    " Race_loop.shooting_time, Race_loop.shooting_miss";
inline constexpr const char* result_team_columns =
    "Team.id, Team.name, Team_Nation.id, Team_Nation.code, Team_Nation.name";
inline constexpr const char* result_entry_joins =
    " FROM Athlete"
    " JOIN Gender ON Athlete.gender_id = Gender.id"
    " JOIN Nation Athlete_Nation ON Athlete.nation_id = Athlete_Nation.id"
    " JOIN Race_athlete ON Athlete.id = Race_athlete.athlete_id"
    " JOIN Nation Race_athlete_Nation ON Race_athlete.nation_id = Race_athlete_Nation.id";
inline constexpr const char* result_loop_join =
    " JOIN Race_loop ON Race_athlete.id = Race_loop.race_athlete_id";
inline constexpr const char* result_team_joins =
    " LEFT JOIN Team ON Race_athlete.team_id = Team.id"
    " LEFT JOIN Nation Team_Nation ON Team.nation_id = Team_Nation.id";

// One row per loop of one athlete's entry; parameter 1 is the race id.
inline const std::string race_results = std::string("SELECT ") + result_entry_columns + ", " +
                                        result_loop_columns + ", " + result_team_columns +
                                        result_entry_joins + result_loop_join + result_team_joins +
                                        " WHERE Race_athlete.race_id = :race_id"
                                        " ORDER BY Team.id, Athlete.id, Race_loop.number";

// The competition of each of the races: race id, competition id.
std::string races_competition(const std::vector<int>& race_ids);

// The entries of all the races whose athlete, gender and nations exist, one row each: the athlete and
// entry columns of a result row (0 to 18), the team columns (19 to 23), the race id (24) and the entry id
// (25); ordered by race, athlete and entry.
std::string races_entries(const std::vector<int>& race_ids);

// The loops of all the races' entries: the race id, the athlete id, the entry id, then the loop columns
// of a result row (3 to 8); ordered by race, athlete, entry and loop number.
std::string races_loops(const std::vector<int>& race_ids);

// The ids of the athletes whose gender and nation rows exist, and of every nation and team: what the
// joins of the result rows need to find.
inline constexpr const char* listed_athletes =
    "SELECT Athlete.id FROM Athlete JOIN Gender ON Athlete.gender_id = Gender.id"
    " JOIN Nation ON Athlete.nation_id = Nation.id";
inline constexpr const char* nation_ids = "SELECT Nation.id FROM Nation";
inline constexpr const char* team_ids = "SELECT Team.id FROM Team";

// Every loop of the athletes' entries in the races: race id, entry id, athlete id, entry nation id,
// team id, rank, finish time, loop number, the four loop times, misses, and the race's competition id
// (NULL without a Race row); ordered by entry and loop number.
std::string athletes_results(const std::vector<int>& race_ids, const std::vector<int>& athlete_ids);

// Every loop of every entry in the races: race id, entry id, athlete id, entry nation id, team id,
// loop number and course time; in no particular order.
std::string races_course_times(const std::vector<int>& race_ids);

// The start time and the loop times of the entries: entry id, start time, loop number, the four loop
// times; ordered by entry and loop number.
std::string entries_loop_times(const std::vector<int>& entry_ids);

} // namespace Brenvik::Result_sql
