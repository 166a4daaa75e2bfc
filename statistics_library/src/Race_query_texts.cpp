#include "BrenvikLib/Race_queries.h"

#include "BrenvikLib/Sql_where.h"

#include <algorithm>
#include <locale>
#include <sstream>
#include <stdexcept>

namespace
{

// A text stream that writes numbers as plain decimal whatever the global locale.
std::ostringstream sql_stream()
{
    std::ostringstream sql;
    sql.imbue(std::locale::classic());
    return sql;
}

const char* const race_athlete_join = " JOIN Race_athlete ON Race.id = Race_athlete.race_id";

// How many different ids the athletes have.
std::size_t distinct_id_count(const std::vector<Person>& athletes)
{
    std::vector<int> ids;
    for (const Person& athlete : athletes)
    {
        if (std::find(ids.begin(), ids.end(), athlete.id) == ids.end())
            ids.push_back(athlete.id);
    }
    return ids.size();
}

void append_compare_condition(std::ostringstream& sql, const std::vector<Person>& athletes, int compare_mode,
                              bool& need_where)
{
    switch (compare_mode)
    {
    case compare_mode_no_condition:
        return;
    case compare_mode_all:
    {
        // An athlete given twice still starts once in a race, so the count is of different ids.
        sql << " GROUP BY Race.id HAVING SUM(CASE WHEN Race_athlete.athlete_id IN (";
        for (std::size_t i = 0; i < athletes.size(); ++i)
            sql << (i == 0 ? "" : ", ") << athletes[i].id;
        sql << ") THEN 1 ELSE 0 END) = " << distinct_id_count(athletes);
        return;
    }
    case compare_mode_any:
    {
        std::vector<int> ids;
        for (const Person& athlete : athletes)
            ids.push_back(athlete.id);
        sql_where_and_in(sql, "Race_athlete.athlete_id", ids, need_where);
        return;
    }
    default:
        // Without a WHERE clause this extends the ON condition of the last join, with the same result.
        sql << " AND Race_athlete.athlete_id = " << compare_mode;
    }
}

} // namespace

std::string race_columns_sql()
{
    return "Race.id, Race.ibu_id, Event.id, Event.ibu_id, Event.date, Event.name, Event.season, Level.id, "
           "Level.name, Place.id, Place.name, Nation.id, Nation.code, Nation.name, Race.date_time, "
           "Age_class.id, "
           "Age_class.code, Age_class.name, Competition.id, Competition.code, Competition.name, Distance.id, "
           "Distance.name, Gender.id, Gender.name";
}

std::string race_joins_sql()
{
    return "FROM Race JOIN Event ON Race.event_id = Event.id JOIN Level ON Event.level_id = Level.id "
           "JOIN Place ON Event.place_id = Place.id JOIN Nation ON Place.nation_id = Nation.id "
           "JOIN Age_class ON Race.age_class_id = Age_class.id "
           "JOIN Competition ON Race.competition_id = Competition.id "
           "JOIN Distance ON Race.distance_id = Distance.id JOIN Gender ON Race.gender_id = Gender.id";
}

std::string athlete_races_sql(int athlete_id, const Race_filter& filter)
{
    std::ostringstream sql = sql_stream();
    sql << "SELECT " << race_columns_sql()
        << ", Race_athlete.rank, Race_loop.number, Race_loop.shooting_miss " << race_joins_sql()
        << race_athlete_join
        << " JOIN Race_loop ON Race_athlete.id = Race_loop.race_athlete_id WHERE Race_athlete.athlete_id = "
        << athlete_id;
    bool need_where = false;
    sql_where_race_filter(sql, filter, need_where);
    sql << " ORDER BY Race.id";
    return sql.str();
}

std::string nation_races_sql(int nation_id, const Race_filter& filter)
{
    std::ostringstream sql = sql_stream();
    sql << "SELECT DISTINCT " << race_columns_sql() << ", Race_athlete.rank " << race_joins_sql()
        << race_athlete_join
        << " WHERE Race_athlete.team_id IN (SELECT id FROM Team WHERE nation_id = " << nation_id << ")";
    bool need_where = false;
    sql_where_race_filter(sql, filter, need_where);
    return sql.str();
}

std::string event_races_sql(int event_id, const Race_filter& filter)
{
    std::ostringstream sql = sql_stream();
    sql << "SELECT " << race_columns_sql() << " " << race_joins_sql() << " WHERE Event.id = " << event_id;
    bool need_where = false;
    sql_where_race_class_filter(sql, filter, need_where);
    return sql.str();
}

std::string custom_races_sql(const Race_filter& filter)
{
    std::ostringstream sql = sql_stream();
    sql << "SELECT " << race_columns_sql() << " " << race_joins_sql();
    bool need_where = true;
    sql_where_race_filter(sql, filter, need_where);
    return sql.str();
}

Race_filter compare_filter(const Race_filter& filter, const boost::optional<Date_period>& period)
{
    Race_filter copy = filter;
    if (period)
    {
        if (period->first.is_special() || period->second.is_special())
            throw std::invalid_argument("a comparison period needs a first and a last date");
        copy.seasons.clear();
        const int first_year = period->first.year();
        const int last_year = period->second.year() + 1;
        for (int year = first_year; year <= last_year; ++year)
            copy.seasons.push_back(year);
    }
    return copy;
}

std::string compare_races_sql(const std::vector<Person>& athletes, const Race_filter& filter,
                              const boost::optional<Date_period>& period, int compare_mode)
{
    std::ostringstream sql = sql_stream();
    sql << "SELECT DISTINCT " << race_columns_sql() << " " << race_joins_sql() << race_athlete_join;
    bool need_where = true;
    sql_where_race_filter(sql, compare_filter(filter, period), need_where);
    append_compare_condition(sql, athletes, compare_mode, need_where);
    return sql.str();
}

std::string athlete_records_sql()
{
    return "SELECT season, level_id, age_class_id, score_type_id, rank, points, races FROM Record "
           "WHERE athlete_id = :athlete_id";
}
