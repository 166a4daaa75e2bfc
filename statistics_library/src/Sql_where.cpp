/*
 * Appends the conditions of a race filter to an SQL statement being built. need_where is shared by
 * every call on one statement: the first condition written opens with WHERE, and all later ones
 * open with AND. A filter part that is an empty list or a negative value writes nothing.
 */
#include "BrenvikLib/Sql_where.h"

#include <array>
#include <charconv>

namespace
{

// Plain decimal, independent of any locale.
void write_int(std::ostringstream& sql, int value)
{
    // Sixteen characters hold any 32-bit int in decimal, sign included.
    std::array<char, 16> digits{};
    const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    sql.write(digits.data(), result.ptr - digits.data());
}

void open_condition(std::ostringstream& sql, const std::string& column, bool& need_where)
{
    sql << (need_where ? " WHERE " : " AND ") << column;
    need_where = false;
}

} // namespace

void sql_where_and_in(std::ostringstream& sql, const std::string& column, const std::vector<int>& ids,
                      bool& need_where)
{
    if (ids.empty())
        return;
    // Example: seasons {2010, 2011} with need_where true give " WHERE Event.season IN (2010,
    // 2011)" and leave need_where false.
    open_condition(sql, column, need_where);
    sql << " IN (";
    for (std::size_t i = 0; i < ids.size(); ++i)
    {
        if (i != 0)
            sql << ", ";
        write_int(sql, ids[i]);
    }
    sql << ")";
}

void sql_where_and_eq(std::ostringstream& sql, const std::string& column, int value, bool& need_where)
{
    // A negative value stands for no condition on the column.
    if (value < 0)
        return;
    open_condition(sql, column, need_where);
    sql << " = ";
    write_int(sql, value);
}

void sql_where_race_filter(std::ostringstream& sql, const Race_filter& filter, bool& need_where)
{
    // Conditions appear in the SQL in this order: season, level, race class parts, then place.
    sql_where_and_in(sql, "Event.season", filter.seasons, need_where);
    sql_where_and_in(sql, "Event.level_id", filter.level_ids, need_where);
    sql_where_race_class_filter(sql, filter, need_where);
    sql_where_and_eq(sql, "Event.place_id", filter.place_id, need_where);
}

void sql_where_race_class_filter(std::ostringstream& sql, const Race_filter& filter, bool& need_where)
{
    sql_where_and_in(sql, "Race.age_class_id", filter.age_class_ids, need_where);
    sql_where_and_in(sql, "Race.competition_id", filter.competition_ids, need_where);
    sql_where_and_in(sql, "Race.gender_id", filter.gender_ids, need_where);
}
