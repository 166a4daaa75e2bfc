#pragma once

#include "View/Chart/Chart_geometry.h"

#include <QPolygon>

class QwtPlot;
class QwtPlotCurve;

// The canvas pixels of a plot: positions in plot coordinates mapped through the canvas maps of
// the bottom x axis and the left y axis, as they are when the mapper is made, and rounded.
// The plot is not owned and only read while the mapper is made.
Pixel_mapper plot_pixel_mapper(const QwtPlot* plot);

// The pixels of every point of the curve, gap points included, in order; the fitted polygon when
// the curve has the attribute QwtPlotCurve::Fitted and a curve fitter.
QPolygon curve_pixels(const QwtPlotCurve& curve, const Pixel_mapper& to_pixel);
