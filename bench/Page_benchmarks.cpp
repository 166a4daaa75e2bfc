// Times the building of the result pages on the full-size database: from the call of the page's
// constructor to a page ready to show (query, header, board, model, proxy, column fit), against the
// query alone; then the comparison page of the three athletes with the most entries over the races any
// of them ran, against its races query and its per-race part (details and analysis).
// Usage: brenvik_page_bench DATABASE [RUNS] (or BRENVIK_BENCH_DB=DATABASE).

#include "Bench_program.h"
#include "Bench_subjects.h"
#include "Bench_timing.h"
#include "Idle_host.h"
#include "Sqlite_alone.h"

#include "Application/Data_source.h"
#include "View/Form/Form_compare_athletes/Compare_cell.h"
#include "view/form/form_compare_athletes/Form_compare_athletes.h"
#include "view/form/form_races/Form_races.h"

#include <BrenvikLib/Race_queries.h>

#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

struct Page_case
{
    std::string name;
    std::function<void()> query;
    std::function<std::unique_ptr<Form_races>()> page;
};

template <typename Record> Record find_by_id(const std::vector<Record>& records, int id)
{
    for (const Record& record : records)
        if (record.id == id)
            return record;
    throw std::runtime_error("no record with id " + std::to_string(id));
}

// The comparison page, whole, against its races query and its per-race part; the page's target holds
// for everything together.
void print_compare_page(Service_provider* context, Page_host* host, const std::vector<Person>& athletes,
                        int runs)
{
    Kovra::SQLite::Database& db = context->data_source->database;
    const Race_filter any;
    std::vector<Race> races;
    Races_statistics statistics;
    get_compare_races_impl(db, athletes, any, boost::none, compare_mode_any, &races, &statistics);
    const double query = median_ms(
        [&]
        {
            std::vector<Race> listed;
            Races_statistics counted;
            get_compare_races_impl(db, athletes, any, boost::none, compare_mode_any, &listed, &counted);
        },
        runs);
    const double cells = median_ms([&] { compute_compare_cells(db, races, athletes); }, runs);
    const double page = median_ms(
        [&]
        {
            return std::make_unique<Form_compare_athletes>(nullptr, host, context, athletes, any, boost::none,
                                                           compare_mode_any);
        },
        runs);
    const double target = 150.0;
    std::printf("\n%-20s %10s %10s %10s %10s %10s  %s\n", "page", "page ms", "races ms", "per race ms",
                "own ms", "target ms", "verdict");
    std::printf("%-20s %10.2f %10.2f %10.2f %10.2f %10.0f  %s\n", "comparison (3, any)", page, query, cells,
                page - query - cells, target, page < target ? "ok" : "MISSED");
    std::printf("(athletes %d, %d, %d; %zu races; medians of %d runs)\n", athletes.at(0).id,
                athletes.at(1).id, athletes.at(2).id, races.size(), runs);
}

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const char* from_environment = std::getenv("BRENVIK_BENCH_DB");
    const std::string path = argc > 1 ? argv[1] : (from_environment ? from_environment : "");
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 15;
    if (path.empty())
    {
        std::cerr << "Usage: brenvik_page_bench DATABASE [RUNS] (or BRENVIK_BENCH_DB=DATABASE)\n";
        return 2;
    }
    try
    {
        Bench_program program(path, (QCoreApplication::applicationDirPath() + "/Data").toStdString());
        Service_provider* context = program.context();
        Kovra::SQLite::Database& db = context->data_source->database;
        Sqlite_alone alone(path);
        const Bench_subjects subjects = find_bench_subjects(alone);
        context->data_source->load_athletes();
        const Person athlete = find_by_id(all_athletes, subjects.athlete_id);
        std::vector<Nation> nations;
        context->data_source->get_team_nations(&nations);
        const Nation nation = find_by_id(nations, subjects.nation_id);
        Idle_host host;
        const Race_filter any;

        const std::vector<Page_case> cases = {
            {"athlete race list",
             [&]
             {
                 std::vector<Race> races;
                 Races_statistics statistics;
                 get_athlete_races_impl(db, athlete.id, any, &races, &statistics);
             },
             [&] { return std::make_unique<Form_races>(nullptr, &host, context, athlete, any); }},
            {"nation race list",
             [&]
             {
                 std::vector<Race> races;
                 Races_statistics statistics;
                 get_nation_races_impl(db, nation.id, any, &races, &statistics);
             },
             [&] { return std::make_unique<Form_races>(nullptr, &host, context, nation, any); }},
        };

        std::printf("%-20s %10s %10s %10s %10s  %s\n", "page", "page ms", "query ms", "own ms", "target ms",
                    "verdict");
        for (const Page_case& c : cases)
        {
            c.page(); // the first build fills the flag cache
            const double query = median_ms(c.query, runs);
            const double page = median_ms(c.page, runs);
            const double own = page - query;
            const bool met = page < 50.0 && own < query;
            std::printf("%-20s %10.2f %10.2f %10.2f %10.0f  %s\n", c.name.c_str(), page, query, own, 50.0,
                        met ? "ok"
                            : "MISSED (needs the page under the target and its own work under the query)");
        }
        std::printf("(athlete %d, nation %d; medians of %d runs)\n", athlete.id, nation.id, runs);
        std::vector<Person> compared;
        for (const Person& person : subjects.compared)
            compared.push_back(find_by_id(all_athletes, person.id));
        print_compare_page(context, &host, compared, runs);
        all_athletes.clear();
    }
    catch (const std::exception& error)
    {
        std::cerr << "brenvik_page_bench: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
