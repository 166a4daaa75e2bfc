#include "View/Chart/PlotPicker.h"

PlotPicker::PlotPicker(int x_axis, int y_axis, RubberBand rubber_band, DisplayMode tracker_mode,
                       QWidget* canvas)
    : QwtPlotPicker(x_axis, y_axis, rubber_band, tracker_mode, canvas)
{
}

PlotPicker::~PlotPicker() = default;

QwtText PlotPicker::trackerTextF(const QPointF& position) const
{
    if (tracker_formatter)
        return tracker_formatter(position);
    return QwtPlotPicker::trackerTextF(position);
}
