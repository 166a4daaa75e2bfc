#include <BrenvikLib/Race_details.h>

#include "Race_details_rows.h"
#include "Result_sql.h"

#include <Kovra/SQLite/SQLite.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <tuple>
#include <unordered_map>

namespace
{

// The race id and the entry id in the entries statement of many races.
constexpr int entries_race_column = 24;
constexpr int entries_entry_column = 25;

// An entry by its race, athlete and id, the order of the entries and loops statements.
using Entry_key = std::tuple<int, int, int>;

Entry_key read_entry_key(Kovra::SQLite::Statement& statement, int race_column, int athlete_column,
                         int entry_column)
{
    Entry_key key;
    Brenvik::read_int(statement, race_column, &std::get<0>(key));
    Brenvik::read_int(statement, athlete_column, &std::get<1>(key));
    Brenvik::read_int(statement, entry_column, &std::get<2>(key));
    return key;
}

// The races' competition ids; a race without a Race row is not listed.
std::map<int, int> read_competition_ids(Kovra::SQLite::Database& database, const std::vector<int>& race_ids)
{
    Kovra::SQLite::Statement statement(database, Brenvik::Result_sql::races_competition(race_ids));
    std::map<int, int> competitions;
    Kovra::SQLite::Step step(statement);
    while (step())
    {
        int race_id = 0;
        int competition_id = 0;
        Brenvik::read_int(statement, 0, &race_id);
        Brenvik::read_int(statement, 1, &competition_id);
        competitions[race_id] = competition_id;
    }
    return competitions;
}

int competition_of(const std::map<int, int>& competitions, int race_id)
{
    const auto found = competitions.find(race_id);
    return found == competitions.end() ? -1 : found->second;
}

// The loops statement of many races, stepped beside the entries statement: both go by race, athlete and
// entry.
class Loop_rows
{
public:
    Loop_rows(Kovra::SQLite::Database& database, const std::vector<int>& race_ids)
        : statement_(database, Brenvik::Result_sql::races_loops(race_ids)), step_(statement_)
    {
        next();
    }

    // The entry's loops in ascending number; passes over the loops of the entries before it, which the
    // entries statement does not list.
    std::vector<Loop_result> take(const Entry_key& entry)
    {
        std::vector<Loop_result> loops;
        loops.reserve(last_count_); // entries of a race mostly have as many loops as each other
        for (; row_ && *row_ <= entry; next())
            if (*row_ == entry)
                loops.push_back(Brenvik::read_result_loop(statement_, Brenvik::loops_loop_column));
        if (!loops.empty())
            last_count_ = loops.size();
        return loops;
    }

private:
    void next()
    {
        row_.reset();
        if (step_())
            row_ = read_entry_key(statement_, 0, 1, 2);
    }

    Kovra::SQLite::Statement statement_;
    Kovra::SQLite::Step step_;
    boost::optional<Entry_key> row_; // the entry of the current row; empty after the last
    std::size_t last_count_ = 0;     // loops of the last entry that had any
};

// The entries of one race, added in ascending athlete id, as the race details list them: the athletes
// without a team, and the teams in ascending id, each made from its first member, with their members.
class Race_entries
{
public:
    // Adds the entries statement's current row with the entry's loops. `persons` holds the athletes read
    // before from the statement, by id, and receives the athlete when it is new.
    void add(Kovra::SQLite::Statement& entries, std::vector<Loop_result> loops, int competition_id,
             std::unordered_map<int, Person>& persons)
    {
        for (auto& loop : loops)
            Brenvik::set_shooting_figures(competition_id, &loop);
        int athlete_id = 0;
        Brenvik::read_int(entries, 0, &athlete_id);
        const auto known = persons.find(athlete_id);
        Athlete_result athlete =
            Brenvik::read_result_athlete(entries, known == persons.end() ? nullptr : &known->second);
        if (known == persons.end())
            persons.emplace(athlete_id, athlete.person);
        athlete.loops = std::move(loops);
        athlete_twice_ = athlete_twice_ || athlete.person.id == last_athlete_id_;
        last_athlete_id_ = athlete.person.id;
        const boost::optional<int> team_id =
            Brenvik::read_result_team_id(entries, Brenvik::entries_team_column);
        if (!team_id)
        {
            details.athletes.push_back(std::move(athlete));
            return;
        }
        const auto position = team_positions_.try_emplace(*team_id, details.teams.size());
        if (position.second)
            details.teams.push_back(Brenvik::read_result_team(entries, Brenvik::entries_team_column));
        details.teams[position.first->second].members.push_back(std::move(athlete));
    }

    // Whether an athlete has two entries, which only a database without the unique index of the entries
    // holds; the race details join such entries into one row.
    bool has_athlete_twice() const { return athlete_twice_; }

    // After the race's last entry.
    void order_teams()
    {
        std::sort(details.teams.begin(), details.teams.end(),
                  [](const Team_result& a, const Team_result& b) { return a.team.id < b.team.id; });
    }

    Race_details details;

private:
    std::map<int, std::size_t> team_positions_; // team id: its position in the teams
    boost::optional<int> last_athlete_id_;
    bool athlete_twice_ = false;
};

} // namespace

void get_races_details_impl(Kovra::SQLite::Database& database, const std::vector<int>& race_ids,
                            std::vector<Race_details>* details)
{
    std::vector<int> unique_ids = race_ids;
    std::sort(unique_ids.begin(), unique_ids.end());
    unique_ids.erase(std::unique(unique_ids.begin(), unique_ids.end()), unique_ids.end());
    if (unique_ids.empty())
        return;

    const std::map<int, int> competitions = read_competition_ids(database, unique_ids);
    std::map<int, Race_entries> read;
    std::unordered_map<int, Person> persons; // an athlete's columns are the same in all its entries
    // One row per entry; an entry without loops is not listed, as in the race details.
    Kovra::SQLite::Statement entries(database, Brenvik::Result_sql::races_entries(unique_ids));
    Loop_rows loops(database, unique_ids);
    Kovra::SQLite::Step step(entries);
    while (step())
    {
        const Entry_key entry = read_entry_key(entries, entries_race_column, 0, entries_entry_column);
        std::vector<Loop_result> entry_loops = loops.take(entry);
        if (!entry_loops.empty())
        {
            const int race_id = std::get<0>(entry);
            read[race_id].add(entries, std::move(entry_loops), competition_of(competitions, race_id),
                              persons);
        }
    }
    for (const int id : unique_ids)
    {
        Race_entries& race = read[id];
        if (race.has_athlete_twice())
        {
            race.details = Race_details();
            get_race_details_impl(database, id, &race.details);
        }
        else
        {
            race.order_teams();
            Brenvik::complete_details(competition_of(competitions, id), race.details);
        }
    }

    // The last request of a race takes its record, earlier ones a copy.
    std::map<int, std::size_t> requests;
    for (const int id : race_ids)
        ++requests[id];
    std::vector<Race_details> ordered;
    ordered.reserve(race_ids.size());
    for (const int id : race_ids)
    {
        if (--requests[id] > 0)
            ordered.push_back(read[id].details);
        else
            ordered.push_back(std::move(read[id].details));
    }
    details->insert(details->end(), std::make_move_iterator(ordered.begin()),
                    std::make_move_iterator(ordered.end()));
}
