#pragma once

#include <Kovra/Qt/export.h>

#include <boost/none.hpp>
#include <boost/optional.hpp>
#include <boost/parameter/name.hpp>
#include <boost/parameter/optional.hpp>
#include <boost/parameter/parameters.hpp>

#include <QBrush>
#include <QString>
#include <QTextCursor>
#include <QTextDocument>

#include <utility>

namespace Kovra::Qt
{

// Named arguments of RichTextBuilder::insert, e.g. insert(text, italic = true, point_size = 10.0).
namespace Rich_text_keywords
{
BOOST_PARAMETER_NAME(family)     // QString
BOOST_PARAMETER_NAME(point_size) // double
BOOST_PARAMETER_NAME(weight)     // int, a QFont::Weight
BOOST_PARAMETER_NAME(italic)     // bool
BOOST_PARAMETER_NAME(strike_out) // bool
BOOST_PARAMETER_NAME(underline)  // bool
BOOST_PARAMETER_NAME(foreground) // QBrush
BOOST_PARAMETER_NAME(background) // QBrush

// The same keywords without the underscore: insert(text, italic = true, point_size = 10.0).
namespace
{
const auto& family = _family;
const auto& point_size = _point_size;
const auto& weight = _weight;
const auto& italic = _italic;
const auto& strike_out = _strike_out;
const auto& underline = _underline;
const auto& foreground = _foreground;
const auto& background = _background;
} // namespace
} // namespace Rich_text_keywords

// The keywords are also reachable as Kovra::Qt::italic (or Kovra::Qt::_italic), and so on.
using Rich_text_keywords::_background;
using Rich_text_keywords::_family;
using Rich_text_keywords::_foreground;
using Rich_text_keywords::_italic;
using Rich_text_keywords::_point_size;
using Rich_text_keywords::_strike_out;
using Rich_text_keywords::_underline;
using Rich_text_keywords::_weight;
using Rich_text_keywords::background;
using Rich_text_keywords::family;
using Rich_text_keywords::foreground;
using Rich_text_keywords::italic;
using Rich_text_keywords::point_size;
using Rich_text_keywords::strike_out;
using Rich_text_keywords::underline;
using Rich_text_keywords::weight;

// Builds rich text run by run, each run with its own character format (formats never carry
// over from one run to the next). Owns its document and cursor.
class KOVRA_QT_API RichTextBuilder
{
public:
    RichTextBuilder();
    ~RichTextBuilder();
    RichTextBuilder(const RichTextBuilder&) = delete;
    RichTextBuilder& operator=(const RichTextBuilder&) = delete;

    // Appends text with the named options (see Rich_text_keywords); options not named keep
    // the default character format. Returns *this for chaining.
    template <typename... Options> RichTextBuilder& insert(const QString& text, const Options&... options);

    // Appends a line break with the default format.
    RichTextBuilder& endl();

    // The whole document as HTML.
    QString text() const;

private:
    void insert_impl(const QString& text, const boost::optional<QString>& family,
                     const boost::optional<double>& point_size, const boost::optional<int>& weight,
                     const boost::optional<bool>& italic, const boost::optional<bool>& strike_out,
                     const boost::optional<bool>& underline, const boost::optional<QBrush>& foreground,
                     const boost::optional<QBrush>& background);

    template <typename T> static boost::optional<T> option(const boost::none_t&) { return boost::none; }
    template <typename T, typename V> static boost::optional<T> option(const V& value) { return T(value); }

    QTextDocument document_;
    QTextCursor cursor_;
};

template <typename... Options>
RichTextBuilder& RichTextBuilder::insert(const QString& text, const Options&... options)
{
    namespace k = Rich_text_keywords;
    namespace p = boost::parameter;
    using Spec = p::parameters<p::optional<k::tag::family>, p::optional<k::tag::point_size>,
                               p::optional<k::tag::weight>, p::optional<k::tag::italic>,
                               p::optional<k::tag::strike_out>, p::optional<k::tag::underline>,
                               p::optional<k::tag::foreground>, p::optional<k::tag::background>>;
    const auto args = Spec()(options...);
    insert_impl(
        text, option<QString>(args[k::_family | boost::none]),
        option<double>(args[k::_point_size | boost::none]), option<int>(args[k::_weight | boost::none]),
        option<bool>(args[k::_italic | boost::none]), option<bool>(args[k::_strike_out | boost::none]),
        option<bool>(args[k::_underline | boost::none]), option<QBrush>(args[k::_foreground | boost::none]),
        option<QBrush>(args[k::_background | boost::none]));
    return *this;
}

} // namespace Kovra::Qt
