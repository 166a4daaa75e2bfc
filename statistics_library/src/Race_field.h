#pragma once

#include <BrenvikLib/Race_details.h>

#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Kovra::SQLite
{
class Database;
}

// The entries of races as far as the course-time ranks of the race analysis need them (internal).
namespace Brenvik
{

// The rows that the joins of the race details find: an entry is listed only when its athlete, the
// athlete's gender and nation, and its own nation exist; its team counts only when the team exists.
class Listed_ids
{
public:
    // Reads the ids; throws Kovra::SQLite::Error.
    explicit Listed_ids(Kovra::SQLite::Database& database);

    bool is_listed(int athlete_id, int nation_id) const;
    // The team id when its team row exists, else empty.
    boost::optional<int> team(const boost::optional<int>& team_id) const;

private:
    std::unordered_set<int> athletes_;
    std::unordered_set<int> nations_;
    std::unordered_set<int> teams_;
};

// One listed entry of a race.
struct Field_entry
{
    int entry_id = 0;
    int athlete_id = 0;
    boost::optional<int> team_id; // set when its team row exists
    int leg = 0;                  // a team member's: the number of its first loop
    // The loop numbers that the entry lacks and another entry of its ranking has, ascending.
    std::vector<int> missing_loops;
    // Empty when one of its loops lacks the course time, or when it lacks a loop (missing_loops).
    Optional_time course_total;

    bool in_team() const { return team_id.has_value(); }
};

// The listed entries of a race, which are the rows of its details: with a loop, joins found.
using Field = std::vector<Field_entry>;

// Reads the listed entries of the races (the ids without repeats) with their course totals. With at
// least twice `races_per_reader` races (0: never) and a database file, up to four threads read shares
// of the races, each on a read-only connection of its own with the statement time limit of `database`;
// else `database` reads them all. Throws Kovra::SQLite::Error (Time_limit_error past the limit).
std::unordered_map<int, Field> read_fields(Kovra::SQLite::Database& database,
                                           const std::vector<int>& race_ids, const Listed_ids& listed,
                                           std::size_t races_per_reader);

// Whether the race has teams, so that the race analysis ranks its team members and not its athletes.
bool has_teams(const Field& field);

// Whether an athlete has two entries in the race, which its details may join into one row.
bool has_repeated_athlete(Field field);

// Whether `other` is ranked with `entry` by total course time: every row of a race without teams, in
// a race with teams the members of the same leg.
bool same_ranking(const Field_entry& entry, const Field_entry& other, bool teams);

// The course-time rank that the race analysis gives `entry`, one of the rows it ranks in the race, as
// far as the totals decide it: one more than the rows with a smaller total, and the time behind the
// best. Empty without a course total. `tied` is set when another row of the ranking has the same
// total: the order of the analysis' sorts then decides which of them comes first.
struct Course_rank
{
    bool tied = false;
    Optional_rank rank;
};
Course_rank course_rank(const Field& field, const Field_entry& entry);

} // namespace Brenvik
