#include "View/Chart/Chart_labels.h"

#include <boost/optional.hpp>

#include <cmath>
#include <limits>

namespace
{
boost::optional<int> whole_part(double value)
{
    if (!std::isfinite(value))
        return boost::none;
    const double whole = std::trunc(value);
    if (whole < std::numeric_limits<int>::min() || whole > std::numeric_limits<int>::max())
        return boost::none;
    return static_cast<int>(whole);
}
} // namespace

QString number_label(double value)
{
    const boost::optional<int> whole = whole_part(value);
    return whole ? QString::number(*whole) : QString();
}

QString minutes_seconds_label(double value)
{
    const boost::optional<int> seconds = whole_part(value);
    if (!seconds)
        return QString();
    const QChar zero('0');
    return QStringLiteral("%1:%2").arg((*seconds / 60) % 60, 2, 10, zero).arg(*seconds % 60, 2, 10, zero);
}
