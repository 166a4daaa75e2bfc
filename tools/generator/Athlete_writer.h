#pragma once

#include "Database_writer.h"
#include "Model.h"
#include "Random.h"

#include <map>
#include <string>

namespace Brenvik
{
namespace Generator
{

// Gives new athletes their names, IBU ids, short stories and personal and sport data, and writes them.
class Athlete_writer
{
public:
    // last_season: the last season of the database; no data mentions a later year.
    Athlete_writer(Database_writer& writer, Random& random, int last_season);

    void write(const Athlete& athlete, int season);

private:
    std::string ibu_id(const Athlete& athlete);
    std::string home_town(const Athlete& athlete);
    std::string short_story(const Athlete& athlete, const std::string& given_name, int season);
    void write_data(const Athlete& athlete);

    Database_writer& writer_;
    Random& random_;
    int last_season_;
    std::map<std::string, int> ibu_id_counts_;
};

} // namespace Generator
} // namespace Brenvik
