#pragma once

#include <string>
#include <utility>
#include <vector>

// The personal and sport data of one athlete, as (name, value) pairs of UTF-8 texts
// in the order of their rows. Filled by Data_source::get_athlete_data.
struct Athlete_data
{
    std::vector<std::pair<std::string, std::string>> personal_data;
    std::vector<std::pair<std::string, std::string>> sport_data;
};
