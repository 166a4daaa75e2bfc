#include "Course_ties.h"

#include "Race_details_rows.h"
#include "Result_sql.h"

#include <BrenvikLib/Race_analysis.h>
#include <Kovra/SQLite/SQLite.h>

#include <algorithm>
#include <map>

namespace Brenvik
{

namespace
{

// The rows a tie is decided on: the rows of its ranking with the same total. The analysis' sorts by
// the loops that none of them has keep them in their order, so analysing them alone orders them as
// analysing the whole race does.
std::vector<const Field_entry*> tie_rows(const Course_tie& tie)
{
    const bool teams = has_teams(*tie.field);
    std::vector<const Field_entry*> rows;
    for (const Field_entry& other : *tie.field)
        if (same_ranking(*tie.entry, other, teams) && other.course_total == tie.entry->course_total)
            rows.push_back(&other);
    return rows;
}

// The start time and loops of each entry, by entry id.
std::map<int, Athlete_result> read_rows(Kovra::SQLite::Database& database, const std::vector<int>& entry_ids)
{
    using Kovra::SQLite::read_value;
    std::map<int, Athlete_result> rows;
    Kovra::SQLite::Statement statement(database, Result_sql::entries_loop_times(entry_ids));
    Kovra::SQLite::Step step(statement);
    while (step())
    {
        int entry_id = 0;
        read_value(statement, 0, &entry_id);
        Athlete_result& row = rows[entry_id];
        read_value(statement, 1, &row.start_time);
        Loop_result loop;
        read_value(statement, 2, &loop.number);
        read_value(statement, 3, &loop.loop_time);
        read_value(statement, 4, &loop.course_time);
        read_value(statement, 5, &loop.range_time);
        read_value(statement, 6, &loop.shooting_time);
        row.loops.push_back(std::move(loop));
    }
    return rows;
}

bool by_athlete(const Field_entry* a, const Field_entry* b)
{
    return a->athlete_id < b->athlete_id;
}

// Details of only these rows, in the order of the race's details: athletes by athlete id, or teams by
// team id with their members by athlete id (all of one leg).
Race_details partial_details(std::vector<const Field_entry*> entries,
                             const std::map<int, Athlete_result>& rows)
{
    std::sort(entries.begin(), entries.end(),
              [](const Field_entry* a, const Field_entry* b)
              { return a->team_id == b->team_id ? by_athlete(a, b) : a->team_id < b->team_id; });
    Race_details details;
    for (const Field_entry* entry : entries)
    {
        Athlete_result row = rows.at(entry->entry_id);
        row.person.id = entry->athlete_id;
        if (!entry->in_team())
        {
            details.athletes.push_back(std::move(row));
            continue;
        }
        if (details.teams.empty() || details.teams.back().team.id != *entry->team_id)
        {
            details.teams.emplace_back();
            details.teams.back().team.id = *entry->team_id;
        }
        details.teams.back().members.push_back(std::move(row));
    }
    return details;
}

std::vector<const Athlete_result*> ranked_rows(const Race_details& details)
{
    std::vector<const Athlete_result*> rows;
    for (const Athlete_result& athlete : details.athletes)
        rows.push_back(&athlete);
    for (const Team_result& team : details.teams)
        for (const Athlete_result& member : team.members)
            rows.push_back(&member);
    return rows;
}

// The tied entry's rank: the rows with a smaller total come first, then the tied rows in the order
// that the analysis of the partial details gives them.
Optional_rank decide(Kovra::SQLite::Database& database, const Course_tie& tie,
                     const std::map<int, Athlete_result>& rows)
{
    Race_details details = partial_details(tie_rows(tie), rows);
    get_race_analysis_impl(database, tie.race_id, &details);
    int rank = 1;
    for (const Athlete_result* row : ranked_rows(details))
        if (row->person.id == tie.entry->athlete_id && row->totals.course_rank)
            rank = row->totals.course_rank->first;
    return std::make_pair(tie.rank.rank->first + rank - 1, tie.rank.rank->second);
}

} // namespace

std::vector<Optional_rank> resolve_course_ties(Kovra::SQLite::Database& database,
                                               const std::vector<Course_tie>& ties)
{
    std::vector<int> entry_ids;
    for (const Course_tie& tie : ties)
        for (const Field_entry* row : tie_rows(tie))
            entry_ids.push_back(row->entry_id);
    std::vector<Optional_rank> ranks;
    if (entry_ids.empty())
        return ranks;
    const std::map<int, Athlete_result> rows = read_rows(database, entry_ids);
    for (const Course_tie& tie : ties)
        ranks.push_back(decide(database, tie, rows));
    return ranks;
}

} // namespace Brenvik
