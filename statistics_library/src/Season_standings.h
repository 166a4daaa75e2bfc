#pragma once

#include <BrenvikLib/Record_types.h>
#include <BrenvikLib/Season_records.h>
#include <BrenvikLib/Season_statistics.h>

#include <vector>

// The accumulation of the season standings of one gender (internal).
namespace Brenvik
{

// The season, cup level and age class of an overview, and the gender being built.
struct Season_key
{
    int season;
    int level_id;
    int age_class_id;
    int gender_id;
};

// What the season standings know of every race of a gender's list, by the race's index.
struct Season_races_info
{
    std::vector<std::vector<int>> score_type_ids; // the score types each race counts for, in order
    std::vector<int> competition_ids;
};

// Which races a nations' overall total (score type 7) takes part from.
enum class Race_selection
{
    all,
    individual, // competitions other than 5 and 6
    team        // competitions 5 and 6
};

// Fills the rows of athletes and nations of one gender from the races (in date order) and their results,
// which `read_details` reads a few races at a time: their result in every race and their season totals
// (season points with the rank -1). Rows are appended; a row keeps the position where it was first
// appended. Throws Kovra::SQLite::Error from the reader, and with code 21 (SQLITE_MISUSE) when the
// reader gives another number of records than races asked, leaving the rows appended so far without
// totals.
void accumulate_season_standings(const Season_key& key, const std::vector<Race>& races,
                                 const Races_details_reader& read_details,
                                 std::vector<Season_athlete>* athletes, std::vector<Season_nation>* nations);

// The season points of one row for score type `score_type_id` with the `strike` lowest results of the
// races taking part struck (a race the row missed takes part with 0 points): their pairs stop counting
// and, for the nations' overall score, their athletes' points leave the row's list of athletes.
int season_score_total(std::vector<Season_race>& races, Season_total& total, int score_type_id,
                       Race_selection selection, int strike, const Season_races_info& info);

// Sets the season totals of every row after all races were accumulated.
void set_athlete_totals(const Season_key& key, const Season_races_info& info, Season_athlete& row);
void set_nation_totals(const Season_key& key, const Season_races_info& info, Season_nation& row);

} // namespace Brenvik
