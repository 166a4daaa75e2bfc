/*
 * Picks an overview cell's tooltip by its column kind. Points kinds show the score type's season
 * points, the shooting kind shows that position's statistics, rank-counter kinds show the
 * statistics for the rank range, and race kinds show the row's season race at race_index. Other
 * kinds give an empty string.
 */
#include "View/Form/Form_overview/Overview_tooltips.h"

#include "View/Cells/Cell_items.h"
#include "View/Tooltips/Row_tooltips.h"

QString overview_cell_tooltip(const Overview_column& column, const Season_total& total,
                              const std::vector<Season_race>& races,
                              const std::function<Score_type(int)>& score_type,
                              const std::vector<Score_type>& score_types,
                              const std::vector<Competition>& competitions)
{
    switch (column.kind)
    {
    case athletes_points_column:
    case nations_points_column:
        return season_points_tooltip(score_type(column.score_type_id), total);
    case athletes_shooting_percent_column:
        return shooting_statistics_tooltip(column.shooting_position, total.shooting);
    case athletes_rank_counter_column:
    case nations_rank_counter_column:
        return ranks_statistics_tooltip(column.rank_from, column.rank_to, total.ranks_statistics,
                                        competitions);
    case athletes_race_column:
    case nations_race_column:
        // The check covers the -1 that cell_tooltip passes for a header without an index, and rows
        // with fewer season races than the table has race columns.
        if (column.race_index < 0 || column.race_index >= static_cast<int>(races.size()))
            return QString();
        return season_race_tooltip(races[column.race_index], score_types);
    default:
        return QString();
    }
}
