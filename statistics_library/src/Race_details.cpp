#include <BrenvikLib/Race_details.h>

#include "Race_details_rows.h"
#include "Result_sql.h"

#include <BrenvikLib/Scoring_rules.h>
#include <Kovra/SQLite/SQLite.h>

#include <algorithm>

namespace
{

template <typename Row> std::size_t most_loops(const std::vector<Row>& rows)
{
    std::size_t most = 0;
    for (const Row& row : rows)
        most = std::max(most, row.loops.size());
    return most;
}

int first_loop_number(const Athlete_result& member)
{
    return member.loops.empty() ? 0 : member.loops.front().number;
}

// Team loops from the members' loops: one per number, ascending, with the shooting figures of the
// member who ran it (the later member's where two ran the same number).
void complete_team(int competition_id, Team_result& team)
{
    std::size_t member_loops = 0;
    for (auto& member : team.members)
    {
        Brenvik::add_shooting_totals(competition_id, member.loops, &member.totals);
        member_loops += member.loops.size();
    }
    team.loops.reserve(member_loops);
    std::stable_sort(team.members.begin(), team.members.end(),
                     [](const Athlete_result& a, const Athlete_result& b)
                     { return first_loop_number(a) < first_loop_number(b); });
    for (const auto& member : team.members)
        for (const auto& loop : member.loops)
            if (!find_loop(team.loops, loop.number))
            {
                team.loops.emplace_back();
                team.loops.back().number = loop.number;
            }
    std::stable_sort(team.loops.begin(), team.loops.end(),
                     [](const Loop_result& a, const Loop_result& b) { return a.number < b.number; });
    for (const auto& member : team.members)
        for (const auto& loop : member.loops)
        {
            Loop_result* team_loop = find_loop(team.loops, loop.number);
            team_loop->shots = loop.shots;
            team_loop->hits = loop.hits;
            team_loop->misses = loop.misses;
            team_loop->penalty_loops = loop.penalty_loops;
            team_loop->extra_rounds = loop.extra_rounds;
        }
    Brenvik::add_shooting_totals(competition_id, team.loops, &team.totals);
}

} // namespace

namespace Brenvik
{

void Result_rows::add(Kovra::SQLite::Statement& statement, int competition_id)
{
    bool new_team = false;
    const boost::optional<int> team_id = read_result_team_id(statement, result_team_column);
    if (team_id && team_id != last_team_id_)
    {
        last_team_id_ = *team_id;
        details_->teams.push_back(read_result_team(statement, result_team_column));
        new_team = true; // a new team always starts a new member list
    }
    int athlete_id = 0;
    read_int(statement, 0, &athlete_id);
    if (new_team || athlete_id != last_athlete_id_)
    {
        last_athlete_id_ = athlete_id;
        auto& list = details_->teams.empty() ? details_->athletes : details_->teams.back().members;
        list.push_back(read_result_athlete(statement));
    }
    Loop_result loop = read_result_loop(statement, result_loop_column);
    set_shooting_figures(competition_id, &loop);
    // The loop belongs to the athlete or member just read.
    Athlete_result& row =
        details_->teams.empty() ? details_->athletes.back() : details_->teams.back().members.back();
    row.loops.push_back(std::move(loop));
}

void complete_details(int competition_id, Race_details& details)
{
    for (auto& team : details.teams)
        complete_team(competition_id, team);
    for (auto& athlete : details.athletes)
        add_shooting_totals(competition_id, athlete.loops, &athlete.totals);

    const std::size_t loop_count = race_loop_count(details);
    for (std::size_t i = 0; i < loop_count; ++i)
        details.shooting_position_ids.push_back(
            shooting_position_id(competition_id, static_cast<int>(i) + 1));
    details.has_start_time_gap = has_start_time_gap(competition_id);
}

std::size_t race_loop_count(const Race_details& details)
{
    return details.teams.empty() ? most_loops(details.athletes) : most_loops(details.teams);
}

} // namespace Brenvik

const Loop_result* find_loop(const std::vector<Loop_result>& loops, int number)
{
    // Loops are usually numbered 1, 2, ... in order: try the matching position first.
    const auto position = static_cast<std::size_t>(number) - 1;
    if (number >= 1 && position < loops.size() && loops[position].number == number)
        return &loops[position];
    for (const auto& loop : loops)
        if (loop.number == number)
            return &loop;
    return nullptr;
}

Loop_result* find_loop(std::vector<Loop_result>& loops, int number)
{
    return const_cast<Loop_result*>(find_loop(static_cast<const std::vector<Loop_result>&>(loops), number));
}

void get_race_details_impl(Kovra::SQLite::Database& database, int race_id, Race_details* details)
{
    Kovra::SQLite::Statement competition(database, Brenvik::Result_sql::race_competition);
    Kovra::SQLite::Statement results(database, Brenvik::Result_sql::race_results);
    const int competition_id = Brenvik::read_competition_id(competition, race_id);
    Kovra::SQLite::Step step(results);
    Kovra::SQLite::bind_value(results, 1, race_id);
    Brenvik::Result_rows rows(*details);
    while (step())
        rows.add(results, competition_id);
    Brenvik::complete_details(competition_id, *details);
}
