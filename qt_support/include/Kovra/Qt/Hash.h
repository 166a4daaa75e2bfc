#pragma once

#include <Kovra/Qt/export.h>

#include <cstddef>

class QPoint;
class QString;

namespace Kovra::Qt
{

// qHash of the string.
KOVRA_QT_API std::size_t hash_value(const QString& text);
// From the seed 0, boost::hash_combine of x, then of y.
KOVRA_QT_API std::size_t hash_value(const QPoint& point);

} // namespace Kovra::Qt

namespace stdext
{

// For hashed containers that look hash_value up in this namespace; forward to Kovra::Qt.
KOVRA_QT_API std::size_t hash_value(const QString& text);
KOVRA_QT_API std::size_t hash_value(const QPoint& point);

} // namespace stdext

// Orders points by x, then by y.
KOVRA_QT_API bool operator<(const QPoint& left, const QPoint& right);
