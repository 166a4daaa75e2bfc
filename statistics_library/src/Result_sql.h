#pragma once

// SQL texts of the race details and race analysis; the benchmark runs the same texts on SQLite alone.
namespace Brenvik::Result_sql
{

inline constexpr const char* race_competition =
    "SELECT Race.competition_id FROM Race WHERE Race.id = :race_id";

// One row per loop of one athlete's entry; parameter 1 is the race id.
inline constexpr const char* race_results =
    "SELECT Athlete.id, Athlete.ibu_id, Athlete.given_name, Athlete.family_name, Gender.id, Gender.name,"
    " Athlete_Nation.id, Athlete_Nation.code, Athlete_Nation.name, Athlete.birthdate, Athlete.short_story,"
    " Race_athlete_Nation.id, Race_athlete_Nation.code, Race_athlete_Nation.name, Race_athlete.bib,"
    " Race_athlete.start_time, Race_athlete.rank, Race_athlete.finish_time, Race_athlete.points_hint,"
    " Race_loop.number, Race_loop.loop_time, Race_loop.course_time, Race_loop.range_time,"
    " Race_loop.shooting_time, Race_loop.shooting_miss, Team.id, Team.name, Team_Nation.id,"
    " Team_Nation.code, Team_Nation.name"
    " FROM Athlete"
    " JOIN Gender ON Athlete.gender_id = Gender.id"
    " JOIN Nation Athlete_Nation ON Athlete.nation_id = Athlete_Nation.id"
    " JOIN Race_athlete ON Athlete.id = Race_athlete.athlete_id"
    " JOIN Nation Race_athlete_Nation ON Race_athlete.nation_id = Race_athlete_Nation.id"
    " JOIN Race_loop ON Race_athlete.id = Race_loop.race_athlete_id"
    " LEFT JOIN Team ON Race_athlete.team_id = Team.id"
    " LEFT JOIN Nation Team_Nation ON Team.nation_id = Team_Nation.id"
    " WHERE Race_athlete.race_id = :race_id"
    " ORDER BY Team.id, Athlete.id, Race_loop.number";

} // namespace Brenvik::Result_sql
