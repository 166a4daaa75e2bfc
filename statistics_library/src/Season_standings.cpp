#include "Season_standings.h"

#include <BrenvikLib/Ids.h>
#include <BrenvikLib/Scoring_rules.h>
#include <Kovra/SQLite/Error.h>

#include <algorithm>
#include <string>
#include <unordered_map>

namespace Brenvik
{
namespace
{

using namespace BrenvikLib;

// Races whose results are read together: enough that one pass of the statements serves many races, few
// enough that their results stay in the processor's caches while they are added.
constexpr std::size_t races_per_read = 16;

constexpr int misuse_code = 21; // SQLITE_MISUSE: a reader that breaks its contract

// A nation's athletes in one individual race, for the nations' overall score.
struct Nations_cup_entry
{
    Nation nation;
    std::vector<std::pair<Person, int>> athletes; // with their ranks
};

bool contains(const std::vector<int>& ids, int id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Rows by id; a missing row is appended with one empty entry per race.
template <typename Row> class Row_index
{
public:
    Row_index(std::vector<Row>* rows, std::size_t race_count) : rows_(rows), race_count_(race_count)
    {
        for (std::size_t i = 0; i < rows->size(); ++i)
            positions_.emplace(id_of((*rows)[i]), i);
    }

    template <typename Init> Row& find_or_add(int id, Init init)
    {
        const auto found = positions_.emplace(id, rows_->size());
        if (!found.second)
            return (*rows_)[found.first->second];
        rows_->emplace_back();
        Row& row = rows_->back();
        init(row);
        row.races.resize(race_count_);
        return row;
    }

private:
    static int id_of(const Season_athlete& row) { return row.person.id; }
    static int id_of(const Season_nation& row) { return row.nation.id; }

    std::vector<Row>* rows_;
    std::size_t race_count_;
    std::unordered_map<int, std::size_t> positions_;
};

class Accumulator
{
public:
    Accumulator(const Season_key& key, const std::vector<Race>& races, std::vector<Season_athlete>* athletes,
                std::vector<Season_nation>* nations)
        : key_(key), athlete_rows_(athletes, races.size()), nation_rows_(nations, races.size())
    {
        get_score_type_ids(key.season, key.level_id, key.age_class_id, &score_type_ids_);
        get_athletes_score_type_ids(key.season, key.level_id, key.age_class_id, &athletes_score_type_ids_);
        get_nations_score_type_ids(key.season, key.level_id, key.age_class_id, &nations_score_type_ids_);
    }

    // Race `index` of the list, with its results.
    void add_race(std::size_t index, const Race& race, const Race_details& details, Season_races_info& info);

private:
    int points_of(int score_type_id, int rank) const
    {
        return points(key_.season, key_.level_id, key_.age_class_id, score_type_id, race_->competition.id,
                      rank, starters_);
    }
    bool in_area(int rank) const
    {
        return in_points_area(race_->event.season, race_->event.level.id, race_->age_class.id,
                              race_->competition.id, rank);
    }
    Season_athlete& athlete_row(const Athlete_result& result);
    Season_nation& nation_row(const Nation& nation);
    void add_shooting(Season_athlete& row, const Athlete_result& result) const;
    void add_team(const Team_result& team);
    void add_athlete(const Athlete_result& athlete, std::vector<Nations_cup_entry>& nations_cup);
    void add_nations_cup(std::vector<Nations_cup_entry>& nations_cup);

    Season_key key_;
    Row_index<Season_athlete> athlete_rows_;
    Row_index<Season_nation> nation_rows_;
    std::vector<int> score_type_ids_;
    std::vector<int> athletes_score_type_ids_;
    std::vector<int> nations_score_type_ids_;

    // The race being added.
    std::size_t race_index_ = 0;
    const Race* race_ = nullptr;
    const std::vector<int>* race_score_type_ids_ = nullptr;
    int starters_ = 0;
};

int count_starters(const Race_details& details)
{
    const auto classified = [](const auto& row) { return row.rank && *row.rank <= Status_rank::last_place; };
    if (!details.teams.empty())
        return static_cast<int>(std::count_if(details.teams.begin(), details.teams.end(), classified));
    return static_cast<int>(std::count_if(details.athletes.begin(), details.athletes.end(), classified));
}

void Accumulator::add_race(std::size_t index, const Race& added, const Race_details& details,
                           Season_races_info& info)
{
    race_index_ = index;
    race_ = &added;
    std::vector<int> counting;
    for (const int score_type_id : score_type_ids_)
        if (points(key_.season, key_.level_id, key_.age_class_id, score_type_id, added.competition.id, 1,
                   1) >= 0)
            counting.push_back(score_type_id);
    info.score_type_ids.push_back(std::move(counting));
    info.competition_ids.push_back(added.competition.id);
    race_score_type_ids_ = &info.score_type_ids.back();
    starters_ = count_starters(details);

    for (const auto& team : details.teams)
        if (team.rank)
            add_team(team);
    std::vector<Nations_cup_entry> nations_cup;
    for (const auto& athlete : details.athletes)
        if (athlete.rank)
            add_athlete(athlete, nations_cup);
    add_nations_cup(nations_cup);
}

Season_athlete& Accumulator::athlete_row(const Athlete_result& result)
{
    Season_athlete& row = athlete_rows_.find_or_add(result.person.id, [&](Season_athlete& added)
                                                    { added.person = result.person; });
    row.nation = result.race_nation;
    return row;
}

Season_nation& Accumulator::nation_row(const Nation& nation)
{
    return nation_rows_.find_or_add(nation.id, [&](Season_nation& added) { added.nation = nation; });
}

void Accumulator::add_shooting(Season_athlete& row, const Athlete_result& result) const
{
    const int competition_id = race_->competition.id;
    for (const auto& loop : result.loops)
        if (loop.misses)
            row.total.shooting.add(competition_id, shooting_position_id(competition_id, loop.number),
                                   loop.misses);
}

// A nation with several teams in a race keeps the pair of its best-scoring team, whatever the order the
// teams come in; on equal points the pairs are the same.
void keep_better_points(Season_race& entry, int score_type_id, int earned)
{
    const auto held = entry.points(score_type_id);
    if (!held || held->first < earned)
        entry.set_points(score_type_id, {earned, true});
}

// A relay gives its nation the team's result and points, and its members of the gender the team's rank
// and their own shooting, without points.
void Accumulator::add_team(const Team_result& team)
{
    const int rank = *team.rank;
    if (!nations_score_type_ids_.empty())
    {
        Season_nation& row = nation_row(team.team.nation);
        row.total.ranks_statistics.add(rank, in_area(rank), race_->competition.id);
        Season_race& entry = row.races[race_index_];
        entry.add_rank(rank);
        for (const int score_type_id : *race_score_type_ids_)
            if (contains(nations_score_type_ids_, score_type_id))
                keep_better_points(entry, score_type_id, points_of(score_type_id, rank));
    }
    for (const auto& member : team.members)
    {
        if (member.person.gender.id != key_.gender_id)
            continue;
        Season_athlete& row = athlete_row(member);
        row.total.ranks_statistics.add(rank, in_area(rank), race_->competition.id);
        row.races[race_index_].add_rank(rank);
        add_shooting(row, member);
    }
}

void Accumulator::add_athlete(const Athlete_result& athlete, std::vector<Nations_cup_entry>& nations_cup)
{
    const int rank = *athlete.rank;
    Season_athlete& row = athlete_row(athlete);
    row.total.ranks_statistics.add(rank, in_area(rank), race_->competition.id);
    Season_race& entry = row.races[race_index_];
    entry.add_rank(rank);
    add_shooting(row, athlete);
    for (const int score_type_id : *race_score_type_ids_)
    {
        if (score_type_id == Score_type_id::nations_cup)
        {
            auto found = std::find_if(nations_cup.begin(), nations_cup.end(),
                                      [&](const Nations_cup_entry& e)
                                      { return e.nation.id == athlete.race_nation.id; });
            if (found == nations_cup.end())
                found = nations_cup.insert(nations_cup.end(), Nations_cup_entry{athlete.race_nation, {}});
            found->athletes.emplace_back(athlete.person, rank);
        }
        else if (contains(athletes_score_type_ids_, score_type_id))
        {
            const int p = athlete.points_hint ? *athlete.points_hint : points_of(score_type_id, rank);
            entry.set_points(score_type_id, {p, true});
        }
    }
}

// The best three athletes of each nation by rank score for it.
void Accumulator::add_nations_cup(std::vector<Nations_cup_entry>& nations_cup)
{
    for (auto& nation_entry : nations_cup)
    {
        Season_nation& row = nation_row(nation_entry.nation);
        row.total.ranks_statistics.add(boost::none, false, race_->competition.id);
        auto& athletes = nation_entry.athletes;
        std::stable_sort(athletes.begin(), athletes.end(),
                         [](const auto& a, const auto& b) { return a.second < b.second; });
        Season_race& entry = row.races[race_index_];
        int sum = 0;
        for (std::size_t k = 0; k < athletes.size() && k < 3; ++k)
        {
            const Person& person = athletes[k].first;
            const int rank = athletes[k].second;
            entry.add_rank(rank);
            const int p = points_of(Score_type_id::nations_cup, rank);
            sum += p;
            entry.nc_athletes().emplace_back(person, p, rank);
            if (p > 0)
                row.total.add_nc_athlete(person, p);
        }
        entry.set_points(Score_type_id::nations_cup, {sum, true});
    }
}

} // namespace

void accumulate_season_standings(const Season_key& key, const std::vector<Race>& races,
                                 const Races_details_reader& read_details,
                                 std::vector<Season_athlete>* athletes, std::vector<Season_nation>* nations)
{
    Accumulator accumulator(key, races, athletes, nations);
    Season_races_info info;
    for (std::size_t first = 0; first < races.size(); first += races_per_read)
    {
        const std::size_t end = std::min(races.size(), first + races_per_read);
        std::vector<int> race_ids;
        for (std::size_t i = first; i < end; ++i)
            race_ids.push_back(races[i].id);
        std::vector<Race_details> details;
        read_details(race_ids, &details);
        if (details.size() != race_ids.size())
            throw Kovra::SQLite::Error(misuse_code, "the reader of races gave " +
                                                        std::to_string(details.size()) + " results for " +
                                                        std::to_string(race_ids.size()) + " races");
        for (std::size_t i = first; i < end; ++i)
            accumulator.add_race(i, races[i], details[i - first], info);
    }
    for (auto& row : *athletes)
        set_athlete_totals(key, info, row);
    for (auto& row : *nations)
        set_nation_totals(key, info, row);
}

} // namespace Brenvik
