// Times the race details page and the athlete card from the opener's call to a page ready to show
// (query, model, proxy, column fit), against the page's queries alone. Usage:
// brenvik_details_bench DATABASE [DATA_FOLDER] (the data folder holds the flags and photos).

#include "Bench_program.h"
#include "Bench_timing.h"
#include "Idle_host.h"
#include "Sqlite_alone.h"

#include "Application/Data_source.h"
#include "view/form/form_athlete_details/Form_athlete_details.h"
#include "view/form/form_race_details/Form_race_details.h"

#include <BrenvikLib/Race_details.h>
#include <BrenvikLib/Race_queries.h>

#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <memory>
#include <stdexcept>

namespace
{

int first(Sqlite_alone& alone, const std::string& sql)
{
    const std::vector<int> ids = alone.ints(sql);
    if (ids.empty())
        throw std::runtime_error("nothing found by: " + sql);
    return ids.front();
}

Race find_race(Kovra::SQLite::Database& db, int race_id)
{
    std::vector<Race> races;
    Races_statistics statistics;
    get_custom_races_impl(db, Race_filter(), &races, &statistics);
    for (const Race& race : races)
        if (race.id == race_id)
            return race;
    throw std::runtime_error("race not found");
}

void report(const char* name, double page_ms, double query_ms)
{
    const double own = page_ms - query_ms;
    const bool met = page_ms < 50.0 && own < query_ms;
    std::printf("%-22s %10.2f %10.2f %10.2f  %s\n", name, page_ms, query_ms, own,
                met ? "ok" : "MISSED (needs page < 50 ms and own work < query)");
}
} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc < 2)
    {
        std::cerr << "Usage: brenvik_details_bench DATABASE [DATA_FOLDER]\n";
        return 2;
    }
    try
    {
        const boost::filesystem::path data =
            argc > 2
                ? boost::filesystem::path(argv[2])
                : boost::filesystem::path((QCoreApplication::applicationDirPath() + "/Data").toStdString());
        Bench_program program(argv[1], data);
        Service_provider& context = *program.context();
        Data_source& data_source = *context.data_source;
        Idle_host host;
        Kovra::SQLite::Database& db = data_source.database;

        Sqlite_alone alone(argv[1]);
        const Race world_cup = find_race(
            db,
            first(alone, "SELECT race_id FROM Race_athlete JOIN Race ON Race.id = race_id JOIN Event ON "
                         "Event.id = Race.event_id WHERE Event.level_id = 3 AND Race.competition_id NOT IN "
                         "(5, 6) GROUP BY race_id ORDER BY COUNT(*) DESC, race_id LIMIT 1"));
        const Race relay = find_race(
            db,
            first(alone, "SELECT race_id FROM Race_athlete JOIN Race ON Race.id = race_id WHERE "
                         "Race.competition_id = 5 GROUP BY race_id ORDER BY COUNT(*) DESC, race_id LIMIT 1"));
        const int athlete_id = first(alone, "SELECT athlete_id FROM Record GROUP BY athlete_id "
                                            "ORDER BY COUNT(*) DESC, athlete_id LIMIT 1");
        data_source.load_athletes();
        const Person athlete = *std::find_if(all_athletes.begin(), all_athletes.end(),
                                             [&](const Person& person) { return person.id == athlete_id; });

        const int runs = 31;
        std::printf("%-22s %10s %10s %10s  %s\n", "page", "page ms", "query ms", "own ms", "verdict");
        for (const Race* race : {&world_cup, &relay})
        {
            const double page = median_ms(
                [&] { return std::make_unique<Form_race_details>(nullptr, &host, &context, *race); }, runs);
            const double query = median_ms(
                [&]
                {
                    auto details = std::make_unique<Race_details>();
                    get_race_details_impl(db, race->id, details.get());
                    return details;
                },
                runs);
            report(race == &world_cup ? "World Cup race details" : "relay details", page, query);
        }
        const double card = median_ms(
            [&] { return std::make_unique<Form_athlete_details>(nullptr, &host, &context, athlete); }, runs);
        const double card_queries = median_ms(
            [&]
            {
                auto athlete_data = std::make_unique<Athlete_data>();
                std::vector<Record> records;
                data_source.get_athlete_data(athlete.id, athlete_data.get());
                get_athlete_records_impl(db, athlete.id, &records);
                return athlete_data;
            },
            runs);
        report("athlete card", card, card_queries);
        std::printf("(race %d, relay %d, athlete %d)\n", world_cup.id, relay.id, athlete.id);
    }
    catch (const std::exception& error)
    {
        std::cerr << "brenvik_details_bench: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
