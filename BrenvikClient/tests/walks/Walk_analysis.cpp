#include "Walk.h"

#include "Recording_desktop.h"
#include "Walk_texts.h"

#include "Application/Service_provider.h"
#include "Application/Settings.h"
#include "View/Chart/Legend_layout.h"
#include "View/Chart/PlotCurve.h"
#include "View/Chart/PlotLegend.h"
#include "View/Race_tables/Race_table_roles.h"
#include "view/form/form_main/Form_main.h"
#include "view/form/form_race_analysis/Form_race_analysis.h"
#include "view/form/form_race_analysis_chart/Form_race_analysis_chart.h"
#include "view/form/form_race_details/Form_race_details.h"

#include <qwt_plot.h>

#include <QActionGroup>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

#include <vector>

using namespace Walk_texts;

namespace
{

// The loops whose columns the table shows, each once, in column order (0: the total group).
std::vector<int> shown_loops(const QTableView& table)
{
    const QAbstractItemModel& model = *table.model();
    std::vector<int> loops;
    for (int column = 0; column < model.columnCount(); ++column)
    {
        const QVariant loop = model.headerData(column, Qt::Horizontal, loop_number_role);
        if (!loop.isNull() && (loops.empty() || loops.back() != loop.toInt()))
            loops.push_back(loop.toInt());
    }
    return loops;
}

// Checks the first count rows of the chart's table in its check box column, as a click does.
void check_rows(Form_race_analysis_chart& chart, int count)
{
    QAbstractItemModel& shown = *chart.ui.table->model();
    const int column = chart.proxy->mapFromSource(chart.model->index(0, chart.check_column)).column();
    ASSERT_GE(shown.rowCount(), count);
    for (int row = 0; row < count; ++row)
        EXPECT_TRUE(shown.setData(shown.index(row, column), Qt::Checked, Qt::CheckStateRole));
}

// Whether a pixel within one pixel of the point has the colour.
bool shows(const QImage& image, const QPoint& point, const QColor& colour)
{
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (image.valid(point + QPoint(dx, dy)) && image.pixelColor(point + QPoint(dx, dy)) == colour)
                return true;
    return false;
}

// Checks that the saved image is the plot with its 16-pixel border, and that the legend's frame
// and the line sample of each curve, in the curves' colours, lie where the legend shows them.
void expect_legend(const QString& file, const Form_race_analysis_chart& chart)
{
    const QImage image(file);
    ASSERT_FALSE(image.isNull()) << file.toStdString() << " does not decode";
    EXPECT_EQ(image.size(), chart.ui.plot->size() + QSize(32, 32));
    const int count = static_cast<int>(chart.curves.size());
    const QPoint corner = chart.legend->mapTo(chart.ui.plot, QPoint(0, 0)) + QPoint(16, 16);
    EXPECT_EQ(image.pixelColor(corner), QColor(Qt::black)) << "no legend frame in " << file.toStdString();
    const int row_height = legend_row_height(chart.legend->height(), count);
    for (int row = 0; row < count; ++row)
    {
        const QColor colour = chart.curves[static_cast<std::size_t>(row)].curve->pen().color();
        EXPECT_TRUE(
            shows(image, corner + QPoint(33, legend_row_top(row, row_height) + row_height / 2), colour))
            << "legend row " << row << " lacks " << colour.name().toStdString() << " in "
            << file.toStdString();
    }
}

// Save Chart, its question answered with answer after see, when given, has seen it; the file that
// appeared in the charts folder, checked to hold the legend (empty when not exactly one appeared).
QString save_chart(Form_race_analysis_chart& chart, QMessageBox::StandardButton answer,
                   const Walk::Witness& see = Walk::Witness())
{
    const QDir folder(QString::fromStdString(chart.context->settings->charts_dir().string()));
    const QStringList pictures{QStringLiteral("*.png")};
    const QStringList before = folder.entryList(pictures, QDir::Files);
    QString question;
    Brenvik::Testing::Next_modal_dialog reply(
        [&](QWidget* dialog)
        {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            if (!box)
            {
                ADD_FAILURE() << dialog->metaObject()->className() << " came in place of the question";
                dialog->close();
                return;
            }
            // The user answers a question that the screen shows.
            EXPECT_TRUE(QTest::qWaitForWindowExposed(box));
            question = box->text();
            if (see)
                see(box, QStringLiteral("chart_saved"));
            box->button(answer)->click();
        });
    chart.ui.button_save_chart->click();
    EXPECT_EQ(question,
              shown_name("Form_race_analysis_chart",
                         "The chart has been saved successfully.\nDo you want to open the charts folder?"));

    QStringList added = folder.entryList(pictures, QDir::Files);
    for (const QString& name : before)
        added.removeOne(name);
    if (added.size() != 1)
    {
        ADD_FAILURE() << "Save Chart added " << added.size() << " pictures to "
                      << folder.path().toStdString();
        return QString();
    }
    const QString file = folder.absoluteFilePath(added.front());
    expect_legend(file, chart);
    return file;
}

} // namespace

