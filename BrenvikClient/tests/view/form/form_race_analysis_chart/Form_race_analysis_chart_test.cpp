/*
 * Tests the race analysis chart dialog through the fixture's helpers for opening a race, checking
 * rows and finding curves. Opening fills a model with a Rank, name and Nation column plus a
 * checkable "On" column. Checking a row adds a curve in the first free palette colour, and a row
 * whose values do not fit the chart type stays checked without a curve. Switching the chart type
 * rebuilds the curves in the same order and colours. Further tests cover Clear Chart, the legend
 * position buttons, the tracker's nearest-curve text and the dialog's size.
 */
#include "Chart_dialog_fixture.h"

#include "View/Cells/Cell_items.h"
#include "View/Chart/PlotLegend.h"
#include "View/Chart/PlotPicker.h"

#include <qwt_scale_div.h>
#include <qwt_scale_map.h>

#include <QAction>
#include <QTextDocument>

namespace
{
using Chart_dialog = Chart_dialog_fixture;

// Converts tracker HTML to its visible text, so the tests compare words rather than markup.
QString plain(const QString& html)
{
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText();
}

// Collects the horizontal header texts, in column order.
QStringList headers(const QStandardItemModel& model)
{
    QStringList texts;
    for (int column = 0; column < model.columnCount(); ++column)
        texts << model.headerData(column, Qt::Horizontal).toString();
    return texts;
}

TEST_F(Chart_dialog, an_individual_race_opens_without_curves_on_the_inverted_course_times)
{
    Form_race_analysis_chart& chart = open(laps_id);
    EXPECT_EQ(chart.windowTitle(), "Chart");
    EXPECT_EQ(headers(*chart.model), (QStringList{"Rank", "Family Name", "Nation", "On"}));
    EXPECT_EQ(chart.check_column, 3);
    ASSERT_EQ(chart.model->rowCount(), 5);
    for (int row = 0; row < 5; ++row)
    {
        EXPECT_TRUE(chart.model->item(row, 3)->isCheckable());
        EXPECT_EQ(chart.model->item(row, 3)->checkState(), Qt::Unchecked);
    }
    EXPECT_TRUE(chart.curves.empty());
    EXPECT_TRUE(plot_curves().empty());

    EXPECT_EQ(chart.ui.combobox_chart_type->count(), 3);
    EXPECT_EQ(chart.ui.combobox_chart_type->currentText(), "Course Time");
    EXPECT_EQ(chart.ui.plot->title().text(), "Course Time");
    EXPECT_EQ(chart.ui.plot->axisTitle(QwtPlot::xBottom).text(), "Loop");
    const QwtScaleDiv& y = chart.ui.plot->axisScaleDiv(QwtPlot::yLeft);
    // The axis starts inverted: the lower bound 130 sits above the upper bound 80. Unchecking the
    // box below swaps them back.
    EXPECT_EQ(y.lowerBound(), 130);
    EXPECT_EQ(y.upperBound(), 80);
    EXPECT_EQ(chart.legend->position, 4);
    // With no curves the legend has zero size.
    EXPECT_EQ(chart.legend->size(), QSize(0, 0));
    EXPECT_TRUE(chart.actions().contains(host.action_make_screenshot));

    chart.ui.checkbox_invert_y_axis->setChecked(false);
    EXPECT_EQ(chart.ui.plot->axisScaleDiv(QwtPlot::yLeft).lowerBound(), 80);
    EXPECT_EQ(chart.ui.plot->axisScaleDiv(QwtPlot::yLeft).upperBound(), 130);
}

TEST_F(Chart_dialog, a_relay_lists_its_teams_by_nation)
{
    Form_race_analysis_chart& chart = open(relay_id);
    EXPECT_EQ(headers(*chart.model), (QStringList{"Rank", "Name", "Nation", "On"}));
    ASSERT_EQ(chart.model->rowCount(), 2);
    check("Sweden");
    ASSERT_NE(curve_of("Sweden"), nullptr);
    EXPECT_EQ(curve_of("Sweden")->title().text(), "Sweden");
}

TEST_F(Chart_dialog, checked_rows_get_red_black_green_and_a_freed_colour_is_taken_again)
{
    open(laps_id);
    check("Delta");
    check("Foxtrot");
    check("Hotel");
    EXPECT_EQ(colour_of("Delta"), QColor(255, 0, 0));
    EXPECT_EQ(colour_of("Foxtrot"), QColor(0, 0, 0));
    EXPECT_EQ(colour_of("Hotel"), QColor(0, 128, 0));
    EXPECT_EQ(plot_curves().size(), 3u);
    // The sort key is 1 for a checked row and 0 for an unchecked one.
    EXPECT_EQ(check_item("Delta")->data(sort_key_role), QVariant(1));

    check("Foxtrot", false);
    EXPECT_EQ(curve_of("Foxtrot"), nullptr);
    EXPECT_EQ(check_item("Foxtrot")->data(sort_key_role), QVariant(0));
    check("Echo");
    // Echo takes black, freed by Foxtrot, because red and green are still in use.
    EXPECT_EQ(colour_of("Echo"), QColor(0, 0, 0));
    EXPECT_EQ(curve_of("Echo")->title().text(), "Echo");
}

TEST_F(Chart_dialog, a_repeated_check_adds_no_second_curve)
{
    Form_race_analysis_chart& chart = open(laps_id);
    check("Delta");
    // Running the slot again for a row that already has a curve must not duplicate it.
    chart.on_table_itemChanged(check_item("Delta"));
    EXPECT_EQ(chart.curves.size(), 1u);
    EXPECT_EQ(plot_curves().size(), 1u);
}

TEST_F(Chart_dialog, a_chart_type_switch_keeps_the_curves_and_their_colours)
{
    Form_race_analysis_chart& chart = open(laps_id);
    check("Hotel");
    check("Delta");
    // Index 0 is Rank. Curves keep the order in which they were checked, so Hotel stays first and
    // red.
    chart.ui.combobox_chart_type->setCurrentIndex(0);
    EXPECT_EQ(chart.ui.plot->title().text(), "Rank");
    ASSERT_EQ(chart.curves.size(), 2u);
    EXPECT_EQ(chart.curves[0].row, row_of("Hotel"));
    EXPECT_EQ(colour_of("Hotel"), QColor(255, 0, 0));
    EXPECT_EQ(colour_of("Delta"), QColor(0, 0, 0));
    EXPECT_EQ(plot_curves().size(), 2u);
    EXPECT_GT(chart.legend->height(), 0);
}

TEST_F(Chart_dialog, a_row_whose_values_do_not_fit_stays_checked_without_a_curve)
{
    Form_race_analysis_chart& chart = open(laps_id);
    check("Golf"); // two loops of three
    EXPECT_EQ(curve_of("Golf"), nullptr);
    EXPECT_EQ(check_item("Golf")->checkState(), Qt::Checked);
    EXPECT_EQ(check_item("Golf")->data(sort_key_role), QVariant(1));

    check("Golf", false);
    chart.ui.combobox_chart_type->setCurrentIndex(2); // its two shooting loops fit
    check("Golf");
    ASSERT_NE(curve_of("Golf"), nullptr);
    // Switching to a type where Golf does not fit removes its curve. Switching back does not
    // restore it, although the row stays checked.
    chart.ui.combobox_chart_type->setCurrentIndex(1);
    EXPECT_EQ(curve_of("Golf"), nullptr);
    EXPECT_EQ(check_item("Golf")->checkState(), Qt::Checked);
    chart.ui.combobox_chart_type->setCurrentIndex(2);
    EXPECT_EQ(curve_of("Golf"), nullptr);
}

TEST_F(Chart_dialog, clear_chart_unchecks_exactly_the_rows_with_a_curve)
{
    Form_race_analysis_chart& chart = open(laps_id);
    check("Delta");
    check("Golf");
    // Only rows with a curve are unchecked; Golf has no curve, so it keeps its check.
    chart.ui.button_clear_chart->click();
    EXPECT_TRUE(chart.curves.empty());
    EXPECT_TRUE(plot_curves().empty());
    EXPECT_EQ(check_item("Delta")->checkState(), Qt::Unchecked);
    EXPECT_EQ(check_item("Delta")->data(sort_key_role), QVariant(0));
    EXPECT_EQ(check_item("Golf")->checkState(), Qt::Checked);
    EXPECT_EQ(chart.legend->size(), QSize(0, 0));
}

TEST_F(Chart_dialog, the_legend_moves_with_its_position_buttons)
{
    Form_race_analysis_chart& chart = open(laps_id);
    show();
    check("Delta");
    chart.ui.button_legend_position_nw->click();
    EXPECT_EQ(chart.legend->position, 0);
    // The north-west button puts the legend 6 pixels in from the top-left corner and sets position
    // 0; the centre button sets 8.
    EXPECT_EQ(chart.legend->pos(), QPoint(6, 6));
    chart.ui.button_legend_position_c->click();
    EXPECT_EQ(chart.legend->position, 8);
}

TEST_F(Chart_dialog, the_tracker_names_the_nearest_curve_within_two_pixels)
{
    Form_race_analysis_chart& chart = open(laps_id);
    show();
    check("Delta");
    check("Echo"); // the same course times: a tie that the curve attached first wins
    check("Foxtrot");
    const QwtScaleMap y_map = chart.ui.plot->canvasMap(QwtPlot::yLeft);
    // Moves a point by a number of screen pixels through the canvas map, so the distances do not
    // depend on the axis scale.
    const auto below = [&y_map](double x, double y, int pixels)
    { return QPointF(x, y_map.invTransform(y_map.transform(y) + pixels)); };

    const QString on_the_line = chart.tracker_text(QPointF(1.5, 97.5)).text();
    EXPECT_EQ(plain(on_the_line), "Delta Given");
    EXPECT_EQ(plain(chart.tracker_text(below(1.5, 97.5, 1)).text()), "Delta Given");
    // One pixel off the line still finds Delta; four pixels off finds nothing.
    EXPECT_TRUE(chart.tracker_text(below(1.5, 97.5, 4)).text().isEmpty());

    // At a data point the text gives the curve's name, the chart type and the loop.
    const QString at_loop_two = plain(chart.tracker_text(QPointF(2, 100)).text());
    EXPECT_TRUE(at_loop_two.contains("Delta Given")) << at_loop_two.toStdString();
    EXPECT_TRUE(at_loop_two.contains("Course Time")) << at_loop_two.toStdString();
    EXPECT_TRUE(at_loop_two.contains("Loop 2")) << at_loop_two.toStdString();
    // The picker's tracker must return the same text as the dialog.
    EXPECT_EQ(chart.picker->trackerTextF(QPointF(2, 100)).text(), chart.tracker_text(QPointF(2, 100)).text());

    EXPECT_EQ(plain(chart.tracker_text(QPointF(2.5, 127.5)).text()), "Foxtrot Given");
}

TEST_F(Chart_dialog, the_size_follows_the_parent_but_never_below_the_size_hint)
{
    QWidget large;
    large.resize(1600, 1000);
    // The dialog is 64 pixels narrower and shorter than its parent: 1600×1000 gives 1536×936.
    EXPECT_EQ(open(laps_id, &large).size(), QSize(1536, 936));

    QWidget small;
    small.resize(100, 100);
    Form_race_analysis_chart& chart = open(laps_id, &small);
    EXPECT_GE(chart.width(), chart.sizeHint().width());
    EXPECT_GE(chart.height(), chart.sizeHint().height());
    // small and large are destroyed when the test returns, before the fixture's dialog. Resetting
    // here means the dialog does not outlive its parent.
    dialog.reset(); // before its parent goes
}
} // namespace
