// Times the season overview in the real main window, offscreen, on the full-size database: opening
// the page on the men's athletes table of the latest World Cup season of the seniors (standings
// query, page, table, first paint), then switching to each of the other three tables (each built on
// its first showing, then painted). Checks by counting that no cell tooltip of the page exists
// before one is asked for. Usage: brenvik_overview_bench DATABASE [RUNS] (or BRENVIK_BENCH_DB).

#include "Bench_program.h"
#include "Bench_subjects.h"
#include "Bench_timing.h"
#include "Sqlite_alone.h"

#include "Application/Data_source.h"
#include "View/Cells/Cell_items.h"
#include "View/Form/Form_overview/Overview_proxy.h"
#include "view/form/form_main/Form_main.h"
#include "view/form/form_overview/Form_overview.h"

#include <BrenvikLib/Season_statistics.h>

#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QStandardItemModel>
#include <QTableView>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{

double elapsed_ms(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Runs step and the events it leaves (layout, paint); its time in milliseconds.
template <typename Step> double shown_ms(const Step& step)
{
    const auto start = std::chrono::steady_clock::now();
    step();
    QApplication::processEvents();
    return elapsed_ms(start);
}

QAction* window_action(Form_main& window, const char* name)
{
    auto* action = window.findChild<QAction*>(name);
    if (!action)
        throw std::runtime_error(std::string("the main window has no action ") + name);
    return action;
}

Form_overview& shown_overview(Form_main& window)
{
    auto* page = qobject_cast<Form_overview*>(window.current_page());
    if (!page)
        throw std::runtime_error("the overview page did not open");
    return *page;
}

// The cells of a built table that carry a tooltip although their column's kind gives them a lazy one.
int tooltips_in_kind_columns(const Form_overview::Overview_page& page)
{
    int count = 0;
    for (int column = 0; column < page.model->columnCount(); ++column)
    {
        const QStandardItem* header = page.model->horizontalHeaderItem(column);
        if (!header || !header->data(column_kind_role).isValid())
            continue;
        for (int row = 0; row < page.model->rowCount(); ++row)
            if (!page.model->item(row, column)->toolTip().isEmpty())
                ++count;
    }
    return count;
}

// Asks the view for the tooltip of the cell (row, column) of the proxy, as hovering does.
void hover(const Form_overview::Overview_page& page, int row, int column)
{
    const QModelIndex index = page.proxy->index(row, column);
    page.view->scrollTo(index);
    const QPoint at = page.view->visualRect(index).center();
    QHelpEvent event(QEvent::ToolTip, at, page.view->viewport()->mapToGlobal(at));
    QApplication::sendEvent(page.view->viewport(), &event);
}

struct Tooltip_check
{
    int before = 0;      // tooltips in kind columns of the four built tables, before any hover
    int after_hover = 0; // after hovering two cells of each table twice (8 cells)
};

// Shows each table, counts the tooltips, hovers a points or counter cell and the last race cell of
// the first row of each table twice, and counts again.
Tooltip_check check_lazy_tooltips(Form_overview& page)
{
    Tooltip_check check;
    std::vector<const Form_overview::Overview_page*> built;
    for (QAction* gender : {page.ui.action_men, page.ui.action_women})
        for (QAction* kind : {page.ui.action_athletes, page.ui.action_nations})
        {
            gender->trigger();
            kind->trigger();
            QApplication::processEvents();
            built.push_back(&page.current_page());
        }
    for (const auto* table : built)
        check.before += tooltips_in_kind_columns(*table);
    for (QAction* gender : {page.ui.action_men, page.ui.action_women})
        for (QAction* kind : {page.ui.action_athletes, page.ui.action_nations})
        {
            gender->trigger();
            kind->trigger();
            const Form_overview::Overview_page& table = page.current_page();
            const int points_column = table.athletes ? 4 : 2;
            for (int pass = 0; pass < 2; ++pass)
            {
                hover(table, 0, points_column);
                hover(table, 0, table.proxy->columnCount() - 1);
            }
        }
    for (const auto* table : built)
        check.after_hover += tooltips_in_kind_columns(*table);
    return check;
}

struct Step_times
{
    std::vector<double> first_table;
    std::map<std::string, std::vector<double>> switches;
};

double median(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    return samples.empty() ? 0.0 : samples[samples.size() / 2];
}

void report(const char* name, double ms, double target)
{
    std::printf("%-36s %10.2f %10.0f  %s\n", name, ms, target, ms < target ? "ok" : "MISSED");
}

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    quiet_offscreen_notes();
    const char* from_environment = std::getenv("BRENVIK_BENCH_DB");
    const std::string path = argc > 1 ? argv[1] : (from_environment ? from_environment : "");
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 11;
    if (path.empty())
    {
        std::cerr << "Usage: brenvik_overview_bench DATABASE [RUNS] (or BRENVIK_BENCH_DB=DATABASE)\n";
        return 2;
    }
    try
    {
        Bench_program program(path, (QCoreApplication::applicationDirPath() + "/Data").toStdString());
        Service_provider* context = program.context();
        Sqlite_alone alone(path);
        const Season_statistics_filter filter = find_bench_subjects(alone).season;

        Form_main window(context);
        window.resize(1600, 1000);
        window.show();
        QApplication::processEvents();
        QAction* close_all = window_action(window, "action_close_all_windows");
        const auto open = [&] {
            window.open_page([&]
                             { return std::make_unique<Form_overview>(&window, &window, context, filter); });
        };

        shown_ms(open); // the first opening fills the flag and font caches
        const Tooltip_check tooltips = check_lazy_tooltips(shown_overview(window));
        close_all->trigger();

        const double query = median_ms(
            [&]
            {
                auto statistics = std::make_unique<Season_statistics>();
                get_season_statistics_impl(context->data_source->database, filter, statistics.get());
                return statistics;
            },
            runs);
        Step_times times;
        const char* switch_names[] = {"switch to the women's athletes", "switch to the women's nations",
                                      "switch to the men's nations"};
        for (int run = 0; run < runs; ++run)
        {
            times.first_table.push_back(shown_ms(open));
            Form_overview& page = shown_overview(window);
            QAction* toggles[] = {page.ui.action_women, page.ui.action_nations, page.ui.action_men};
            for (int i = 0; i < 3; ++i)
                times.switches[switch_names[i]].push_back(shown_ms([&] { toggles[i]->trigger(); }));
            close_all->trigger();
            QApplication::processEvents();
        }

        std::printf("%-36s %10s %10s  %s\n", "season overview", "median ms", "target ms", "verdict");
        report("men's athletes table shown", median(times.first_table), 150.0);
        for (const char* name : switch_names)
            report(name, median(times.switches[name]), 50.0);
        std::printf("%-36s %10.2f %10s\n", "(standings query alone)", query, "-");
        std::printf(
            "cell tooltips in the four built tables before any hover: %d (%s); after hovering 8 cells "
            "twice: %d (a cell whose tooltip text is empty keeps none)\n",
            tooltips.before, tooltips.before == 0 ? "ok" : "MISSED", tooltips.after_hover);
        std::printf("(season %d, level %d, age class %d; medians of %d runs)\n", filter.season,
                    filter.level_id, filter.age_class_id, runs);
    }
    catch (const std::exception& error)
    {
        std::cerr << "brenvik_overview_bench: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
