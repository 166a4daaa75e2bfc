#pragma once

#include <qwt_plot_curve.h>

#include <QString>

#include <utility>
#include <vector>

// A Qwt curve with holes: points whose y value is chart_gap_value (Curve_runs.h) are neither
// joined by lines nor drawn as symbols; the points between two gaps form runs drawn one by one,
// and a run of one point shows only its symbol. Set pen, symbol, samples and style through
// QwtPlotCurve; the plot it is attached to does not own it.
class PlotCurve : public QwtPlotCurve
{
public:
    explicit PlotCurve(const QString& title);
    ~PlotCurve() override;

protected:
    void drawCurve(QPainter* painter, int style, const QwtScaleMap& x_map, const QwtScaleMap& y_map,
                   const QRectF& canvas_rect, int from, int to) const override;
    void drawSymbols(QPainter* painter, const QwtSymbol& symbol, const QwtScaleMap& x_map,
                     const QwtScaleMap& y_map, const QRectF& canvas_rect, int from, int to) const override;

private:
    std::vector<std::pair<int, int>> runs(int from, int to) const;
};
