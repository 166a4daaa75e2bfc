#include "Race_details_rows.h"

#include <BrenvikLib/Qt_values.h>
#include <BrenvikLib/Row_readers.h>
#include <BrenvikLib/Scoring_rules.h>
#include <Kovra/SQLite/SQLite.h>

namespace Brenvik
{
namespace
{

// Columns of the race results statement.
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
    points_hint,
    loop_number,
    loop_time,
    course_time,
    range_time,
    shooting_time,
    shooting_miss,
    team_id,
    team_name,
    team_nation_id,
    team_nation_code,
    team_nation_name
};

void check(const Kovra::SQLite::Statement& statement, bool ok)
{
    if (!ok)
        Kovra::SQLite::throw_error(*statement.database);
}

template <typename T> void read(const Kovra::SQLite::Statement& statement, int column, T* value)
{
    check(statement, Kovra::SQLite::get_value(statement.handle, column, value));
}

void read_optional(const Kovra::SQLite::Statement& statement, int column, boost::optional<int>* value)
{
    check(statement, read_optional_int(statement.handle, column, value));
}

void read_optional(const Kovra::SQLite::Statement& statement, int column, Optional_time* value)
{
    check(statement, read_optional_duration(statement.handle, column, value));
}

void read_nation(const Kovra::SQLite::Statement& statement, int first_column, Nation* nation)
{
    read(statement, first_column, &nation->id);
    read(statement, first_column + 1, &nation->code);
    read(statement, first_column + 2, &nation->name);
}

void read_person(const Kovra::SQLite::Statement& statement, Person* person)
{
    read(statement, athlete_id, &person->id);
    read(statement, athlete_ibu_id, &person->ibu_id);
    read(statement, given_name, &person->given_name);
    read(statement, family_name, &person->family_name);
    read(statement, gender_id, &person->gender.id);
    read(statement, gender_name, &person->gender.name);
    read_nation(statement, nation_id, &person->nation);
    check(statement, read_optional_date(statement.handle, birthdate, &person->birthdate));
    read(statement, short_story, &person->short_story);
}

// The two values of an optional team nation column: empty reads as the default value.
template <typename T, typename Reader>
void read_team_column(const Kovra::SQLite::Statement& statement, int column, T* value, Reader reader)
{
    boost::optional<T> read_value;
    check(statement, reader(statement.handle, column, &read_value));
    *value = read_value.value_or(T());
}

} // namespace

void read_int(Kovra::SQLite::Statement& statement, int column, int* value)
{
    read(statement, column, value);
}

int read_competition_id(Kovra::SQLite::Statement& statement, int race_id)
{
    Kovra::SQLite::Step step(statement);
    Kovra::SQLite::bind_value(statement, 1, race_id);
    int competition_id = -1;
    if (step())
        read(statement, 0, &competition_id);
    return competition_id;
}

boost::optional<int> read_result_team_id(Kovra::SQLite::Statement& statement)
{
    boost::optional<int> id;
    read_optional(statement, team_id, &id);
    return id;
}

Team_result read_result_team(Kovra::SQLite::Statement& statement)
{
    Team_result team;
    read_team_column(statement, team_id, &team.team.id, read_optional_int);
    read_team_column(statement, team_name, &team.team.name, read_optional_string);
    read_team_column(statement, team_nation_id, &team.team.nation.id, read_optional_int);
    read_team_column(statement, team_nation_code, &team.team.nation.code, read_optional_qstring);
    read_team_column(statement, team_nation_name, &team.team.nation.name, read_optional_string);
    read_optional(statement, bib, &team.bib);
    read_optional(statement, start_time, &team.start_time);
    read_optional(statement, rank, &team.rank);
    read_optional(statement, finish_time, &team.finish_time);
    return team;
}

Athlete_result read_result_athlete(Kovra::SQLite::Statement& statement)
{
    Athlete_result athlete;
    read_person(statement, &athlete.person);
    read_nation(statement, race_nation_id, &athlete.race_nation);
    read_optional(statement, bib, &athlete.bib);
    read_optional(statement, start_time, &athlete.start_time);
    read_optional(statement, rank, &athlete.rank);
    read_optional(statement, finish_time, &athlete.finish_time);
    read_optional(statement, points_hint, &athlete.points_hint);
    return athlete;
}

Loop_result read_result_loop(Kovra::SQLite::Statement& statement)
{
    Loop_result loop;
    read(statement, loop_number, &loop.number);
    read_optional(statement, loop_time, &loop.loop_time);
    read_optional(statement, course_time, &loop.course_time);
    read_optional(statement, range_time, &loop.range_time);
    read_optional(statement, shooting_time, &loop.shooting_time);
    read_optional(statement, shooting_miss, &loop.misses);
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
