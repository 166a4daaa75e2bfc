/*
 * Drives the chart pieces on a real, shown QwtPlot: a curve drawn with holes at gap values, the
 * legend's size, anchoring, painting and mouse transparency, the picker's and scale draw's
 * formatter fallbacks, and the mapping of plot values to canvas pixels. The fixture sizes and
 * scales the plot and owns the curves it attaches. settle() must run after each change and before
 * a grab, so that layout and painting have happened when pixels are read.
 */
#include "View/Chart/Curve_runs.h"
#include "View/Chart/Legend_layout.h"
#include "View/Chart/PlotCurve.h"
#include "View/Chart/PlotLegend.h"
#include "View/Chart/PlotPicker.h"
#include "View/Chart/PlotScaleDraw.h"
#include "View/Chart/Plot_pixels.h"

#include <qwt_curve_fitter.h>
#include <qwt_plot.h>
#include <qwt_symbol.h>

#include <QApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
const double gap = chart_gap_value;

// A shown 400 x 300 plot over x 0..4 and y 0..10.
class Plot_items : public ::testing::Test
{
protected:
    Plot_items()
    {
        plot.resize(400, 300);
        plot.setAxisScale(QwtPlot::xBottom, 0, 4);
        plot.setAxisScale(QwtPlot::yLeft, 0, 10);
        plot.show();
        settle();
    }

    void settle()
    {
        // Events are processed both before and after the relayout and replot, so the canvas has
        // its final size and has painted before any pixel is read.
        QApplication::processEvents();
        plot.updateLayout();
        plot.replot();
        QApplication::processEvents();
    }

    // A curve owned by the test, attached to the plot.
    PlotCurve& add_curve(const QString& title, const QColor& colour, const std::vector<double>& y)
    {
        curves.push_back(std::make_unique<PlotCurve>(title));
        PlotCurve& curve = *curves.back();
        std::vector<double> x;
        // x is the sample's index, so {5, gap, 7} puts 5 at x 0 and 7 at x 2.
        for (std::size_t i = 0; i < y.size(); ++i)
            x.push_back(static_cast<double>(i));
        curve.setPen(QPen(colour, 1));
        curve.setSamples(x.data(), y.data(), static_cast<int>(y.size()));
        // The curve stays owned by curves; attaching only makes the plot draw it.
        curve.attach(&plot);
        return curve;
    }

    QPoint pixel(double x, double y) const { return plot_pixel_mapper(&plot)(QPointF(x, y)); }

    // Whether a pixel within one pixel of the point has the colour.
    static bool shows(const QImage& image, const QPoint& point, const QColor& colour)
    {
        // Searches the 3 x 3 block round the point, which absorbs one pixel of rounding in the
        // mapping; valid() skips points that fall off the image.
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (image.valid(point + QPoint(dx, dy)) && image.pixelColor(point + QPoint(dx, dy)) == colour)
                    return true;
        return false;
    }

    ~Plot_items() override
    {
        // Detaching before the unique_ptrs delete the curves leaves the plot holding no item the
        // test owns.
        for (auto& curve : curves)
            curve->detach();
    }

    QwtPlot plot;
    std::vector<std::unique_ptr<PlotCurve>> curves;
};
} // namespace

TEST_F(Plot_items, a_curve_leaves_holes_at_gaps)
{
    PlotCurve& curve = add_curve("Holes", Qt::red, {5, gap, gap, 7, 8});
    // The symbol is blue so that marked points can be told apart from the red line.
    curve.setSymbol(new QwtSymbol(QwtSymbol::Rect, QBrush(Qt::blue), QPen(Qt::blue), QSize(5, 5)));
    settle();
    // Pixels are read from a grab of the canvas, the same widget whose maps pixel() converts
    // through.
    const QImage image = plot.canvas()->grab().toImage();

    EXPECT_TRUE(shows(image, pixel(3.5, 7.5), Qt::red));  // the line from index 3 to 4
    EXPECT_FALSE(shows(image, pixel(0.5, 2.5), Qt::red)); // no line into the gap
    EXPECT_FALSE(shows(image, pixel(2.5, 3.5), Qt::red)); // nor out of it
    EXPECT_TRUE(shows(image, pixel(0, 5), Qt::blue));     // the lone point keeps its symbol
    EXPECT_FALSE(shows(image, pixel(1, 0), Qt::blue));    // a gap point has none
    EXPECT_TRUE(shows(image, pixel(4, 8), Qt::blue));
}

TEST_F(Plot_items, the_legend_is_empty_without_a_curve)
{
    PlotLegend legend(&plot);
    // A legend with no curve has an empty box, and by default position 0 and a 10-point font.
    EXPECT_EQ(legend.size(), QSize(0, 0));
    EXPECT_EQ(legend.position, 0);
    EXPECT_EQ(legend.font.pointSize(), 10);
}

