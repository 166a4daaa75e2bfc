#pragma once

#include <BrenvikLib/Race_details.h>
#include <BrenvikLib/Record_types.h>

#include <QDate>
#include <QString>

#include <vector>

class Season_race;
class Season_total;
class Ranks_statistics;
class Shooting_statistics;

// Tooltips of table cells (rich text in the layout of Tooltip_layout.h), built when a
// tooltip is about to be shown. Athlete names go through Application::translate_athlete_name;
// a team's name is translated with the empty context. Database texts are escaped.

// The row's season points and rank of the score type, titled with its name; for the nations
// cup (score type 7) with points, also each contributing athlete's family name and points and
// the relay share ("Relay") when the points exceed the athletes' sum. A total without an entry
// for the score type gives the title alone.
QString season_points_tooltip(const Score_type& score_type, const Season_total& total);

// "Race", the rank or ranks of the entry and the points per listed score type (struck through
// when they do not count for the season total); a null QString when the entry has no rank.
QString season_race_tooltip(const Season_race& season_race, const std::vector<Score_type>& score_types);

// Counts of the races with ranks in the range of Ranks_statistics::total_count(from, to):
// "Total", then "Non-Team" and "Team", then one line per competition.
QString ranks_statistics_tooltip(int from, int to, const Ranks_statistics& statistics,
                                 const std::vector<Competition>& competitions);

// Percentage and counts of one shooting position (1 prone, 2 standing, 4 total).
QString shooting_statistics_tooltip(int position, const Shooting_statistics& statistics);

// The time cell of an athlete row: the athlete's name, the title (translated by the caller),
// "Total" (loop 0) or "Loop n", then rank, time and gap when both the time and the rank pair
// are present.
QString athlete_time_tooltip(const Person& person, int loop, const QString& title, const Optional_time& time,
                             const Optional_rank& rank);
// The same for a team row, titled with the team's name.
QString team_time_tooltip(const Team& team, int loop, const QString& title, const Optional_time& time,
                          const Optional_rank& rank);
// The time cell of a team member: the team's and the athlete's names, then as above with
// "At The Stage" for loop 0.
QString athlete_stage_time_tooltip(const Person& person, const Team& team, int loop, const QString& title,
                                   const Optional_time& time, const Optional_rank& rank);

// The shooting cell of an athlete (or member) row and of a team row.
QString athlete_shooting_tooltip(int loop, const Person& person);
QString team_shooting_tooltip(const Team& team, int loop);

// One race cell of the athlete comparison: "Race Rank", "Shooting", "Speed Rank", a blank line,
// "Cumulative Time", "Shooting Time", "Course Time" with the given texts.
QString compare_race_tooltip(const QString& race_rank, const QString& shooting, const QString& speed_rank,
                             const QString& cumulative_time, const QString& shooting_time,
                             const QString& course_time);

// The translated name of the day of the week (plain text); empty for a null or invalid date.
QString weekday_name(const QDate& date);
