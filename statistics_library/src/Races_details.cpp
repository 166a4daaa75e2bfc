#include <BrenvikLib/Race_details.h>

#include "Race_details_rows.h"
#include "Result_sql.h"

#include <Kovra/SQLite/SQLite.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <memory>

namespace
{

// The races' competition ids; a race without a Race row is not listed.
std::map<int, int> read_competition_ids(Kovra::SQLite::Database& database, const std::vector<int>& race_ids)
{
    Kovra::SQLite::Statement statement(database, Brenvik::Result_sql::races_competition(race_ids));
    std::map<int, int> competitions;
    Kovra::SQLite::Step step(statement);
    while (step())
    {
        int race_id = 0;
        int competition_id = 0;
        Brenvik::read_int(statement, 0, &race_id);
        Brenvik::read_int(statement, 1, &competition_id);
        competitions[race_id] = competition_id;
    }
    return competitions;
}

int competition_of(const std::map<int, int>& competitions, int race_id)
{
    const auto found = competitions.find(race_id);
    return found == competitions.end() ? -1 : found->second;
}

} // namespace

void get_races_details_impl(Kovra::SQLite::Database& database, const std::vector<int>& race_ids,
                            std::vector<Race_details>* details)
{
    std::vector<int> unique_ids = race_ids;
    std::sort(unique_ids.begin(), unique_ids.end());
    unique_ids.erase(std::unique(unique_ids.begin(), unique_ids.end()), unique_ids.end());
    if (unique_ids.empty())
        return;

    const std::map<int, int> competitions = read_competition_ids(database, unique_ids);
    std::map<int, Race_details> read;
    Kovra::SQLite::Statement results(database, Brenvik::Result_sql::races_results(unique_ids));
    Kovra::SQLite::Step step(results);
    int race_id = 0;
    std::unique_ptr<Brenvik::Result_rows> rows;
    while (step())
    {
        int row_race_id = 0;
        Brenvik::read_int(results, 30, &row_race_id);
        if (!rows || row_race_id != race_id)
        {
            race_id = row_race_id;
            rows = std::make_unique<Brenvik::Result_rows>(read[race_id]);
        }
        rows->add(results, competition_of(competitions, race_id));
    }
    for (const int id : unique_ids)
        Brenvik::complete_details(competition_of(competitions, id), read[id]);

    // The last request of a race takes its record, earlier ones a copy.
    std::map<int, std::size_t> requests;
    for (const int id : race_ids)
        ++requests[id];
    std::vector<Race_details> ordered;
    ordered.reserve(race_ids.size());
    for (const int id : race_ids)
    {
        if (--requests[id] > 0)
            ordered.push_back(read[id]);
        else
            ordered.push_back(std::move(read[id]));
    }
    details->insert(details->end(), std::make_move_iterator(ordered.begin()),
                    std::make_move_iterator(ordered.end()));
}
