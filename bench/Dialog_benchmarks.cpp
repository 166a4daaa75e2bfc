// Times what the program does on the full-size database when the user opens the athlete or the
// event selection or a comparison: building the shared athletes model, constructing the athlete
// dialog over a built model, constructing the event dialog (which runs its nearest-event rule), the
// event dialog's refresh alone, and the comparison page of three busy men over the races any of them
// ran. Usage: brenvik_dialog_bench [benchmark options] DATABASE (or BRENVIK_BENCH_DB=DATABASE). Runs
// on Qt's offscreen platform unless QT_QPA_PLATFORM says otherwise; flags come from the "Data" folder
// beside the program when there is one.

#include "Bench_program.h"

#include "Application/Data_source.h"
#include "View/Form/Form_main/Athletes_model.h"
#include "view/form/form_compare_athletes/Form_compare_athletes.h"
#include "view/form/form_select_athlete/Form_select_athlete.h"
#include "view/form/form_select_event/Form_select_event.h"

#include <BrenvikLib/Race_queries.h>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QButtonGroup>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{

// One named piece of dialog work. `setup` runs once each time the benchmark library calls the
// registered function, before its timed loop, and `teardown` runs after every timed run. Without
// `teardown`, a later run would start from an already built dialog or model.
struct Subject
{
    std::string name;
    // `print_figures` shows "-" for a target of zero or less. Otherwise the verdict is "ok" only
    // when the median is strictly below the target.
    double target_ms;               // 0: no target, shown for information
    std::function<void()> setup;    // before the runs, not timed
    std::function<void()> run;      // timed
    std::function<void()> teardown; // after each run, not timed
};

// Takes the samples by copy and sorts them. With an even count it takes the upper middle: for 4
// samples it returns index 2, the third smallest. With no samples it returns 0.
double median(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    return samples.empty() ? 0.0 : samples[samples.size() / 2];
}

void register_subject(const Subject& subject, std::map<std::string, double>* medians)
{
    // The lambda keeps its own copy of the subject. `medians` must outlive the benchmark run,
    // which holds because it lives in `main`. Each run is timed with `steady_clock` around `run`
    // alone, so `median_ms` leaves out `teardown`, while the library's own time includes it.
    benchmark::RegisterBenchmark(subject.name.c_str(),
                                 [subject, medians](benchmark::State& state)
                                 {
                                     subject.setup();
                                     std::vector<double> samples;
                                     for (auto _ : state)
                                     {
                                         const auto start = std::chrono::steady_clock::now();
                                         subject.run();
                                         samples.push_back(std::chrono::duration<double, std::milli>(
                                                               std::chrono::steady_clock::now() - start)
                                                               .count());
                                         subject.teardown();
                                     }
                                     (*medians)[subject.name] = median(samples);
                                     state.counters["median_ms"] = (*medians)[subject.name];
                                 })
        ->Unit(benchmark::kMillisecond)
        ->MinTime(2.0);
}

// The dialogs the subjects open; `kept` stays open for the refresh.
struct Dialogs
{
    std::unique_ptr<Form_select_athlete> athlete;
    std::unique_ptr<Form_select_event> event;
    std::unique_ptr<Form_select_event> kept;
    std::unique_ptr<Form_compare_athletes> compare;
    std::vector<Person> compared;
};

// Three men among the first hundred athletes with the most races.
std::vector<Person> busy_men(Service_provider* context)
{
    // Builds the model so `all_athletes` is filled; the model stays built afterwards. Only the
    // first 100 entries in list order are looked at, and only those whose gender id is 1.
    build_athletes_model(nullptr, context);
    std::vector<std::pair<std::size_t, Person>> counted;
    for (std::size_t i = 0; i < all_athletes.size() && i < 100; ++i)
    {
        if (all_athletes[i].gender.id != 1)
            continue;
        std::vector<Race> races;
        Races_statistics statistics;
        // Counts each athlete's races with the default filter. `statistics` is filled but not
        // read.
        get_athlete_races_impl(context->data_source->database, all_athletes[i].id, Race_filter(), &races,
                               &statistics);
        counted.emplace_back(races.size(), all_athletes[i]);
    }
    // Sorts by race count, descending. `std::sort` is not stable, so among equal counts the order
    // is unspecified. Fewer than three people are returned when fewer qualify.
    std::sort(counted.begin(), counted.end(),
              [](const auto& left, const auto& right) { return left.first > right.first; });
    std::vector<Person> men;
    for (std::size_t i = 0; i < counted.size() && i < 3; ++i)
        men.push_back(counted[i].second);
    return men;
}

