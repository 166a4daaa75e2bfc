#pragma once

#include <QBrush>
#include <QString>

#include <boost/none.hpp>
#include <boost/optional.hpp>
#include <boost/parameter/name.hpp>
#include <boost/parameter/parameters.hpp>

// Keywords of HtmlTextBuilder::insert, used as named arguments:
//   builder.insert(title, Html::_weight = 75, Html::_foreground = brush);
namespace Html
{
BOOST_PARAMETER_NAME((_text, keywords)text)
BOOST_PARAMETER_NAME((_family, keywords)family)
BOOST_PARAMETER_NAME((_point_size, keywords)point_size)
BOOST_PARAMETER_NAME((_weight, keywords)weight)
BOOST_PARAMETER_NAME((_italic, keywords)italic)
BOOST_PARAMETER_NAME((_strike_out, keywords)strike_out)
BOOST_PARAMETER_NAME((_underline, keywords)underline)
BOOST_PARAMETER_NAME((_foreground, keywords)foreground)
BOOST_PARAMETER_NAME((_background, keywords)background)

using Insert_parameters = boost::parameter::parameters<
    boost::parameter::required<keywords::text>, boost::parameter::optional<keywords::family>,
    boost::parameter::optional<keywords::point_size>, boost::parameter::optional<keywords::weight>,
    boost::parameter::optional<keywords::italic>, boost::parameter::optional<keywords::strike_out>,
    boost::parameter::optional<keywords::underline>, boost::parameter::optional<keywords::foreground>,
    boost::parameter::optional<keywords::background>>;

namespace detail
{
template <typename T, typename U> boost::optional<T> option(const U& value)
{
    return T(value);
}
template <typename T> boost::optional<T> option(boost::none_t)
{
    return boost::none;
}
} // namespace detail
} // namespace Html

// The keywords are also named without the namespace, as Boost.Parameter keywords usually are:
//   builder.insert(title, _weight = 75);
using Html::_background;
using Html::_family;
using Html::_foreground;
using Html::_italic;
using Html::_point_size;
using Html::_strike_out;
using Html::_text;
using Html::_underline;
using Html::_weight;

// Writes rich text (Qt's rich-text HTML) run by run and line by line, for tooltips and
// rich-text labels. The inserted texts are plain text: they are escaped, so "<" and "&"
// show as written. A small value type, meant as a local.
class HtmlTextBuilder
{
public:
    HtmlTextBuilder();

    // Appends one text run to the current line. The text (a QString, required) comes first;
    // the options are named and each optional: Html::_family (QString), _point_size (real),
    // _weight (Qt font weight: 50 normal, 75 bold), _italic, _strike_out, _underline (bool;
    // false counts as not given), _foreground, _background (QBrush or anything a QBrush is
    // made from). Returns the builder for chaining.
    template <typename... Args> HtmlTextBuilder& insert(const Args&... args)
    {
        using Html::detail::option;
        const auto pack = Html::Insert_parameters()(args...);
        return insert_impl(QString(pack[Html::_text]), option<QString>(pack[Html::_family | boost::none]),
                           option<double>(pack[Html::_point_size | boost::none]),
                           option<int>(pack[Html::_weight | boost::none]),
                           option<bool>(pack[Html::_italic | boost::none]),
                           option<bool>(pack[Html::_strike_out | boost::none]),
                           option<bool>(pack[Html::_underline | boost::none]),
                           option<QBrush>(pack[Html::_foreground | boost::none]),
                           option<QBrush>(pack[Html::_background | boost::none]));
    }

    // Ends the current line; a line end right after another one adds a blank line.
    HtmlTextBuilder& endl();

    // The finished document. Does not change the builder: a second call gives the same text.
    QString text() const;

private:
    HtmlTextBuilder& insert_impl(const QString& text, const boost::optional<QString>& family,
                                 const boost::optional<double>& point_size,
                                 const boost::optional<int>& weight, const boost::optional<bool>& italic,
                                 const boost::optional<bool>& strike_out,
                                 const boost::optional<bool>& underline,
                                 const boost::optional<QBrush>& foreground,
                                 const boost::optional<QBrush>& background);

    QString html;
    bool empty = true;
    bool paragraph_open = false;
};
