/*
 * Produces per-athlete figures for a set of races, settling what it can from the race fields. The
 * athletes' own entries and loops come from one statement, filtered to listed athletes and
 * nations. Races whose field is known and names no athlete twice are settled from that field, with
 * all course-rank ties decided in one batch. Every other race is loaded in full and run through
 * the race analysis. Both paths fill a Race_figures per race, from which the output is built in
 * the caller's race and athlete order.
 */
#include <BrenvikLib/Athlete_race_figures.h>

#include "Course_ties.h"
#include "Race_analysis_totals.h"
#include "Race_details_rows.h"
#include "Race_field.h"
#include "Result_sql.h"

#include <BrenvikLib/Race_analysis.h>
#include <Kovra/SQLite/SQLite.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <unordered_map>

namespace
{

using Brenvik::Field;
using Brenvik::Field_entry;

// One listed entry of one of the athletes, with its loops and their shooting figures.
struct Own_entry
{
    int entry_id = 0;
    int athlete_id = 0;
    boost::optional<int> rank;
    Optional_time finish_time;
    // -1 when the row's competition column is null; read_own_loop and the totals receive it as it
    // is.
    int competition_id = -1;
    std::vector<Loop_result> loops;
};

// Columns of the athletes' results statement.
enum Column
{
    // The enumerators are the column indices 0 to 13, so their order must follow the select list
    // of Result_sql::athletes_results.
    race_id,
    entry_id,
    athlete_id,
    nation_id,
    team_id,
    rank,
    finish_time,
    loop_number,
    loop_time,
    course_time,
    range_time,
    shooting_time,
    shooting_miss,
    competition_id
};

// Takes its argument by value and returns it sorted with duplicates removed; {3, 1, 3} gives {1,
// 3}.
std::vector<int> sorted_unique(std::vector<int> ids)
{
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

Own_entry read_own_entry(Kovra::SQLite::Statement& statement)
{
    using Kovra::SQLite::read_value;
    Own_entry entry;
    read_value(statement, entry_id, &entry.entry_id);
    read_value(statement, athlete_id, &entry.athlete_id);
    read_value(statement, rank, &entry.rank);
    read_value(statement, finish_time, &entry.finish_time);
    boost::optional<int> competition;
    read_value(statement, competition_id, &competition);
    entry.competition_id = competition.value_or(-1);
    return entry;
}

// `competition` is the owning entry's id, possibly -1, passed with the loop to
// set_shooting_figures after its times and misses are read.
Loop_result read_own_loop(Kovra::SQLite::Statement& statement, int competition)
{
    using Kovra::SQLite::read_value;
    Loop_result loop;
    read_value(statement, loop_number, &loop.number);
    read_value(statement, loop_time, &loop.loop_time);
    read_value(statement, course_time, &loop.course_time);
    read_value(statement, range_time, &loop.range_time);
    read_value(statement, shooting_time, &loop.shooting_time);
    read_value(statement, shooting_miss, &loop.misses);
    Brenvik::set_shooting_figures(competition, &loop);
    return loop;
}

// The listed entries of the athletes in the races, by race id, each race's in entry id order.
std::map<int, std::vector<Own_entry>> read_own_entries(Kovra::SQLite::Database& database,
                                                       const std::vector<int>& race_ids,
                                                       const std::vector<int>& athlete_ids,
                                                       const Brenvik::Listed_ids& listed)
{
    std::map<int, std::vector<Own_entry>> entries;
    Kovra::SQLite::Statement statement(database,
                                       Brenvik::Result_sql::athletes_results(race_ids, athlete_ids));
    Kovra::SQLite::Step step(statement);
    Own_entry* current = nullptr; // null while the loops of an entry that is not listed come
    // `started` makes the first row open an entry even when its id equals the initial current_id
    // of 0.
    bool started = false;
    int current_id = 0;
    while (step())
    {
        int id = 0;
        Kovra::SQLite::read_value(statement, entry_id, &id);
        // Each row is one loop; a change of entry id starts a new entry, so the rows of one entry
        // must arrive consecutively, or a later row of it would start a second Own_entry.
        if (!started || id != current_id)
        {
            started = true;
            current_id = id;
            current = nullptr;
            int athlete = 0;
            int nation = 0;
            Kovra::SQLite::read_value(statement, athlete_id, &athlete);
            Kovra::SQLite::read_value(statement, nation_id, &nation);
            // Unlisted entries are skipped with current left null, so their remaining loop rows
            // are dropped too.
            if (!listed.is_listed(athlete, nation))
                continue;
            int race = 0;
            Kovra::SQLite::read_value(statement, race_id, &race);
            // current is re-pointed right after this push_back, and nothing else is pushed into
            // this list while it is set, so it never refers to a moved element.
            std::vector<Own_entry>& list = entries[race];
            list.push_back(read_own_entry(statement));
            current = &list.back();
        }
        if (current)
            current->loops.push_back(read_own_loop(statement, current->competition_id));
    }
    return entries;
}

// A row of a race settled from its field: the athlete's entry, its row in the field and its rank.
struct Settled_row
{
    // Both pointers lead into containers that must stay unchanged while the row is used: the map
    // from read_own_entries and the fields map.
    const Own_entry* entry;
    const Field_entry* ranked;
    Optional_rank course_rank;
};

// Rebuilds the totals from the entry's own loops, using the field row's missing loops for the time
// totals; course_rank is the only rank it sets.
Athlete_race_figures figures_of(const Settled_row& row)
{
    const Own_entry& entry = *row.entry;
    Athlete_race_figures figures;
    figures.rank = entry.rank;
    figures.finish_time = entry.finish_time;
    Brenvik::add_shooting_totals(entry.competition_id, entry.loops, &figures.totals);
    Brenvik::set_time_totals(entry.competition_id, entry.loops, row.ranked->missing_loops, figures.totals);
    figures.totals.course_rank = row.course_rank;
    return figures;
}

// Keeps the analysed totals but clears the final time and every rank except course_rank, matching
// what figures_of(Settled_row) fills.
Athlete_race_figures figures_of(const Athlete_result& row)
{
    Athlete_race_figures figures;
    figures.rank = row.rank;
    figures.finish_time = row.finish_time;
    figures.totals = row.totals;
    figures.totals.cumulative_time.reset();
    figures.totals.cumulative_rank.reset();
    figures.totals.loop_rank.reset();
    figures.totals.range_rank.reset();
    figures.totals.shooting_rank.reset();
    return figures;
}

const Field_entry* find_entry(const Field& field, int entry_id)
{
    const auto found =
        std::find_if(field.begin(), field.end(),
                     [entry_id](const Field_entry& entry) { return entry.entry_id == entry_id; });
    return found == field.end() ? nullptr : &*found;
}

// A race's figures: settled from the fields, or read through the details and the analysis.
struct Race_figures
{
    std::vector<Settled_row> settled;     // the rows the analysis ranks
    std::vector<Athlete_result> analysed; // the same rows, of an open race
};

// A tie and where its rank goes.
struct Tie_slot
{
    Brenvik::Course_tie tie;
    // Position of the tied row in its race's settled vector, taken before the push_back that adds
    // it.
    std::size_t settled_index = 0;
};

// Settles each race from its field, noting the ties still to decide; returns the races that an
// athlete entered twice, which only their details settle.
std::vector<int> settle(const std::map<int, std::vector<Own_entry>>& own,
                        const std::unordered_map<int, Field>& fields, std::map<int, Race_figures>* races,
                        std::vector<Tie_slot>* ties)
{
    std::vector<int> open;
    for (const auto& race : own)
    {
        const auto found = fields.find(race.first);
        if (found == fields.end() || Brenvik::has_repeated_athlete(found->second))
        {
            open.push_back(race.first);
            continue;
        }
        const Field& field = found->second;
        const bool teams = Brenvik::has_teams(field);
        auto& settled = (*races)[race.first].settled;
        for (const Own_entry& entry : race.second)
        {
            const Field_entry* ranked = find_entry(field, entry.entry_id);
            // Entries missing from the field, or whose team membership differs from the field's,
            // get no figures from this race.
            if (!ranked || ranked->in_team() != teams)
                continue;
            const Brenvik::Course_rank rank = Brenvik::course_rank(field, *ranked);
            // The tie keeps a pointer to the field in `fields`, which must outlive decide_ties.
            if (rank.tied)
                ties->push_back(
                    Tie_slot{Brenvik::Course_tie{race.first, &field, ranked, rank}, settled.size()});
            settled.push_back(Settled_row{&entry, ranked, rank.rank});
        }
    }
    return open;
}

void decide_ties(Kovra::SQLite::Database& database, const std::vector<Tie_slot>& ties,
                 std::map<int, Race_figures>* races)
{
    // resolve_course_ties answers in the order asked, so ranks[i] belongs to ties[i].
    std::vector<Brenvik::Course_tie> asked;
    for (const Tie_slot& slot : ties)
        asked.push_back(slot.tie);
    const std::vector<Optional_rank> ranks = Brenvik::resolve_course_ties(database, asked);
    for (std::size_t i = 0; i < ties.size(); ++i)
        (*races)[ties[i].tie.race_id].settled[ties[i].settled_index].course_rank = ranks[i];
}

// The rows of the analysed details that the analysis ranks.
std::vector<Athlete_result> ranked_rows(Race_details& details)
{
    // Without teams the athlete rows are moved out whole; with teams only the members are
    // collected, team by team, and the team rows themselves are dropped.
    if (details.teams.empty())
        return std::move(details.athletes);
    std::vector<Athlete_result> members;
    for (Team_result& team : details.teams)
        std::move(team.members.begin(), team.members.end(), std::back_inserter(members));
    return members;
}

void analyse(Kovra::SQLite::Database& database, const std::vector<int>& open,
             std::map<int, Race_figures>* races)
{
    std::vector<Race_details> details;
    // details[i] is taken to be the details of race open[i]; the analysis then ranks them in place
    // before the rows are moved out.
    get_races_details_impl(database, open, &details);
    for (std::size_t i = 0; i < open.size(); ++i)
    {
        get_race_analysis_impl(database, open[i], &details[i]);
        (*races)[open[i]].analysed = ranked_rows(details[i]);
    }
}

void append_race(const Race_figures& race, std::size_t race_index, const std::vector<int>& athlete_ids,
                 std::vector<Athlete_race_figures>* figures)
{
    // Output order follows the caller's athlete vector, settled rows before analysed ones; each
    // matching row gives one figure, so an athlete with two entries in one race gets two.
    for (std::size_t a = 0; a < athlete_ids.size(); ++a)
    {
        auto append = [&](Athlete_race_figures made)
        {
            made.race_index = race_index;
            made.athlete_index = a;
            figures->push_back(std::move(made));
        };
        for (const Settled_row& settled : race.settled)
            if (settled.entry->athlete_id == athlete_ids[a])
                append(figures_of(settled));
        for (const Athlete_result& row : race.analysed)
            if (row.person.id == athlete_ids[a])
                append(figures_of(row));
    }
}

} // namespace

void get_athlete_race_figures_impl(Kovra::SQLite::Database& database, const std::vector<int>& race_ids,
                                   const std::vector<int>& athlete_ids,
                                   std::vector<Athlete_race_figures>* figures, std::size_t races_per_reader)
{
    // Sorting and deduplication serve only the queries; the output below walks the caller's
    // vectors, so race_index and athlete_index refer to them and a repeated id yields repeated
    // figures.
    const std::vector<int> races = sorted_unique(race_ids);
    const std::vector<int> athletes = sorted_unique(athlete_ids);
    if (races.empty() || athletes.empty())
        return;
    const Brenvik::Listed_ids listed(database);
    const std::map<int, std::vector<Own_entry>> own = read_own_entries(database, races, athletes, listed);
    std::vector<int> started;
    for (const auto& race : own)
        started.push_back(race.first);
    const std::unordered_map<int, Field> fields =
        Brenvik::read_fields(database, started, listed, races_per_reader);

    std::map<int, Race_figures> settled;
    std::vector<Tie_slot> ties;
    const std::vector<int> open = settle(own, fields, &settled, &ties);
    decide_ties(database, ties, &settled);
    analyse(database, open, &settled);

    // Built locally and appended at the end, so *figures keeps its earlier contents and is
    // untouched if a read throws.
    std::vector<Athlete_race_figures> made;
    for (std::size_t r = 0; r < race_ids.size(); ++r)
    {
        const auto race = settled.find(race_ids[r]);
        if (race != settled.end())
            append_race(race->second, r, athlete_ids, &made);
    }
    figures->insert(figures->end(), std::make_move_iterator(made.begin()),
                    std::make_move_iterator(made.end()));
}