// `athletes_model` builds the model in each run and destroys it in `teardown`.
// `select_athlete_open` builds the model in setup, because the dialog reads `all_athletes` and the
// shared model, so only construction is timed. `select_event_refresh` reuses `kept`, which `main`
// creates before any subject runs, and tears nothing down. `compare_page_three_any` picks its
// three men in setup.
std::vector<Subject> subjects(Service_provider* context, Dialogs* dialogs)
{
    const auto nothing = [] {};
    return {
        {"athletes_model", 50.0, nothing, [context] { build_athletes_model(nullptr, context); },
         &destroy_athletes_model},
        {"select_athlete_open", 0.0, [context] { build_athletes_model(nullptr, context); },
         [context, dialogs]
         {
             dialogs->athlete = std::make_unique<Form_select_athlete>(nullptr, nullptr, context,
                                                                      &all_athletes, shared_athletes_model());
         },
         [dialogs] { dialogs->athlete.reset(); }},
        {"select_event_open", 50.0, nothing,
         [context, dialogs]
         { dialogs->event = std::make_unique<Form_select_event>(nullptr, nullptr, context); },
         [dialogs] { dialogs->event.reset(); }},
        {"select_event_refresh", 0.0, nothing, [dialogs] { dialogs->kept->update_events(); }, nothing},
        {"compare_page_three_any", 150.0, [context, dialogs] { dialogs->compared = busy_men(context); },
         [context, dialogs]
         {
             dialogs->compare = std::make_unique<Form_compare_athletes>(
                 nullptr, nullptr, context, dialogs->compared, Race_filter(), boost::none, -1);
         },
         [dialogs] { dialogs->compare.reset(); }},
    };
}

// Subjects missing from `medians` did not run, for example when the benchmark filter excluded
// them, and they get no row.
void print_figures(const std::vector<Subject>& list, const std::map<std::string, double>& medians)
{
    std::printf("\n%-22s %12s %10s  %s\n", "dialog work", "median ms", "target ms", "verdict");
    for (const Subject& subject : list)
    {
        const auto found = medians.find(subject.name);
        if (found == medians.end())
            continue; // filtered out
        if (subject.target_ms <= 0)
            std::printf("%-22s %12.3f %10s\n", subject.name.c_str(), found->second, "-");
        else
            std::printf("%-22s %12.3f %10.0f  %s\n", subject.name.c_str(), found->second, subject.target_ms,
                        found->second < subject.target_ms ? "ok" : "MISSED");
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Removes the benchmark flags it recognises from `argc`/`argv`, so `argv[1]` is then the
    // database path.
    benchmark::Initialize(&argc, argv);
    const char* from_environment = std::getenv("BRENVIK_BENCH_DB");
    // A path on the command line takes precedence over `BRENVIK_BENCH_DB`.
    const std::string path = argc > 1 ? argv[1] : (from_environment ? from_environment : "");
    if (path.empty())
    {
        std::cerr
            << "Usage: brenvik_dialog_bench [benchmark options] DATABASE (or BRENVIK_BENCH_DB=DATABASE)\n";
        return 2;
    }
    // The platform is chosen when `QApplication` is constructed, so it must be set before that.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt sees only the program name, so leftover arguments such as the database path are not
    // parsed as Qt options.
    int qt_argc = 1;
    QApplication application(qt_argc, argv);
    try
    {
        Bench_program program(path, (QCoreApplication::applicationDirPath() + "/Data").toStdString());
        // Builds the model once, only to count the athletes for the closing line. It is then
        // destroyed so the `athletes_model` subject starts from nothing.
        build_athletes_model(nullptr, program.context());
        const std::size_t athletes = all_athletes.size();
        destroy_athletes_model();
        Dialogs dialogs;
        // Built once and kept for the refresh subject. Its latest season and listed row count are
        // read for the closing line.
        dialogs.kept = std::make_unique<Form_select_event>(nullptr, nullptr, program.context());
        const int latest = dialogs.kept->latest_season;
        const int listed = dialogs.kept->ui.table_events->model()->rowCount();

        const std::vector<Subject> list = subjects(program.context(), &dialogs);
        std::map<std::string, double> medians;
        for (const Subject& subject : list)
            register_subject(subject, &medians);
        benchmark::RunSpecifiedBenchmarks();
        // Destroys every dialog, `kept` included, before the shared athletes model is destroyed.
        dialogs = Dialogs();
        destroy_athletes_model();
        print_figures(list, medians);
        std::printf("(%zu athletes; latest season %d with %d events listed, one race query each)\n", athletes,
                    latest, listed);
    }
    catch (const std::exception& error)
    {
        // Any exception from setup or a subject ends the program with 1, skipping
        // `benchmark::Shutdown`.
        std::cerr << "brenvik_dialog_bench: " << error.what() << '\n';
        return 1;
    }
    benchmark::Shutdown();
    return 0;
}
