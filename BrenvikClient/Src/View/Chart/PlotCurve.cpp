#include "View/Chart/PlotCurve.h"

#include "View/Chart/Curve_runs.h"

#include <algorithm>

PlotCurve::PlotCurve(const QString& title) : QwtPlotCurve(title) {}

PlotCurve::~PlotCurve() = default;

std::vector<std::pair<int, int>> PlotCurve::runs(int from, int to) const
{
    const QwtSeriesData<QPointF>* points = data();
    const int last = points ? std::min(to, static_cast<int>(points->size()) - 1) : -1;
    return split_into_runs(from, last,
                           [points](int i) { return points->sample(static_cast<size_t>(i)).y(); });
}

void PlotCurve::drawCurve(QPainter* painter, int style, const QwtScaleMap& x_map, const QwtScaleMap& y_map,
                          const QRectF& canvas_rect, int from, int to) const
{
    for (const Curve_run& run : runs(from, to))
        QwtPlotCurve::drawCurve(painter, style, x_map, y_map, canvas_rect, run.first, run.second);
}

void PlotCurve::drawSymbols(QPainter* painter, const QwtSymbol& symbol, const QwtScaleMap& x_map,
                            const QwtScaleMap& y_map, const QRectF& canvas_rect, int from, int to) const
{
    for (const Curve_run& run : runs(from, to))
        QwtPlotCurve::drawSymbols(painter, symbol, x_map, y_map, canvas_rect, run.first, run.second);
}
