#include "BrenvikLib/Season_records.h"

#include <algorithm>

Season_race::Season_race() = default;
Season_race::Season_race(const Season_race&) = default;
Season_race& Season_race::operator=(const Season_race&) = default;
Season_race::~Season_race() = default;

void Season_race::add_rank(int rank)
{
    ranks.push_back(rank);
}

int Season_race::ranks_count() const
{
    return static_cast<int>(ranks.size());
}

int Season_race::rank(int index) const
{
    return ranks.at(static_cast<std::size_t>(index));
}

void Season_race::set_points(int score_type_id, const std::pair<int, bool>& value)
{
    points_by_score_type[score_type_id] = value;
}

boost::optional<std::pair<int, bool>> Season_race::points(int score_type_id) const
{
    const auto found = points_by_score_type.find(score_type_id);
    if (found == points_by_score_type.end())
        return boost::none;
    return found->second;
}

std::vector<boost::tuple<Person, int, int>>& Season_race::nc_athletes()
{
    return nc_entries;
}

const std::vector<boost::tuple<Person, int, int>>& Season_race::nc_athletes() const
{
    return nc_entries;
}

Season_total::Season_total() = default;
Season_total::Season_total(const Season_total&) = default;
Season_total& Season_total::operator=(const Season_total&) = default;
Season_total::~Season_total() = default;

void Season_total::set_points(int score_type_id, const std::pair<int, int>& value)
{
    points_by_score_type[score_type_id] = value;
}

boost::optional<std::pair<int, int>> Season_total::points(int score_type_id) const
{
    const auto found = points_by_score_type.find(score_type_id);
    if (found == points_by_score_type.end())
        return boost::none;
    return found->second;
}

void Season_total::add_nc_athlete(const Person& person, int n)
{
    auto entry = std::find_if(nc_athletes.begin(), nc_athletes.end(),
                              [&person](const std::pair<Person, int>& e) { return e.first.id == person.id; });
    if (entry == nc_athletes.end())
    {
        nc_athletes.emplace_back(person, 0);
        entry = std::prev(nc_athletes.end());
    }
    entry->second += n;
}

void Season_total::remove_nc_athlete(const Person& person, int n)
{
    const auto entry =
        std::find_if(nc_athletes.begin(), nc_athletes.end(),
                     [&person](const std::pair<Person, int>& e) { return e.first.id == person.id; });
    if (entry == nc_athletes.end())
        return;
    entry->second -= n;
    if (entry->second == 0)
        nc_athletes.erase(entry);
}

void Season_total::sort_nc_athletes()
{
    std::stable_sort(nc_athletes.begin(), nc_athletes.end(),
                     [](const std::pair<Person, int>& a, const std::pair<Person, int>& b)
                     { return a.second > b.second; });
}

void Season_total::get_nc_athletes(std::vector<std::pair<Person, int>>* out) const
{
    *out = nc_athletes;
}

Season_athlete::Season_athlete() = default;
Season_athlete::Season_athlete(const Season_athlete&) = default;
Season_athlete& Season_athlete::operator=(const Season_athlete&) = default;
Season_athlete::~Season_athlete() = default;

Season_nation::Season_nation() = default;
Season_nation::Season_nation(const Season_nation&) = default;
Season_nation& Season_nation::operator=(const Season_nation&) = default;
Season_nation::~Season_nation() = default;

Season_statistics::Season_statistics() = default;
Season_statistics::Season_statistics(const Season_statistics&) = default;
Season_statistics& Season_statistics::operator=(const Season_statistics&) = default;
Season_statistics::~Season_statistics() = default;
