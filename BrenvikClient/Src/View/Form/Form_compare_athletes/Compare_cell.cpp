#include "View/Form/Form_compare_athletes/Compare_cell.h"

#include "View/Base/Value_formatters.h"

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

void fill_compare_cell(Compare_cell& cell, const Athlete_race_figures& figures, bool team_race)
{
    cell.race_rank = figures.rank;
    cell.misses = figures.totals.misses;
    cell.penalty_loops = figures.totals.penalty_loops;
    cell.extra_rounds = figures.totals.extra_rounds;
    if (figures.totals.course_rank)
        cell.speed_rank = figures.totals.course_rank->first;
    cell.cumulative_time = team_race ? figures.totals.loop_time : figures.finish_time;
    cell.shooting_time = figures.totals.shooting_time;
    cell.course_time = figures.totals.course_time;
}

Compare_cells compute_compare_cells(Kovra::SQLite::Database& database, const std::vector<Race>& races,
                                    const std::vector<Person>& athletes)
{
    Compare_cells cells(races.size(), std::vector<Compare_cell>(athletes.size()));
    std::vector<int> race_ids;
    for (const Race& race : races)
        race_ids.push_back(race.id);
    std::vector<int> athlete_ids;
    for (const Person& athlete : athletes)
        athlete_ids.push_back(athlete.id);
    std::vector<Athlete_race_figures> figures;
    get_athlete_race_figures_impl(database, race_ids, athlete_ids, &figures);
    // The figures come by race, athlete and row: a later row of an athlete overwrites an earlier one.
    for (const Athlete_race_figures& figure : figures)
        fill_compare_cell(cells[figure.race_index][figure.athlete_index], figure,
                          is_team(races[figure.race_index].competition.id));
    return cells;
}
