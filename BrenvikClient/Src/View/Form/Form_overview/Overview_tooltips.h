#pragma once

#include <BrenvikLib/Record_types.h>
#include <BrenvikLib/Season_records.h>

#include <QString>

#include <functional>
#include <vector>

// What the tooltip of an overview cell needs from its column's header.
struct Overview_column
{
    int kind = 0; // Column_kind; anything else has no tooltip
    int score_type_id = 0;
    int shooting_position = 0;
    int rank_from = 0;
    int rank_to = 0;
    int race_index = -1;
};

// The tooltip of a points, statistics or race cell of a row with these season total and races:
// empty for a column of another kind and for a race index outside the row's races.
QString overview_cell_tooltip(const Overview_column& column, const Season_total& total,
                              const std::vector<Season_race>& races,
                              const std::function<Score_type(int)>& score_type,
                              const std::vector<Score_type>& score_types,
                              const std::vector<Competition>& competitions);
