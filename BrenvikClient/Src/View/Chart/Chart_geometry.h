#pragma once

#include <QPoint>
#include <QPointF>
#include <QPolygon>

#include <functional>
#include <vector>

// Distances on the chart canvas, in pixels.

// Maps a position in plot coordinates (x on the bottom axis, y on the left axis) to the canvas
// pixel it falls on, each coordinate rounded to the nearest integer.
using Pixel_mapper = std::function<QPoint(const QPointF& position)>;

// A pixel coordinate rounded to the nearest integer; beyond +-1e6 (off any canvas) it is held at
// that bound, so that no value overflows an int.
int round_pixel(double coordinate);

// The Euclidean distance from p to the segment from a to b: with d = b - a, t = d . (p - a) and
// l = d . d, the nearest point is a when t <= 0, b when l <= t, else a + d t / l.
double distance_to_segment(const QPointF& a, const QPointF& b, const QPointF& p);

// The smallest distance from p to the segments between consecutive points of the polygon; the
// largest double for fewer than two points.
double distance_to_polyline(const QPolygon& points, const QPoint& p);

// The loop at the mouse: the first point (x[i], y[i]) whose pixel lies at most 4.0 pixels from the
// pixel of the position gives x[i] truncated to an integer; -1 when no point is that near. Every
// point takes part, gap points too; x values without a y value are skipped.
int find_loop_at(const Pixel_mapper& to_pixel, const std::vector<double>& x, const QPointF& position,
                 const std::vector<double>& y);
