#include "View/Form/Form_compare_athletes/Compare_cell.h"

#include "View/Base/Value_formatters.h"

#include <BrenvikLib/Race_analysis.h>
#include <BrenvikLib/Scoring_rules.h>

Compare_cell_texts compare_cell_texts(const Compare_cell& cell)
{
    Compare_cell_texts texts;
    texts.race_rank = format_rank(cell.race_rank);
    texts.shooting = format_shooting_misses(cell.penalty_loops, cell.extra_rounds);
    texts.speed_rank = format_rank(cell.speed_rank);
    texts.cumulative_time = format_optional_time(cell.cumulative_time);
    texts.shooting_time = format_optional_time(cell.shooting_time);
    texts.course_time = format_optional_time(cell.course_time);
    return texts;
}

void fill_compare_cell(Compare_cell& cell, const Athlete_result& result, bool team_race)
{
    cell.race_rank = result.rank;
    cell.misses = result.totals.misses;
    cell.penalty_loops = result.totals.penalty_loops;
    cell.extra_rounds = result.totals.extra_rounds;
    if (result.totals.course_rank)
        cell.speed_rank = result.totals.course_rank->first;
    cell.cumulative_time = team_race ? result.totals.loop_time : result.finish_time;
    cell.shooting_time = result.totals.shooting_time;
    cell.course_time = result.totals.course_time;
}

namespace
{

// The result rows that may belong to an athlete: every team member when the race has teams, else
// every athlete row.
std::vector<const Athlete_result*> candidate_rows(const Race_details& details)
{
    std::vector<const Athlete_result*> rows;
    if (!details.teams.empty())
    {
        for (const Team_result& team : details.teams)
            for (const Athlete_result& member : team.members)
                rows.push_back(&member);
    }
    else
    {
        for (const Athlete_result& athlete : details.athletes)
            rows.push_back(&athlete);
    }
    return rows;
}

bool has_result(const Race_details& details, const std::vector<Person>& athletes)
{
    for (const Athlete_result* row : candidate_rows(details))
        for (const Person& athlete : athletes)
            if (row->person.id == athlete.id)
                return true;
    return false;
}

} // namespace

Compare_cells compute_compare_cells(Kovra::SQLite::Database& database, const std::vector<Race>& races,
                                    const std::vector<Person>& athletes)
{
    Compare_cells cells(races.size(), std::vector<Compare_cell>(athletes.size()));
    for (std::size_t j = 0; j < races.size(); ++j)
    {
        const Race& race = races[j];
        Race_details details;
        get_race_details_impl(database, race.id, &details);
        if (!has_result(details, athletes))
            continue;
        // The analysis completes the rows in place, so it runs before any row is read.
        get_race_analysis_impl(database, race.id, &details);
        const bool team_race = is_team(race.competition.id);
        const std::vector<const Athlete_result*> rows = candidate_rows(details);
        for (std::size_t i = 0; i < athletes.size(); ++i)
            for (const Athlete_result* row : rows)
                if (row->person.id == athletes[i].id)
                    fill_compare_cell(cells[j][i], *row, team_race);
    }
    return cells;
}
