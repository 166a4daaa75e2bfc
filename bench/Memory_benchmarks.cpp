// The memory of the program driving its real main window, offscreen, on a results database. Two
// walks, each in its own process (the peak is the process's):
//   overviews  opens the overviews of the ten latest World Cup seasons of the seniors one after
//              another, goes back to the first and opens one more page (the nine after the first
//              leave the history and are deleted), then closes all windows;
//   walk       the largest race lists (athlete, nation, every World Cup race), three seasons'
//              overviews with all four tables shown, the comparison of the three men with the most
//              races; then closes all windows.
// Usage: brenvik_memory_bench overviews|walk DATABASE.

#include "Bench_program.h"
#include "Bench_subjects.h"
#include "Process_memory.h"
#include "Sqlite_alone.h"

#include "Application/Data_source.h"
#include "view/form/form_compare_athletes/Form_compare_athletes.h"
#include "view/form/form_main/Form_main.h"
#include "view/form/form_overview/Form_overview.h"
#include "view/form/form_races/Form_races.h"

#include <BrenvikLib/Ids.h>

#include <QAction>
#include <QApplication>
#include <QPixmapCache>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

using Make_page = std::function<std::unique_ptr<QWidget>()>;

class Walk
{
public:
    Walk(Form_main& window, Service_provider* context) : window_(window), context_(context)
    {
        start_ = process_memory();
        std::printf("%-52s %10s %10s %10s\n", "step", "heap MiB", "RSS MiB", "peak MiB");
        report("main window shown");
    }

    void open(const std::string& step, const Make_page& make)
    {
        window_.open_page(make);
        settle();
        report(step);
    }

    // Shows the other three tables of the shown overview.
    void show_every_table(const std::string& step)
    {
        auto* page = qobject_cast<Form_overview*>(window_.current_page());
        if (!page)
            throw std::runtime_error("no overview is shown");
        for (QAction* toggle : {page->ui.action_women, page->ui.action_nations, page->ui.action_men})
        {
            toggle->trigger();
            settle();
        }
        report(step);
    }

    void trigger(const std::string& step, const char* action, int times = 1)
    {
        auto* found = window_.findChild<QAction*>(action);
        if (!found)
            throw std::runtime_error(std::string("the main window has no action ") + action);
        for (int i = 0; i < times; ++i)
        {
            found->trigger();
            settle();
        }
        report(step);
    }

    Make_page overview_page(int season)
    {
        const Season_statistics_filter filter{season, BrenvikLib::Level_id::world_cup,
                                              BrenvikLib::Age_class_id::senior};
        return [this, filter]
        { return std::make_unique<Form_overview>(&window_, &window_, context_, filter); };
    }

    // Close All Windows. Qt's pixmap cache, which keeps what icons drew (up to 10 MiB by
    // default), is emptied before the figures are read: it is no page's memory.
    void close_all()
    {
        auto* close = window_.findChild<QAction*>("action_close_all_windows");
        if (!close)
            throw std::runtime_error("the main window has no action action_close_all_windows");
        close->trigger();
        settle();
        QPixmapCache::clear();
        report("all windows closed (pixmap cache emptied)");
    }

