#include "View/Chart/Plot_pixels.h"

#include <qwt_curve_fitter.h>
#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_scale_map.h>

Pixel_mapper plot_pixel_mapper(const QwtPlot* plot)
{
    const QwtScaleMap x_map = plot->canvasMap(QwtPlot::xBottom);
    const QwtScaleMap y_map = plot->canvasMap(QwtPlot::yLeft);
    return [x_map, y_map](const QPointF& position) {
        return QPoint(round_pixel(x_map.transform(position.x())), round_pixel(y_map.transform(position.y())));
    };
}

QPolygon curve_pixels(const QwtPlotCurve& curve, const Pixel_mapper& to_pixel)
{
    QPolygon pixels;
    const QwtSeriesData<QPointF>* points = curve.data();
    for (size_t i = 0; points && i < points->size(); ++i)
        pixels.append(to_pixel(points->sample(i)));
    if (curve.testCurveAttribute(QwtPlotCurve::Fitted) && curve.curveFitter())
        pixels = curve.curveFitter()->fitCurve(QPolygonF(pixels)).toPolygon();
    return pixels;
}