Form_race_analysis* Walk::open_race_analysis(Form_race_details& details)
{
    const int pages = window.page_count();
    EXPECT_TRUE(details.action_race_analysis->isEnabled());
    details.action_race_analysis->trigger();
    auto* page = shown<Form_race_analysis>();
    if (!page)
    {
        ADD_FAILURE() << "Race Analysis showed no analysis page";
        return nullptr;
    }
    EXPECT_EQ(window.page_count(), pages + 1);
    EXPECT_EQ(page->race.id, details.race.id);
    const QTableView& table = *page->ui.table_race_analysis;
    EXPECT_GT(table.model()->rowCount(), 0);

    const QList<QAction*> actions = page->loop_group->actions();
    const int loops = actions.size() - 2;
    EXPECT_GE(loops, 1);
    QStringList expected, texts;
    for (int loop = 1; loop <= loops; ++loop)
        expected << title("Loop %1").arg(loop);
    expected << title("Total") << title("All");
    for (const QAction* action : actions)
        texts << action->text();
    EXPECT_EQ(texts, expected);
    if (loops < 1 || texts != expected)
        return page;
    QAction* total = actions[loops];
    EXPECT_TRUE(total->isChecked());
    EXPECT_EQ(shown_loops(table), std::vector<int>{0});

    std::vector<int> every_loop;
    for (int loop = 1; loop <= loops; ++loop)
    {
        actions[loop - 1]->trigger();
        EXPECT_EQ(shown_loops(table), std::vector<int>{loop});
        every_loop.push_back(loop);
    }
    every_loop.push_back(0);
    actions[loops + 1]->trigger();
    EXPECT_EQ(shown_loops(table), every_loop);
    total->trigger();
    EXPECT_EQ(shown_loops(table), std::vector<int>{0});
    see_page(QStringLiteral("race_analysis"));
    return page;
}

QStringList Walk::chart_race_analysis(Form_race_analysis& page)
{
    Recording_desktop desktop;
    QStringList saved;
    Brenvik::Testing::Next_modal_dialog next(
        [&](QWidget* dialog)
        {
            answer_widget(
                dialog, QStringLiteral("race_analysis_chart"),
                [&](QWidget& widget)
                {
                    auto* chart = qobject_cast<Form_race_analysis_chart*>(&widget);
                    if (!chart)
                        return false;
                    check_rows(*chart, 3);
                    EXPECT_EQ(chart->curves.size(), 3u);
                    saved << save_chart(*chart, QMessageBox::No,
                                        [this](QWidget* box, const QString& name) { see(box, name); });
                    EXPECT_TRUE(desktop.shown.empty());

                    QComboBox& types = *chart->ui.combobox_chart_type;
                    types.setCurrentIndex(types.currentIndex() == 0 ? 1 : 0);
                    EXPECT_EQ(chart->ui.plot->title().text(), types.currentText());
                    EXPECT_EQ(chart->curves.size(), 3u);
                    const QString shown_file = save_chart(*chart, QMessageBox::Yes);
                    saved << shown_file;
                    EXPECT_EQ(desktop.shown.size(), 1u);
                    if (!desktop.shown.empty())
                    {
                        EXPECT_EQ(QString::fromStdString(desktop.shown.back().string()), shown_file);
                    }
                    return true;
                },
                false);
        });
    EXPECT_TRUE(page.action_chart->isEnabled());
    page.action_chart->trigger();
    EXPECT_EQ(shown_page(), &page);
    return saved;
}
