#pragma once

#include <qwt_scale_draw.h>
#include <qwt_text.h>

#include <functional>

// A scale draw whose label texts the owner supplies: with a label_formatter, its text for the
// axis value; without, Qwt's own number. Set the formatter before handing the scale draw to
// QwtPlot::setAxisScaleDraw, which takes ownership.
class PlotScaleDraw : public QwtScaleDraw
{
public:
    PlotScaleDraw();
    ~PlotScaleDraw() override;

    std::function<QwtText(double value)> label_formatter;

    QwtText label(double value) const override;
};
