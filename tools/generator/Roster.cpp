#include "Roster.h"

#include "Reference_data.h"

#include <BrenvikLib/Ids.h>

#include <algorithm>
#include <cmath>

namespace Brenvik
{
namespace Generator
{

using namespace BrenvikLib;

int age_class_of(int age)
{
    if (age <= 18)
        return Age_class_id::youth;
    if (age <= 21)
        return Age_class_id::junior;
    return Age_class_id::senior;
}

Roster::Roster(const Size_profile& profile, Random& random) : profile_(profile), random_(random) {}

std::vector<const Athlete*> Roster::start_season(int season)
{
    std::vector<const Athlete*> created;
    // The first season starts from a field as years of newcomers would have left it.
    const int years_back = athletes_.empty() ? 18 : 0;
    for (int back = years_back; back >= 0; --back)
    {
        for (int nation = 0; nation < static_cast<int>(nations().size()); ++nation)
        {
            for (const int gender_id : {Gender_id::men, Gender_id::women})
            {
                const double expected = profile_.new_athletes * (0.5 + nations()[nation].strength);
                int count = static_cast<int>(expected);
                if (random_.chance(expected - count))
                    ++count;
                for (int i = 0; i < count; ++i)
                    create_athlete(season, nation, gender_id, random_.uniform(15, 17), back, &created);
            }
        }
    }
    for (auto& athlete : athletes_)
        athlete.season_form = random_.normal(1.0, 0.008);
    build_squads(season);
    return created;
}

void Roster::create_athlete(int season, int nation, int gender_id, int entry_age, int years_since_entry,
                            std::vector<const Athlete*>* created)
{
    Athlete athlete;
    athlete.nation = nation;
    athlete.gender_id = gender_id;
    const int age = entry_age + years_since_entry;
    athlete.birthdate = boost::gregorian::date(season - age, random_.uniform(1, 12), random_.uniform(1, 28));
    // Many young athletes give up before they reach the seniors.
    athlete.retire_age = random_.chance(0.45) ? random_.uniform(18, 23) : random_.uniform(27, 37);
    const double strength = nations()[nation].strength;
    athlete.talent = std::max(0.93, random_.normal(1.05 - 0.04 * strength, 0.028));
    athlete.accuracy = std::min(0.97, std::max(0.6, random_.normal(0.82 + 0.05 * strength, 0.05)));
    athlete.shooting_speed = std::max(0.7, random_.normal(1.0, 0.1));
    const int other_nation =
        random_.chance(0.02) ? random_.uniform(0, static_cast<int>(nations().size()) - 1) : -1;
    if (athlete.retire_age < age)
        return;
    if (other_nation >= 0 && other_nation != nation)
    {
        athlete.former_nation = other_nation;
        athlete.switch_season = season + 1 + random_.uniform(0, 4);
    }
    athlete.id = static_cast<int>(athletes_.size()) + 1;
    athletes_.push_back(athlete);
    created->push_back(&athletes_.back());
}

bool Roster::is_active(const Athlete& athlete, int season) const
{
    const int age = athlete.age(season);
    return age >= 15 && age <= athlete.retire_age;
}

double Roster::speed(const Athlete& athlete, int season) const
{
    const int age = athlete.age(season);
    double factor = 1.0;
    if (age < 27)
        factor += 0.012 * (27 - age);
    else if (age > 31)
        factor += 0.009 * (age - 31);
    return athlete.talent * factor * athlete.season_form;
}

std::size_t Roster::squad_index(int nation, int gender_id, int age_class_id)
{
    return (static_cast<std::size_t>(nation) * 2 + (gender_id - 1)) * 3 + (age_class_id - 1);
}

void Roster::build_squads(int season)
{
    std::vector<std::vector<std::pair<double, const Athlete*>>> ranked(nations().size() * 6);
    for (const auto& athlete : athletes_)
    {
        if (!is_active(athlete, season))
            continue;
        const auto index =
            squad_index(athlete.nation_in(season), athlete.gender_id, age_class_of(athlete.age(season)));
        ranked[index].emplace_back(speed(athlete, season), &athlete);
    }
    squads_.assign(ranked.size(), {});
    for (std::size_t i = 0; i < ranked.size(); ++i)
    {
        std::stable_sort(ranked[i].begin(), ranked[i].end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& entry : ranked[i])
            squads_[i].push_back(entry.second);
    }
}

const std::vector<const Athlete*>& Roster::squad(int nation, int gender_id, int age_class_id) const
{
    return squads_[squad_index(nation, gender_id, age_class_id)];
}

} // namespace Generator
} // namespace Brenvik
