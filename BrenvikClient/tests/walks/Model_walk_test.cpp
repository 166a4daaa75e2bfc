#include "Walk_fixture.h"

#include "view/form/form_compare_athletes/Form_compare_athletes.h"
#include "view/form/form_overview/Form_overview.h"
#include "view/form/form_race_analysis/Form_race_analysis.h"
#include "view/form/form_race_details/Form_race_details.h"
#include "view/form/form_races/Form_races.h"

#include <QAbstractItemModelTester>
#include <QAbstractProxyModel>
#include <QHeaderView>
#include <QTableView>

#include <set>

namespace
{

// Puts a model tester on the models of every table of widget that has none yet; a tester reports
// through Qt's warnings, which fail the walk. Then sorts each sortable table not sorted before by
// another column and back, so that the testers see the proxies' layout changes (a tester checks the
// whole model at each change, which takes a while on the larger tables).
void test_models_of(QWidget* widget, std::set<QTableView*>& sorted_tables)
{
    for (QTableView* table : widget->findChildren<QTableView*>())
    {
        QAbstractItemModel* model = table->model();
        while (model)
        {
            if (!model->findChild<QAbstractItemModelTester*>(QString(), Qt::FindDirectChildrenOnly))
                new QAbstractItemModelTester(model, QAbstractItemModelTester::FailureReportingMode::Warning,
                                             model);
            auto* proxy = qobject_cast<QAbstractProxyModel*>(model);
            model = proxy ? proxy->sourceModel() : nullptr;
        }
        if (!table->isSortingEnabled() || !table->model() || !sorted_tables.insert(table).second)
            continue;
        const int column = table->horizontalHeader()->sortIndicatorSection();
        const Qt::SortOrder order = table->horizontalHeader()->sortIndicatorOrder();
        table->sortByColumn((column + 1) % table->model()->columnCount(), Qt::DescendingOrder);
        table->sortByColumn(column, order);
    }
}

class Models : public Walk_fixture
{
protected:
    // Tests the models of each dialog the walk answers and of each page it shows.
    void start_with_testers()
    {
        start();
        walk = std::make_unique<Walk>(
            window(), [this](QWidget* widget, const QString&)
            { test_models_of(widget == &window() ? walk->shown_page() : widget, sorted); });
    }

    std::set<QTableView*> sorted;
};

// The models of the pages and dialogs that the walks pass, each under a model tester.
TEST_F(Models, of_the_pages_and_dialogs_pass_the_model_tester)
{
    start_with_testers();
    Form_races* list = walk->open_world_cup_races();
    ASSERT_NE(list, nullptr);
    Form_race_details* relay = walk->open_first_relay(*list);
    ASSERT_NE(relay, nullptr);
    walk->show_card_of_member(*relay);
    Form_race_analysis* analysis = walk->open_race_analysis(*relay);
    ASSERT_NE(analysis, nullptr);
    walk->chart_race_analysis(*analysis);
    Form_overview* overview = walk->open_latest_world_cup_overview();
    ASSERT_NE(overview, nullptr);
    walk->show_every_overview_table(*overview);
    const boost::optional<Person> leader = walk->select_overview_leader(*overview);
    ASSERT_TRUE(leader);
    ASSERT_NE(walk->open_races_of(*leader), nullptr);
    ASSERT_NE(walk->open_nearest_event(), nullptr);
    ASSERT_NE(walk->open_relays_of(QStringLiteral("Norway")), nullptr);
    ASSERT_NE(walk->compare_first_three_men_of(QStringLiteral("NOR")), nullptr);
    for (int page = window().page_count(); page > 1; --page)
        window().action_back->trigger();
    test_models_of(walk->shown_page(), sorted);
}

} // namespace
