#include "Result_sql.h"

#include <BrenvikLib/Sql_where.h>

#include <sstream>

namespace Brenvik::Result_sql
{

std::string races_competition(const std::vector<int>& race_ids)
{
    std::ostringstream sql;
    sql << "SELECT Race.id, Race.competition_id FROM Race";
    bool need_where = true;
    sql_where_and_in(sql, "Race.id", race_ids, need_where);
    return sql.str();
}

std::string races_entries(const std::vector<int>& race_ids)
{
    std::ostringstream sql;
    sql << "SELECT " << result_entry_columns << ", " << result_team_columns
        << ", Race_athlete.race_id, Race_athlete.id" << result_entry_joins << result_team_joins;
    bool need_where = true;
    sql_where_and_in(sql, "Race_athlete.race_id", race_ids, need_where);
    sql << " ORDER BY Race_athlete.race_id, Race_athlete.athlete_id, Race_athlete.id";
    return sql.str();
}

std::string races_loops(const std::vector<int>& race_ids)
{
    std::ostringstream sql;
    sql << "SELECT Race_athlete.race_id, Race_athlete.athlete_id, Race_athlete.id, " << result_loop_columns
        << " FROM Race_athlete" << result_loop_join;
    bool need_where = true;
    sql_where_and_in(sql, "Race_athlete.race_id", race_ids, need_where);
    sql << " ORDER BY Race_athlete.race_id, Race_athlete.athlete_id, Race_athlete.id, Race_loop.number";
    return sql.str();
}

std::string athletes_results(const std::vector<int>& race_ids, const std::vector<int>& athlete_ids)
{
    std::ostringstream sql;
    sql << "SELECT Race_athlete.race_id, Race_athlete.id, Race_athlete.athlete_id, Race_athlete.nation_id,"
           " Race_athlete.team_id, Race_athlete.rank, Race_athlete.finish_time, Race_loop.number,"
           " Race_loop.loop_time, Race_loop.course_time, Race_loop.range_time, Race_loop.shooting_time,"
           " Race_loop.shooting_miss, Race.competition_id"
           " FROM Race_athlete JOIN Race_loop ON Race_athlete.id = Race_loop.race_athlete_id"
           " LEFT JOIN Race ON Race_athlete.race_id = Race.id";
    bool need_where = true;
    sql_where_and_in(sql, "Race_athlete.race_id", race_ids, need_where);
    sql_where_and_in(sql, "Race_athlete.athlete_id", athlete_ids, need_where);
    sql << " ORDER BY Race_athlete.id, Race_loop.number";
    return sql.str();
}

std::string races_course_times(const std::vector<int>& race_ids)
{
    std::ostringstream sql;
    sql << "SELECT Race_athlete.race_id, Race_athlete.id, Race_athlete.athlete_id, Race_athlete.nation_id,"
           " Race_athlete.team_id, Race_loop.number, Race_loop.course_time"
           " FROM Race_athlete JOIN Race_loop ON Race_athlete.id = Race_loop.race_athlete_id";
    bool need_where = true;
    sql_where_and_in(sql, "Race_athlete.race_id", race_ids, need_where);
    return sql.str();
}

std::string entries_loop_times(const std::vector<int>& entry_ids)
{
    std::ostringstream sql;
    sql << "SELECT Race_athlete.id, Race_athlete.start_time, Race_loop.number, Race_loop.loop_time,"
           " Race_loop.course_time, Race_loop.range_time, Race_loop.shooting_time"
           " FROM Race_athlete JOIN Race_loop ON Race_athlete.id = Race_loop.race_athlete_id";
    bool need_where = true;
    sql_where_and_in(sql, "Race_athlete.id", entry_ids, need_where);
    sql << " ORDER BY Race_athlete.id, Race_loop.number";
    return sql.str();
}

} // namespace Brenvik::Result_sql
