#pragma once

#include <string>
#include <vector>

namespace Brenvik
{
namespace Generator
{

// Given and family names of one language; family_women differs where the language inflects.
struct Name_pool
{
    std::vector<std::string> men_given;
    std::vector<std::string> women_given;
    std::vector<std::string> family_men;
    std::vector<std::string> family_women;
};

struct Nation_info
{
    std::string code; // three-letter code of the sport's federation
    std::string name;
    int name_pool;   // index into name_pools()
    double strength; // 0 (weakest) to 1 (strongest): depth and talent of its athletes
};

struct Place_info
{
    std::string name;
    std::string nation_code;
};

const std::vector<Nation_info>& nations();
const std::vector<Name_pool>& name_pools();
const std::vector<Place_info>& places();

// Names of the places (from places()) where the events of one kind are held.
const std::vector<std::string>& world_cup_places();
const std::vector<std::string>& championship_places();
const std::vector<std::string>& olympic_places();
const std::vector<std::string>& european_cup_places();

// Texts for the athletes' short stories and personal and sport data.
const std::vector<std::string>&
short_story_templates(); // "{given}", "{town}", "{year}", "{age}" are filled in
const std::vector<std::string>& professions();
const std::vector<std::string>& hobbies();
const std::vector<std::string>& ski_brands();
const std::vector<std::string>& rifle_brands();

} // namespace Generator
} // namespace Brenvik
