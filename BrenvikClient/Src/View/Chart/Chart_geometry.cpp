/*
 * Pixel helpers for hit-testing on the chart: rounding plot coordinates to bounded integer pixels,
 * measuring distances to segments and polylines, and finding the loop whose plotted point is near
 * the mouse. They share no state; find_loop_at depends on the caller's Pixel_mapper for the
 * plot-to-pixel transform.
 */
#include "View/Chart/Chart_geometry.h"

#include <QLineF>

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
constexpr double pixel_bound = 1e6;
constexpr double loop_pick_distance = 4.0;

double dot(const QPointF& a, const QPointF& b)
{
    return a.x() * b.x() + a.y() * b.y();
}
} // namespace

int round_pixel(double coordinate)
{
    if (std::isnan(coordinate))
        return 0;
    return static_cast<int>(std::lround(std::clamp(coordinate, -pixel_bound, pixel_bound)));
}

double distance_to_segment(const QPointF& a, const QPointF& b, const QPointF& p)
{
    const QPointF d = b - a;
    // With a=(0,0), b=(10,0) and p=(4,3): t=40 and l=100, so the nearest point is (4,0) and the
    // distance is 3.
    const double t = dot(d, p - a);
    const double l = dot(d, d);
    QPointF nearest;
    if (t <= 0)
        nearest = a;
    else if (l <= t)
        nearest = b;
    else
        nearest = a + d * (t / l);
    return QLineF(nearest, p).length();
}

double distance_to_polyline(const QPolygon& points, const QPoint& p)
{
    double best = std::numeric_limits<double>::max();
    for (int i = 1; i < points.size(); ++i)
        best = std::min(best, distance_to_segment(points[i - 1], points[i], p));
    return best;
}

int find_loop_at(const Pixel_mapper& to_pixel, const std::vector<double>& x, const QPointF& position,
                 const std::vector<double>& y)
{
    const QPoint mouse = to_pixel(position);
    const std::size_t count = std::min(x.size(), y.size());
    // Points are tried in order and the first within range wins, even if a later one is nearer.
    for (std::size_t i = 0; i < count; ++i)
    {
        const QPoint point = to_pixel(QPointF(x[i], y[i]));
        if (QLineF(point, mouse).length() <= loop_pick_distance)
            return static_cast<int>(x[i]);
    }
    return -1;
}
