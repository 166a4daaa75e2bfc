#pragma once

#include "Database_writer.h"
#include "Model.h"

#include <array>
#include <map>
#include <tuple>
#include <vector>

namespace Brenvik
{
namespace Generator
{

// The points of the cup tables: 25 places up to 2000, 30 up to 2008, 40 from 2009; 0 past the
// table and for statuses.
int cup_points(int season, int rank);

// Accumulates the season's World Cup and European Cup standings of athletes (score types 1 to 5)
// from individual results, and writes them as the athletes' season records.
class Season_records
{
public:
    explicit Season_records(int season);

    void add_race(int level_id, const Race_plan& race, const std::vector<Entry>& entries);
    // One record per athlete with points, per cup level, age class and score type; ranked by points.
    void write(Database_writer* writer) const;

private:
    struct Tally
    {
        // By the athletes' score types, from total score to mass start.
        std::array<int, BrenvikLib::Score_type_id::mass_start + 1> points{};
        std::array<int, BrenvikLib::Score_type_id::mass_start + 1> races{};
    };
    using Group = std::tuple<int, int, int>; // cup level, age class, gender

    int season_;
    std::map<Group, std::map<int, Tally>> groups_; // athlete id to tally
};

} // namespace Generator
} // namespace Brenvik
