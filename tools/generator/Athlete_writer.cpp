#include "Athlete_writer.h"

#include "Reference_data.h"

#include <BrenvikLib/Ids.h>

#include <algorithm>
#include <cstdio>

namespace Brenvik
{
namespace Generator
{

namespace
{

void replace_all(std::string* text, const std::string& from, const std::string& to)
{
    for (auto pos = text->find(from); pos != std::string::npos; pos = text->find(from, pos + to.size()))
        text->replace(pos, from.size(), to);
}

} // namespace

Athlete_writer::Athlete_writer(Database_writer& writer, Random& random, int last_season)
    : writer_(writer), random_(random), last_season_(last_season)
{
}

void Athlete_writer::write(const Athlete& athlete, int season)
{
    const auto& pool =
        name_pools()[static_cast<std::size_t>(nations()[static_cast<std::size_t>(athlete.nation)].name_pool)];
    const bool man = athlete.gender_id == BrenvikLib::Gender_id::men;
    const std::string given = random_.pick(man ? pool.men_given : pool.women_given);
    const std::size_t family_index =
        static_cast<std::size_t>(random_.uniform(0, static_cast<int>(pool.family_men.size()) - 1));
    const std::string family =
        !man && !pool.family_women.empty() ? pool.family_women[family_index] : pool.family_men[family_index];
    const bool with_birthdate = !random_.chance(0.06);
    boost::optional<std::string> story;
    if (random_.chance(0.4))
        story = short_story(athlete, given, season);
    writer_.add_athlete(athlete, ibu_id(athlete), given, family, with_birthdate, story);
    write_data(athlete);
}

std::string Athlete_writer::ibu_id(const Athlete& athlete)
{
    char prefix[32];
    std::snprintf(prefix, sizeof prefix, "BT%s%d%02d%02d%04d",
                  nations()[static_cast<std::size_t>(athlete.nation)].code.c_str(), athlete.gender_id,
                  static_cast<int>(athlete.birthdate.day()), static_cast<int>(athlete.birthdate.month()),
                  static_cast<int>(athlete.birthdate.year()));
    const int number = ++ibu_id_counts_[prefix];
    char id[40];
    std::snprintf(id, sizeof id, "%s%02d", prefix, number);
    return id;
}

std::string Athlete_writer::home_town(const Athlete& athlete)
{
    const auto& nation = nations()[static_cast<std::size_t>(athlete.nation)];
    std::vector<std::string> towns;
    for (const auto& place : places())
        if (place.nation_code == nation.code)
            towns.push_back(place.name);
    return towns.empty() ? nation.name : random_.pick(towns);
}

std::string Athlete_writer::short_story(const Athlete& athlete, const std::string& given_name, int season)
{
    std::string text = random_.pick(short_story_templates());
    replace_all(&text, "{given}", given_name);
    replace_all(&text, "{town}", home_town(athlete));
    const int year =
        std::min(last_season_, std::max(athlete.birth_year() + 16, season - random_.uniform(0, 3)));
    replace_all(&text, "{year}", std::to_string(year));
    replace_all(&text, "{age}", std::to_string(random_.uniform(9, 15)));
    return text;
}

void Athlete_writer::write_data(const Athlete& athlete)
{
    const bool man = athlete.gender_id == BrenvikLib::Gender_id::men;
    if (random_.chance(0.3))
    {
        writer_.add_personal_data(
            athlete.id, "Height",
            std::to_string(man ? random_.uniform(172, 192) : random_.uniform(158, 178)) + " cm");
        writer_.add_personal_data(athlete.id, "Weight",
                                  std::to_string(man ? random_.uniform(64, 84) : random_.uniform(50, 66)) +
                                      " kg");
        writer_.add_personal_data(athlete.id, "Residence", home_town(athlete));
        writer_.add_personal_data(athlete.id, "Profession", random_.pick(professions()));
        if (random_.chance(0.6))
            writer_.add_personal_data(athlete.id, "Hobbies",
                                      random_.pick(hobbies()) + ", " + random_.pick(hobbies()));
    }
    if (random_.chance(0.25))
    {
        writer_.add_sport_data(athlete.id, "Club", home_town(athlete) + " SK");
        writer_.add_sport_data(athlete.id, "Skis", random_.pick(ski_brands()));
        writer_.add_sport_data(athlete.id, "Rifle", random_.pick(rifle_brands()));
        writer_.add_sport_data(athlete.id, "Started biathlon",
                               std::to_string(athlete.birth_year() + random_.uniform(9, 15)));
        const int national_team = athlete.birth_year() + random_.uniform(18, 22);
        if (national_team <= last_season_)
            writer_.add_sport_data(athlete.id, "In the national team since", std::to_string(national_team));
    }
}

} // namespace Generator
} // namespace Brenvik
