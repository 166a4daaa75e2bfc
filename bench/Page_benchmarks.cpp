// Times the building of the result pages on the full-size database: from the call of the page's
// constructor to a page ready to show (query, header, board, model, proxy, column fit), against the
// query alone; then the comparison page of the three athletes with the most entries over the races any
// of them ran, against its races query and its per-race part (details and analysis).
// Usage: brenvik_page_bench DATABASE [RUNS] (or BRENVIK_BENCH_DB=DATABASE).

#include "Bench_subjects.h"
#include "Sqlite_alone.h"

#include "Application/Compiled_images.h"
#include "Application/Data_source.h"
#include "Application/Resources.h"
#include "Application/Service_provider.h"
#include "Application/Settings.h"
#include "Platform/Memory_credential_store.h"
#include "View/Form/Form_compare_athletes/Compare_cell.h"
#include "view/form/Page_host.h"
#include "view/form/form_compare_athletes/Form_compare_athletes.h"
#include "view/form/form_races/Form_races.h"

#include <BrenvikLib/Race_queries.h>

#include <QAction>
#include <QApplication>
#include <QTemporaryDir>

#include <boost/filesystem/operations.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace
{

// A host whose openers do nothing: the pages are only built.
class Idle_host : public Page_host
{
public:
    Idle_host()
    {
        action_back = &back;
        action_forward = &forward;
        action_make_screenshot = &screenshot;
    }
    void open_athlete_races(const boost::optional<Person>&) override {}
    void open_nation_races(const boost::optional<Nation>&) override {}
    void open_event_races(const boost::optional<Event>&) override {}
    void open_compare_athletes(const std::vector<Person>&) override {}
    void show_athlete_details(const Person&) override {}
    void open_race_details(const Race&) override {}
    void open_race_analysis(const Race&, const Race_details&) override {}

private:
    QAction back;
    QAction forward;
    QAction screenshot;
};

// Settings, resources (flags of the staged data folder beside the program) and the database.
class Bench_context
{
public:
    explicit Bench_context(const std::string& database_path, const boost::filesystem::path& exe_dir)
    {
        const boost::filesystem::path user = folder.path().toStdString();
        boost::filesystem::create_directories(user / "Brenvik");
        settings =
            std::make_unique<Settings>(exe_dir, user, std::make_unique<Platform::Memory_credential_store>());
        boost::filesystem::copy_file(settings->data_dir() / "Nations.xml", user / "Brenvik" / "Nations.xml");
        resources = std::make_unique<Resources>(settings->data_dir(), user / "Brenvik");
        data_source = std::make_unique<Data_source>(database_path);
        provider.settings = settings.get();
        provider.resources = resources.get();
        provider.data_source = data_source.get();
    }

    Compiled_images images;
    QTemporaryDir folder;
    std::unique_ptr<Settings> settings;
    std::unique_ptr<Resources> resources;
    std::unique_ptr<Data_source> data_source;
    Service_provider provider;
};

struct Page_case
{
    std::string name;
    std::function<void()> query;
    std::function<void()> page;
};

double median_ms(const std::function<void()>& run, int runs)
{
    std::vector<double> samples;
    for (int i = 0; i < runs; ++i)
    {
        const auto start = std::chrono::steady_clock::now();
        run();
        samples.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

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
        { Form_compare_athletes page(nullptr, host, context, athletes, any, boost::none, compare_mode_any); },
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
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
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
        Bench_context bench(path, boost::filesystem::path(argv[0]).parent_path());
        Service_provider* context = &bench.provider;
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
             [&] { Form_races page(nullptr, &host, context, athlete, any); }},
            {"nation race list",
             [&]
             {
                 std::vector<Race> races;
                 Races_statistics statistics;
                 get_nation_races_impl(db, nation.id, any, &races, &statistics);
             },
             [&] { Form_races page(nullptr, &host, context, nation, any); }},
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
