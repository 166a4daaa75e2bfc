/*
 * Provides hash_value overloads for QString and QPoint in Kovra::Qt and in stdext, where the
 * stdext ones forward to the Kovra::Qt ones, and adds a less-than for QPoint.
 */
#include <Kovra/Qt/Hash.h>

#include <boost/functional/hash.hpp>

#include <QHash>
#include <QPoint>
#include <QString>

namespace Kovra::Qt
{

std::size_t hash_value(const QString& text)
{
    return qHash(text);
}

std::size_t hash_value(const QPoint& point)
{
    std::size_t seed = 0;
    boost::hash_combine(seed, point.x());
    boost::hash_combine(seed, point.y());
    return seed;
}

} // namespace Kovra::Qt

namespace stdext
{

std::size_t hash_value(const QString& text)
{
    return Kovra::Qt::hash_value(text);
}

std::size_t hash_value(const QPoint& point)
{
    return Kovra::Qt::hash_value(point);
}

} // namespace stdext

bool operator<(const QPoint& left, const QPoint& right)
{
    // Orders by x and then by y: (1,5) comes before (2,0), and (2,0) comes before (2,3).
    return left.x() < right.x() || (left.x() == right.x() && left.y() < right.y());
}
