#pragma once

// Builders that append the conditions of a race query to an SQL text under construction.
// need_where is shared by the calls that build one statement: while it is true the next
// condition opens the clause with " WHERE" and clears it; later ones start with " AND".
// Numbers are written as plain decimal whatever the stream's or the global locale.

#include <BrenvikLib/Record_types.h>
#include <BrenvikLib/export.h>

#include <sstream>
#include <string>
#include <vector>

// Appends " WHERE|AND <column> IN (<ids>)", the ids in order joined by ", ";
// nothing (need_where unchanged) when ids is empty.
BRENVIKLIB_API void sql_where_and_in(std::ostringstream& sql, const std::string& column,
                                     const std::vector<int>& ids, bool& need_where);

// Appends " WHERE|AND <column> = <value>"; nothing when value is negative.
BRENVIKLIB_API void sql_where_and_eq(std::ostringstream& sql, const std::string& column, int value,
                                     bool& need_where);

// Appends all six conditions of the filter in the fixed order: Event.season, Event.level_id,
// Race.age_class_id, Race.competition_id, Race.gender_id, Event.place_id.
BRENVIKLIB_API void sql_where_race_filter(std::ostringstream& sql, const Race_filter& filter,
                                          bool& need_where);

// Appends only the age class, competition and gender conditions of the filter (the event race list).
BRENVIKLIB_API void sql_where_race_class_filter(std::ostringstream& sql, const Race_filter& filter,
                                                bool& need_where);
