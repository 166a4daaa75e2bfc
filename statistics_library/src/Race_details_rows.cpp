#include "Race_details_rows.h"

#include <BrenvikLib/Qt_values.h>
#include <BrenvikLib/Scoring_rules.h>
#include <Kovra/SQLite/SQLite.h>

namespace Brenvik
{
namespace
{

// The athlete and entry columns of a results statement.
enum Column
{
    athlete_id,
    athlete_ibu_id,
    given_name,
    family_name,
    gender_id,
    gender_name,
    nation_id,
    nation_code,
    nation_name,
    birthdate,
    short_story,
    race_nation_id,
    race_nation_code,
    race_nation_name,
    bib,
    start_time,
    rank,
    finish_time,
    points_hint
};

using Kovra::SQLite::read_value;

void read_nation(const Kovra::SQLite::Statement& statement, int first_column, Nation* nation)
{
    read_value(statement, first_column, &nation->id);
    read_value(statement, first_column + 1, &nation->code);
    read_value(statement, first_column + 2, &nation->name);
}

void read_person(const Kovra::SQLite::Statement& statement, Person* person)
{
    read_value(statement, athlete_id, &person->id);
    read_value(statement, athlete_ibu_id, &person->ibu_id);
    read_value(statement, given_name, &person->given_name);
    read_value(statement, family_name, &person->family_name);
    read_value(statement, gender_id, &person->gender.id);
    read_value(statement, gender_name, &person->gender.name);
    read_nation(statement, nation_id, &person->nation);
    read_value(statement, birthdate, &person->birthdate);
    read_value(statement, short_story, &person->short_story);
}

// A column of the team, which is NULL for an athlete without a team: NULL reads as the default value.
template <typename T> void read_team_column(const Kovra::SQLite::Statement& statement, int column, T* value)
{
    boost::optional<T> team_value;
    read_value(statement, column, &team_value);
    *value = team_value.value_or(T());
}

} // namespace

void read_int(Kovra::SQLite::Statement& statement, int column, int* value)
{
    read_value(statement, column, value);
}

int read_competition_id(Kovra::SQLite::Statement& statement, int race_id)
{
    Kovra::SQLite::Step step(statement);
    Kovra::SQLite::bind_value(statement, 1, race_id);
    int competition_id = -1;
    if (step())
        read_value(statement, 0, &competition_id);
    return competition_id;
}

boost::optional<int> read_result_team_id(Kovra::SQLite::Statement& statement, int team_column)
{
    boost::optional<int> id;
    read_value(statement, team_column, &id);
    return id;
}

Team_result read_result_team(Kovra::SQLite::Statement& statement, int team_column)
{
    Team_result team;
    read_team_column(statement, team_column, &team.team.id);
    read_team_column(statement, team_column + 1, &team.team.name);
    read_team_column(statement, team_column + 2, &team.team.nation.id);
    read_team_column(statement, team_column + 3, &team.team.nation.code);
    read_team_column(statement, team_column + 4, &team.team.nation.name);
    read_value(statement, bib, &team.bib);
    read_value(statement, start_time, &team.start_time);
    read_value(statement, rank, &team.rank);
    read_value(statement, finish_time, &team.finish_time);
    return team;
}

Athlete_result read_result_athlete(Kovra::SQLite::Statement& statement, const Person* person)
{
    Athlete_result athlete;
    if (person)
        athlete.person = *person;
    else
        read_person(statement, &athlete.person);
    read_nation(statement, race_nation_id, &athlete.race_nation);
    read_value(statement, bib, &athlete.bib);
    read_value(statement, start_time, &athlete.start_time);
    read_value(statement, rank, &athlete.rank);
    read_value(statement, finish_time, &athlete.finish_time);
    read_value(statement, points_hint, &athlete.points_hint);
    return athlete;
}

Loop_result read_result_loop(Kovra::SQLite::Statement& statement, int loop_column)
{
    Loop_result loop;
    read_value(statement, loop_column, &loop.number);
    read_value(statement, loop_column + 1, &loop.loop_time);
    read_value(statement, loop_column + 2, &loop.course_time);
    read_value(statement, loop_column + 3, &loop.range_time);
    read_value(statement, loop_column + 4, &loop.shooting_time);
    read_value(statement, loop_column + 5, &loop.misses);
    return loop;
}

void set_shooting_figures(int competition_id, Loop_result* loop)
{
    loop->shots.reset();
    loop->hits.reset();
    loop->penalty_loops.reset();
    loop->extra_rounds.reset();
    if (!loop->misses)
        return;
    const int shots = shooting_count(competition_id, *loop->misses);
    if (shots < 0)
        return; // an unknown competition: no shots are known
    loop->shots = shots;
    loop->hits = shots - *loop->misses;
    const auto penalty_extra = shooting_penalty_extra(competition_id, shots, *loop->misses);
    loop->penalty_loops = penalty_extra.first;
    loop->extra_rounds = penalty_extra.second;
}

bool is_shooting_loop(int competition_id, int number)
{
    const int position = shooting_position_id(competition_id, number);
    return position == 1 || position == 2;
}

namespace
{

void add_to(boost::optional<int>* total, const boost::optional<int>& value)
{
    if (value)
        *total = total->value_or(0) + *value;
}

} // namespace

void add_shooting_totals(int competition_id, const std::vector<Loop_result>& loops, Result_totals* totals)
{
    for (const auto& loop : loops)
    {
        if (loop.misses)
        {
            add_to(&totals->shots, loop.shots);
            add_to(&totals->hits, loop.hits);
            add_to(&totals->misses, loop.misses);
            add_to(&totals->penalty_loops, loop.penalty_loops);
            add_to(&totals->extra_rounds, loop.extra_rounds);
        }
        else if (is_shooting_loop(competition_id, loop.number))
        {
            // A shooting loop lacks its data: no totals at all.
            totals->shots.reset();
            totals->hits.reset();
            totals->misses.reset();
            totals->penalty_loops.reset();
            totals->extra_rounds.reset();
            return;
        }
    }
}

} // namespace Brenvik
