#include "View/Chart/PlotScaleDraw.h"

PlotScaleDraw::PlotScaleDraw() = default;

PlotScaleDraw::~PlotScaleDraw() = default;

QwtText PlotScaleDraw::label(double value) const
{
    if (label_formatter)
        return label_formatter(value);
    return QwtScaleDraw::label(value);
}
