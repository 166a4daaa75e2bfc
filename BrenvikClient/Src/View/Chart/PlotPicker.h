#pragma once

#include <qwt_plot_picker.h>
#include <qwt_text.h>

#include <QPointF>

#include <functional>

// A plot picker whose tracker text (the text that follows the mouse) the owner supplies: with a
// tracker_formatter, its text for the mouse position in plot coordinates; without, Qwt's own.
// Lives on the plot canvas, its Qt parent.
class PlotPicker : public QwtPlotPicker
{
public:
    PlotPicker(int x_axis, int y_axis, RubberBand rubber_band, DisplayMode tracker_mode, QWidget* canvas);
    ~PlotPicker() override;

    std::function<QwtText(const QPointF& position)> tracker_formatter;

    QwtText trackerTextF(const QPointF& position) const override;
};
