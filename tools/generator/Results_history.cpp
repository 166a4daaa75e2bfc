#include "Results_history.h"

#include "Calendar.h"
#include "Generator.h"
#include "Reference_data.h"

#include <Brenvik/Schema/Results_schema.h>
#include <BrenvikLib/Ids.h>
#include <BrenvikLib/Scoring_rules.h>
#include <Kovra/SQLite/SQLite.h>

#include <algorithm>
#include <cmath>

namespace Brenvik
{
namespace Generator
{

using namespace BrenvikLib;

namespace
{

const char* gender_letter(int gender_id)
{
    return gender_id == Gender_id::men ? "M" : gender_id == Gender_id::women ? "W" : "X";
}

const char* age_letter(int age_class_id)
{
    return age_class_id == Age_class_id::senior ? "S" : age_class_id == Age_class_id::junior ? "J" : "Y";
}

const char* competition_code(int competition_id)
{
    static const char* codes[] = {"", "IN", "SP", "PU", "MS", "RL", "MX"};
    return codes[competition_id];
}

} // namespace

Results_history::Results_history(Kovra::SQLite::Database& db, Database_writer& writer,
                                 const Size_profile& profile, std::uint64_t seed)
    : db_(db), writer_(writer), profile_(profile), random_(seed), roster_(profile_, random_),
      athletes_(writer, random_, profile.last_season), simulator_(roster_, random_)
{
}

void Results_history::write_nations_and_places()
{
    for (std::size_t i = 0; i < nations().size(); ++i)
        writer_.add_nation(static_cast<int>(i) + 1, nations()[i].code, nations()[i].name);
    for (std::size_t i = 0; i < places().size(); ++i)
    {
        const auto& place = places()[i];
        const auto nation = std::find_if(nations().begin(), nations().end(),
                                         [&](const Nation_info& n) { return n.code == place.nation_code; });
        const int id = static_cast<int>(i) + 1;
        writer_.add_place(id, place.name, static_cast<int>(nation - nations().begin()) + 1);
        place_ids_[place.name] = id;
    }
}

void Results_history::write_season(int season)
{
    for (const Athlete* athlete : roster_.start_season(season))
    {
        athletes_.write(*athlete, season);
        ++athlete_count_;
    }
    for (const auto& event : plan_season(season, profile_, random_))
        write_event(event);
    write_season_records(db_, season, &writer_);
}

void Results_history::write_event(const Event_plan& event)
{
    const int event_id = writer_.add_event(event, place_ids_.at(event.place));
    std::map<Field_key, std::vector<const Athlete*>> fields;
    std::map<Field_key, std::vector<Entry>> sprints;
    const Data_quality quality = data_quality(event.season);
    int number = 0;
    for (const auto& race : event.races)
    {
        std::vector<Entry> entries;
        if (race.competition_id >= Competition_id::relay)
        {
            entries = simulator_.relay(race, event.season, relay_teams(event, race), quality);
        }
        else
        {
            const Field_key key(race.gender_id, race.age_class_id);
            if (!fields.count(key))
                fields[key] = select_field(event, race.gender_id, race.age_class_id);
            const auto sprint = sprints.find(key);
            entries = simulator_.individual(
                race, event.season,
                starters(event, race, fields[key], sprint == sprints.end() ? nullptr : &sprint->second),
                quality);
            add_points_hints(event, race, &entries);
            if (race.competition_id == Competition_id::sprint)
                sprints[key] = entries;
        }
        if (entries.empty())
            continue;
        const int race_id = writer_.add_race(race, event_id, race_ibu_id(event, race, ++number));
        writer_.add_entries(race_id, entries);
    }
}

int Results_history::world_cup_quota(int nation) const
{
    const double strength = nations()[static_cast<std::size_t>(nation)].strength;
    return std::max(1, static_cast<int>(std::lround(strength * profile_.world_cup_quota)));
}

std::vector<const Athlete*> Results_history::select_field(const Event_plan& event, int gender_id,
                                                          int age_class_id)
{
    std::vector<const Athlete*> field;
    for (int nation = 0; nation < static_cast<int>(nations().size()); ++nation)
    {
        const auto& squad = roster_.squad(nation, gender_id, age_class_id);
        const int size = static_cast<int>(squad.size());
        int first = 0;
        int count = profile_.championship_quota;
        if (event.level_id == Level_id::world_cup)
        {
            count = world_cup_quota(nation);
        }
        else if (event.level_id >= Level_id::european_championship && age_class_id == Age_class_id::senior)
        {
            // The European levels get the athletes just below the World Cup team.
            count = event.level_id == Level_id::european_cup ? profile_.european_cup_quota
                                                             : profile_.championship_quota;
            first = std::min(world_cup_quota(nation), std::max(0, size - count));
        }
        else if (event.level_id == Level_id::european_cup)
        {
            count = profile_.european_cup_quota;
        }
        for (int i = first; i < std::min(size, first + count); ++i)
            if (random_.chance(0.93))
                field.push_back(squad[static_cast<std::size_t>(i)]);
    }
    return field;
}

std::vector<Starter> Results_history::starters(const Event_plan& event, const Race_plan& race,
                                               const std::vector<const Athlete*>& field,
                                               const std::vector<Entry>* sprint)
{
    std::vector<Starter> result;
    const auto add = [&](const Athlete* athlete, boost::optional<int> start_time)
    {
        Starter starter;
        starter.athlete = athlete;
        starter.nation = athlete->nation_in(event.season);
        starter.bib = static_cast<int>(result.size()) + 1;
        starter.start_time = start_time;
        result.push_back(starter);
    };
    if (race.competition_id == Competition_id::pursuit && sprint)
    {
        std::vector<const Entry*> qualified;
        for (const auto& entry : *sprint)
            if (entry.rank && *entry.rank <= 60)
                qualified.push_back(&entry);
        std::stable_sort(qualified.begin(), qualified.end(),
                         [](const Entry* a, const Entry* b) { return *a->rank < *b->rank; });
        for (const Entry* entry : qualified)
            add(entry->athlete, (*entry->finish_time - *qualified.front()->finish_time) / 10 * 10);
    }
    else if (race.competition_id == Competition_id::mass_start)
    {
        std::vector<std::pair<double, const Athlete*>> ranked;
        for (const Athlete* athlete : field)
            ranked.emplace_back(roster_.speed(*athlete, event.season), athlete);
        std::stable_sort(ranked.begin(), ranked.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (std::size_t i = 0; i < std::min<std::size_t>(30, ranked.size()); ++i)
            add(ranked[i].second, boost::none);
    }
    else
    {
        std::vector<const Athlete*> order;
        for (const Athlete* athlete : field)
            if (random_.chance(0.97))
                order.push_back(athlete);
        random_.shuffle(order);
        for (const Athlete* athlete : order)
            add(athlete, boost::none);
    }
    return result;
}

std::vector<const Athlete*> Results_history::relay_squad(int nation, int gender_id, int age_class_id)
{
    std::vector<const Athlete*> members;
    for (const Athlete* athlete : roster_.squad(nation, gender_id, age_class_id))
        if (random_.chance(0.93))
            members.push_back(athlete);
    return members;
}

std::vector<Relay_team> Results_history::relay_teams(const Event_plan& event, const Race_plan& race)
{
    const bool mixed = race.competition_id == Competition_id::mixed_relay;
    const std::size_t legs = static_cast<std::size_t>(relay_legs(race.distance_id));
    // Nations send the athletes of their squad that are fit, fastest first.
    std::vector<Relay_team> teams;
    for (int nation = 0; nation < static_cast<int>(nations().size()); ++nation)
    {
        std::vector<std::vector<const Athlete*>> squads;
        if (mixed)
        {
            const auto women = relay_squad(nation, Gender_id::women, race.age_class_id);
            const auto men = relay_squad(nation, Gender_id::men, race.age_class_id);
            if (women.size() >= 2 && men.size() >= 2)
                squads.push_back({women[1], women[0], men[1], men[0]});
        }
        else
        {
            const auto members = relay_squad(nation, race.gender_id, race.age_class_id);
            const bool second = event.level_id == Level_id::european_cup &&
                                nations()[static_cast<std::size_t>(nation)].strength >= 0.7;
            for (std::size_t start = 0; start + legs <= members.size() && squads.size() < (second ? 2u : 1u);
                 start += legs)
            {
                std::vector<const Athlete*> squad(members.begin() + static_cast<long>(start),
                                                  members.begin() + static_cast<long>(start + legs));
                std::rotate(squad.begin(), squad.begin() + 1, squad.end()); // the best runs the last leg
                squads.push_back(squad);
            }
        }
        for (std::size_t number = 0; number < squads.size(); ++number)
        {
            Relay_team team;
            team.nation = nation;
            team.team_id = team_id(nation, static_cast<int>(number) + 1);
            team.members = squads[number];
            teams.push_back(team);
        }
    }
    std::stable_sort(teams.begin(), teams.end(),
                     [](const Relay_team& a, const Relay_team& b)
                     {
                         return nations()[static_cast<std::size_t>(a.nation)].strength >
                                nations()[static_cast<std::size_t>(b.nation)].strength;
                     });
    for (std::size_t i = 0; i < teams.size(); ++i)
        teams[i].bib = static_cast<int>(i) + 1;
    return teams;
}

int Results_history::team_id(int nation, int number)
{
    const auto key = std::make_pair(nation, number);
    const auto found = team_ids_.find(key);
    if (found != team_ids_.end())
        return found->second;
    std::string name = nations()[static_cast<std::size_t>(nation)].name;
    if (number > 1)
        name += " " + std::to_string(number);
    const int id = writer_.add_team(name, nation + 1);
    team_ids_[key] = id;
    return id;
}

Data_quality Results_history::data_quality(int season)
{
    Data_quality quality;
    if (season < 1990)
    {
        quality.split_times = false;
        quality.misses = random_.chance(0.7);
    }
    else if (season < 2000)
    {
        quality.split_times = random_.chance(0.4);
        quality.shooting_times = random_.chance(0.5);
        quality.misses = random_.chance(0.95);
    }
    else
    {
        quality.split_times = random_.chance(0.96);
        quality.shooting_times = random_.chance(0.92);
        quality.misses = random_.chance(0.99);
    }
    return quality;
}

std::string Results_history::race_ibu_id(const Event_plan& event, const Race_plan& race, int number) const
{
    return event.ibu_id + "S" + gender_letter(race.gender_id) + age_letter(race.age_class_id) +
           competition_code(race.competition_id) + std::to_string(number);
}

void Results_history::add_points_hints(const Event_plan& event, const Race_plan& race,
                                       std::vector<Entry>* entries)
{
    // Now and then a World Cup race is shortened and gives half points.
    if (event.level_id != Level_id::world_cup || !random_.chance(0.05))
        return;
    for (auto& entry : *entries)
    {
        if (!entry.rank || *entry.rank > Status_rank::last_place)
            continue;
        const int full = points(event.season, event.level_id, race.age_class_id, Score_type_id::total_score,
                                race.competition_id, *entry.rank, 0);
        if (full > 0)
            entry.points_hint = full / 2;
    }
}

Generation_summary fill_database(Kovra::SQLite::Database& db, Database_size size, std::uint64_t seed)
{
    Schema::create_results_database(db);
    Kovra::SQLite::Transaction transaction(db);
    Database_writer writer(db);
    const Size_profile profile = size == Database_size::full ? full_profile() : demo_profile();
    Results_history history(db, writer, profile, seed);
    history.write_nations_and_places();
    for (int season = profile.first_season; season <= profile.last_season; ++season)
        history.write_season(season);
    transaction.commit();
    Generation_summary summary;
    summary.seasons = profile.last_season - profile.first_season + 1;
    summary.athletes = history.athlete_count();
    summary.races = writer.race_count();
    summary.entries = writer.entry_count();
    summary.loops = writer.loop_count();
    return summary;
}

} // namespace Generator
} // namespace Brenvik
