#include "Application/Read_tables.h"

const std::vector<Read_table>& read_tables()
{
    static const std::vector<Read_table> tables = {
        {"Master", {"id", "version"}},
        {"Nation", {"id", "code", "name"}},
        {"Place", {"id", "name", "nation_id"}},
        {"Level", {"id", "name"}},
        {"Age_class", {"id", "code", "name"}},
        {"Competition", {"id", "code", "name"}},
        {"Distance", {"id", "name"}},
        {"Gender", {"id", "name"}},
        {"Score_type", {"id", "code", "name"}},
        {"Event", {"id", "ibu_id", "date", "name", "season", "level_id", "place_id"}},
        {"Race",
         {"id", "ibu_id", "event_id", "date_time", "age_class_id", "competition_id", "distance_id",
          "gender_id"}},
        {"Athlete",
         {"id", "ibu_id", "given_name", "family_name", "gender_id", "nation_id", "birthdate", "short_story"}},
        {"Team", {"id", "name", "nation_id"}},
        {"Race_athlete",
         {"id", "race_id", "athlete_id", "nation_id", "team_id", "bib", "start_time", "rank", "finish_time",
          "points_hint"}},
        {"Race_loop",
         {"race_athlete_id", "number", "loop_time", "course_time", "range_time", "shooting_time",
          "shooting_miss"}},
        {"Record",
         {"athlete_id", "season", "level_id", "age_class_id", "score_type_id", "rank", "points", "races"}},
        {"Personal_data", {"id", "athlete_id", "name", "value"}},
        {"Sport_data", {"id", "athlete_id", "name", "value"}},
    };
    return tables;
}