    const Process_memory& at_start() const { return start_; }
    const Process_memory& last() const { return latest_; }

private:
    static void settle()
    {
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void report(const std::string& step)
    {
        latest_ = process_memory();
        std::printf("%-52s %10.1f %10.1f %10.1f   (%d pages)\n", step.c_str(), latest_.heap_in_use,
                    latest_.resident, latest_.peak_resident, window_.page_count());
    }

    Form_main& window_;
    Service_provider* context_;
    Process_memory start_;
    Process_memory latest_;
};

// The heap that the pages held at most, above the heap at the start of the walk.
double held_by_pages(const Walk& walk, double held)
{
    return std::max(held, walk.last().heap_in_use - walk.at_start().heap_in_use);
}

double ten_overviews(Walk& walk, Sqlite_alone& alone)
{
    const std::vector<int> seasons =
        alone.ints("SELECT DISTINCT season FROM Event WHERE level_id = " +
                   std::to_string(BrenvikLib::Level_id::world_cup) + " ORDER BY season DESC LIMIT 10");
    double held = 0;
    for (const int season : seasons)
    {
        walk.open("overview of the season " + std::to_string(season), walk.overview_page(season));
        held = held_by_pages(walk, held);
    }
    walk.trigger("back to the first overview", "action_back", static_cast<int>(seasons.size()) - 1);
    walk.open("one more overview (the pages after the first leave)", walk.overview_page(seasons.front()));
    walk.close_all();
    return held;
}

// The three men with the most race entries, as the athletes list has them.
std::vector<Person> busiest_men(Sqlite_alone& alone)
{
    std::vector<Person> men;
    for (const int id :
         alone.ints("SELECT athlete_id FROM Race_athlete JOIN Athlete ON Athlete.id = athlete_id "
                    "WHERE Athlete.gender_id = 1 GROUP BY athlete_id ORDER BY COUNT(*) DESC, "
                    "athlete_id LIMIT 3"))
        for (const Person& person : all_athletes)
            if (person.id == id)
                men.push_back(person);
    return men;
}

double full_walk(Walk& walk, Sqlite_alone& alone, Form_main& window, Service_provider* context)
{
    const Bench_subjects subjects = find_bench_subjects(alone);
    Person athlete;
    for (const Person& person : all_athletes)
        if (person.id == subjects.athlete_id)
            athlete = person;
    std::vector<Nation> nations;
    context->data_source->get_team_nations(&nations);
    Nation nation;
    for (const Nation& candidate : nations)
        if (candidate.id == subjects.nation_id)
            nation = candidate;
    const Race_filter any;
    walk.open("races of the athlete with the most races",
              [&] { return std::make_unique<Form_races>(&window, &window, context, athlete, any); });
    walk.open("races of the nation with the most teams",
              [&] { return std::make_unique<Form_races>(&window, &window, context, nation, any); });
    walk.open("every World Cup race", [&]
              { return std::make_unique<Form_races>(&window, &window, context, subjects.custom_filter); });
    const std::vector<int> seasons =
        alone.ints("SELECT DISTINCT season FROM Event WHERE level_id = " +
                   std::to_string(BrenvikLib::Level_id::world_cup) + " ORDER BY season DESC LIMIT 3");
    for (const int season : seasons)
    {
        walk.open("overview of the season " + std::to_string(season), walk.overview_page(season));
        walk.show_every_table("  all four tables shown");
    }
    const std::vector<Person> men = busiest_men(alone);
    walk.open("comparison of the three men with the most races",
              [&] {
                  return std::make_unique<Form_compare_athletes>(&window, &window, context, men, any,
                                                                 boost::none, -1);
              });
    const double held = held_by_pages(walk, 0);
    walk.close_all();
    return held;
}

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    quiet_offscreen_notes();
    const std::string mode = argc > 1 ? argv[1] : "";
    if (argc < 3 || (mode != "overviews" && mode != "walk"))
    {
        std::cerr << "Usage: brenvik_memory_bench overviews|walk DATABASE\n";
        return 2;
    }
    try
    {
        Bench_program program(argv[2], (QCoreApplication::applicationDirPath() + "/Data").toStdString());
        Service_provider* context = program.context();
        Sqlite_alone alone(argv[2]);
        context->data_source->load_athletes(); // stays loaded, as after the first athlete selection
        Form_main window(context);
        window.resize(1600, 1000);
        window.show();
        QApplication::processEvents();
        // Twice: what the first round leaves behind are caches filled once (SQLite's pages, fonts,
        // icons); the pages' own memory comes back when the second round leaves no more.
        const int rounds = 2;
        std::vector<double> kept;
        double held = 0;
        double peak = 0;
        for (int round = 1; round <= rounds; ++round)
        {
            std::printf("%sround %d\n", round == 1 ? "" : "\n", round);
            Walk walk(window, context);
            held = std::max(held, mode == "overviews" ? ten_overviews(walk, alone)
                                                      : full_walk(walk, alone, window, context));
            kept.push_back(walk.last().heap_in_use - walk.at_start().heap_in_use);
            peak = walk.last().peak_resident;
        }
        std::printf("\npages held up to %.1f MiB of heap; kept after closing all windows: %.1f MiB after the "
                    "first round, %.1f MiB more after the second (%s)\n",
                    held, kept[0], kept[1], kept[1] < 0.5 ? "given back" : "MISSED");
        std::printf("peak memory: %.1f MiB", peak);
        if (mode == "walk")
            std::printf(" (target 150 MB = %.1f MiB: %s)", 150e6 / (1024.0 * 1024.0),
                        peak * 1024.0 * 1024.0 < 150e6 ? "ok" : "MISSED");
        std::printf("\n");
        all_athletes.clear();
    }
    catch (const std::exception& error)
    {
        std::cerr << "brenvik_memory_bench: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