TEST_F(Plot_items, the_legend_follows_the_curves_and_the_canvas_size)
{
    auto* legend = new PlotLegend(&plot); // owned by the canvas
    legend->position = 4;
    add_curve("Alpha", Qt::red, {1, 2});
    add_curve("Bravo Longer", Qt::black, {2, 3});
    legend->update_layout();
    const QSize box = legend->size();
    EXPECT_GT(box.width(), 82);
    // bottomRight() lies one pixel inside the box's right and bottom edges, so adding 7 means a
    // 6-pixel margin to the canvas corner for position 4.
    EXPECT_EQ(legend->geometry().bottomRight() + QPoint(7, 7),
              QPoint(plot.canvas()->width(), plot.canvas()->height()));

    // Only settle() runs after the resize: the legend keeps its size and moves to the new corner
    // without another update_layout().
    plot.resize(500, 350);
    settle();
    EXPECT_EQ(legend->size(), box);
    EXPECT_EQ(legend->geometry().bottomRight() + QPoint(7, 7),
              QPoint(plot.canvas()->width(), plot.canvas()->height()));
}

TEST_F(Plot_items, the_legend_paints_a_frame_and_a_sample_of_each_line)
{
    auto* legend = new PlotLegend(&plot);
    add_curve("Alpha", Qt::red, {1, 2});
    add_curve("Bravo", Qt::green, {2, 3});
    legend->update_layout();
    const QImage image = legend->grab().toImage();
    // The legend's own height is split over its two rows, which gives the row centres checked
    // below.
    const int row_height = legend_row_height(legend->height(), 2);

    // Both corner pixels are black, the frame round the box.
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(legend->width() - 1, legend->height() - 1), QColor(Qt::black));
    // x 33 lies in each row's line sample, which takes its curve's pen colour.
    EXPECT_TRUE(shows(image, QPoint(33, legend_row_top(0, row_height) + row_height / 2), Qt::red));
    EXPECT_TRUE(shows(image, QPoint(33, legend_row_top(1, row_height) + row_height / 2), Qt::green));
}

TEST_F(Plot_items, the_mouse_passes_through_the_legend)
{
    auto* legend = new PlotLegend(&plot);
    add_curve("Alpha", Qt::red, {1, 2});
    legend->update_layout();
    EXPECT_TRUE(legend->testAttribute(Qt::WA_TransparentForMouseEvents));
    // childAt() passes over widgets that are transparent for mouse events, so the canvas finds no
    // child under the legend and clicks there reach the canvas.
    EXPECT_EQ(plot.canvas()->childAt(legend->geometry().center()), nullptr);
}

TEST_F(Plot_items, the_picker_shows_the_formatters_text_or_qwts_own)
{
    PlotPicker picker(QwtPlot::xBottom, QwtPlot::yLeft, QwtPicker::CrossRubberBand, QwtPicker::AlwaysOn,
                      plot.canvas());
    // With no tracker_formatter set, the picker still gives Qwt's own text, which is not empty.
    EXPECT_FALSE(picker.trackerTextF(QPointF(1.5, 2.5)).text().isEmpty());
    picker.tracker_formatter = [](const QPointF& position) { return QwtText(QString::number(position.x())); };
    EXPECT_EQ(picker.trackerTextF(QPointF(1.5, 2.5)).text(), "1.5");
}

TEST(Plot_scale_draw, shows_the_formatters_text_or_qwts_own)
{
    PlotScaleDraw draw;
    // With no label_formatter set, the label is the plain number.
    EXPECT_EQ(draw.label(2.5).text(), "2.5");
    draw.label_formatter = [](double value) { return QwtText(QString::number(value * 2)); };
    EXPECT_EQ(draw.label(2.5).text(), "5");
}

TEST_F(Plot_items, curve_pixels_take_every_point_or_the_fitted_line)
{
    PlotCurve& curve = add_curve("Alpha", Qt::red, {5, gap, 7});
    const Pixel_mapper to_pixel = plot_pixel_mapper(&plot);
    const QPolygon pixels = curve_pixels(curve, to_pixel);
    ASSERT_EQ(pixels.size(), 3);
    // The gap sample is not dropped: it maps to the same pixel as (1, 0), so each of the three
    // samples gives one pixel.
    EXPECT_EQ(pixels[1], pixel(1, 0));

    curve.setCurveAttribute(QwtPlotCurve::Fitted, true);
    curve.setCurveFitter(new QwtSplineCurveFitter);
    // Once the curve is fitted, curve_pixels follows the fitter's line, which has more points than
    // the three samples.
    EXPECT_GT(curve_pixels(curve, to_pixel).size(), 3);
}

TEST_F(Plot_items, the_pixel_mapper_rounds_the_canvas_maps)
{
    const QwtScaleMap x_map = plot.canvasMap(QwtPlot::xBottom);
    const QwtScaleMap y_map = plot.canvasMap(QwtPlot::yLeft);
    // The mapper rounds the maps' ends: x 0 and y 0 land on p1 of each map, x 4 and y 10 on p2.
    EXPECT_EQ(pixel(0, 0), QPoint(qRound(x_map.p1()), qRound(y_map.p1())));
    EXPECT_EQ(pixel(4, 10), QPoint(qRound(x_map.p2()), qRound(y_map.p2())));
    // Pixel y grows downward, so y 0 lies below y 10.
    EXPECT_GT(pixel(0, 0).y(), pixel(0, 10).y());
}
