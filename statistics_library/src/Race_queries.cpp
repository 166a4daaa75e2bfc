#include "BrenvikLib/Race_queries.h"

#include "BrenvikLib/Row_readers.h"
#include "BrenvikLib/Scoring_rules.h"

#include <Kovra/SQLite/SQLite.h>

#include <utility>

using Kovra::SQLite::Database;
using Kovra::SQLite::Statement;
using Kovra::SQLite::Step;

namespace
{

bool rank_in_points_area(const Race& race, const boost::optional<int>& rank)
{
    return rank && in_points_area(race.event.season, race.event.level.id, race.age_class.id,
                                  race.competition.id, *rank);
}

// Moves the race into the list and adds its rank to the ranks and the rank counts. The row readers
// overwrite every field, so the moved-from record is fit to read the next row into.
void add_ranked_race(Race&& race, const boost::optional<int>& rank, std::vector<Race>* races,
                     Races_statistics* statistics)
{
    const bool in_area = rank_in_points_area(race, rank);
    const int competition_id = race.competition.id;
    races->push_back(std::move(race));
    statistics->ranks->push_back(rank);
    statistics->ranks_statistics.add(rank, in_area, competition_id);
}

// Moves the race into the list and counts it without a rank.
void add_unranked_race(Race&& race, std::vector<Race>* races, Races_statistics* statistics)
{
    const int competition_id = race.competition.id;
    races->push_back(std::move(race));
    statistics->ranks_statistics.add(boost::none, false, competition_id);
}

// Every row of the statement as a race without a rank.
void add_unranked_races(Statement& statement, std::vector<Race>* races, Races_statistics* statistics)
{
    Race race;
    Step step(statement);
    while (step())
    {
        read_race_row(statement, &race);
        add_unranked_race(std::move(race), races, statistics);
    }
}

bool outside_period(const Race& race, const Date_period& period)
{
    if (race.date_time.is_special())
        return true;
    const boost::gregorian::date day = race.date_time.date();
    return day < period.first || day > period.second;
}

} // namespace

void get_athlete_races_impl(Database& db, int athlete_id, const Race_filter& filter, std::vector<Race>* races,
                            Races_statistics* statistics)
{
    Statement statement(db, athlete_races_sql(athlete_id, filter));
    statistics->ranks.emplace();
    Race race;
    boost::optional<int> rank;
    int loop_number = 0;
    boost::optional<int> misses;
    int previous_race_id = -1;
    int competition_id = 0;
    Step step(statement);
    while (step())
    {
        // Rows come ordered by race id, one per loop: the race columns repeat until the id changes.
        if (read_race_id(statement) != previous_race_id)
        {
            read_athlete_race_row(statement, &race, &rank, &loop_number, &misses);
            previous_race_id = race.id;
            competition_id = race.competition.id;
            add_ranked_race(std::move(race), rank, races, statistics);
        }
        else
        {
            read_athlete_loop_columns(statement, &loop_number, &misses);
        }
        statistics->shooting.add(competition_id, shooting_position_id(competition_id, loop_number), misses);
    }
}

void get_nation_races_impl(Database& db, int nation_id, const Race_filter& filter, std::vector<Race>* races,
                           Races_statistics* statistics)
{
    Statement statement(db, nation_races_sql(nation_id, filter));
    statistics->ranks.emplace();
    Race race;
    boost::optional<int> rank;
    Step step(statement);
    while (step())
    {
        read_nation_race_row(statement, &race, &rank);
        add_ranked_race(std::move(race), rank, races, statistics);
    }
}

void get_event_races_impl(Database& db, int event_id, const Race_filter& filter, std::vector<Race>* races,
                          Races_statistics* statistics)
{
    Statement statement(db, event_races_sql(event_id, filter));
    add_unranked_races(statement, races, statistics);
}

void get_custom_races_impl(Database& db, const Race_filter& filter, std::vector<Race>* races,
                           Races_statistics* statistics)
{
    Statement statement(db, custom_races_sql(filter));
    add_unranked_races(statement, races, statistics);
}

void get_compare_races_impl(Database& db, const std::vector<Person>& athletes, const Race_filter& filter,
                            const boost::optional<Date_period>& period, int compare_mode,
                            std::vector<Race>* races, Races_statistics* statistics)
{
    Statement statement(db, compare_races_sql(athletes, filter, period, compare_mode));
    Race race;
    Step step(statement);
    while (step())
    {
        read_race_row(statement, &race);
        if (period && outside_period(race, *period))
            continue;
        add_unranked_race(std::move(race), races, statistics);
    }
}

void get_athlete_records_impl(Database& db, int athlete_id, std::vector<Record>* records)
{
    Statement statement(db, athlete_records_sql());
    statement.reset();
    Kovra::SQLite::bind_value(statement, 1, athlete_id);
    Record record;
    Step step(statement);
    while (step())
    {
        read_record_row(statement, &record);
        records->push_back(record);
    }
}
