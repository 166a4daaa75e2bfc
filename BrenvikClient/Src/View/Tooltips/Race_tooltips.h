#pragma once

#include <BrenvikLib/Record_types.h>

#include <QString>

// Tooltips of the column headers (rich text, see Tooltip_layout.h) and the translated
// nation name. Names from the database are plain text; the tooltips escape them.

// The score type's name (context "Score_type_name") as title.
QString score_type_tooltip(const Score_type& score_type);

// "Race" and the lines Date, Class, Event, Place (with its nation code), Gender, Distance and
// Competition; a race without a date-time shows an empty date.
QString race_tooltip(const Race& race);

// The title of a rank range of Ranks_statistics::total_count by its upper bound: -1 "Total
// Races", other negative values "Races Within Points Area", 1 to 3 "1st/2nd/3rd Place Races",
// any other value "Races Among %1" (translated).
QString rank_range_title(int bound);

// The rank range title as a tooltip.
QString rank_counter_tooltip(int bound);

// "Prone/Standing/Total Shooting Percentage" for the positions 1, 2, 4; else "***".
QString shooting_percent_tooltip(int position);

// The title (translated by the caller), then "Total" for loop 0 or "Loop : n".
QString time_column_tooltip(const QString& title, int loop);

// time_column_tooltip with the title "Shooting".
QString shooting_column_tooltip(int loop);

// The nation's name translated in the context "Nation_name" (plain text).
QString nation_name(const Nation& nation);
