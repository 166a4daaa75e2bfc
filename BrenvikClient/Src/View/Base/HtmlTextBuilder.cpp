/*
 * Builds a Qt rich-text HTML document by appending to one string. The constructor writes the fixed
 * header, insert_impl adds escaped text runs to an open paragraph, endl closes that paragraph or
 * adds an empty one, and text() finishes a copy. Two flags carry state between calls:
 * paragraph_open says a <p> still waits for its </p>, and empty says nothing has been written yet.
 */
#include "View/Base/HtmlTextBuilder.h"

#include <QColor>

namespace
{
const char document_header[] =
    "<html><head><meta name=\"qrichtext\" content=\"1\" /><style type=\"text/css\">\n"
    "p, li { white-space: pre-wrap; }\n"
    "</style></head><body style=\" font-family:'MS Shell Dlg 2'; font-size:8.25pt; font-weight:400; "
    "font-style:normal;\">";
// Each line is one paragraph with no margins; the empty variant stands for a blank line.
const char paragraph_opener[] = "\n<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; "
                                "margin-right:0px; -qt-block-indent:0; text-indent:0px;\">";
const char empty_paragraph[] =
    "\n<p style=\"-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; "
    "margin-right:0px; -qt-block-indent:0; text-indent:0px;\"></p>";
const char paragraph_closer[] = "</p>";
const char document_end[] = "</body></html>";

QString hex_colour(const QBrush& brush)
{
    const QColor colour = brush.color();
    // Each channel is written as two hex digits padded with "0": red 255, green 0 and blue 10 give
    // "#ff000a".
    return QStringLiteral("#%1%2%3")
        .arg(colour.red(), 2, 16, QChar('0'))
        .arg(colour.green(), 2, 16, QChar('0'))
        .arg(colour.blue(), 2, 16, QChar('0'));
}

bool is_true(const boost::optional<bool>& flag)
{
    // An absent flag and false count the same.
    return flag && *flag;
}
} // namespace

HtmlTextBuilder::HtmlTextBuilder() : html(QString::fromLatin1(document_header)) {}

HtmlTextBuilder& HtmlTextBuilder::insert_impl(
    const QString& text, const boost::optional<QString>& family, const boost::optional<double>& point_size,
    const boost::optional<int>& weight, const boost::optional<bool>& italic,
    const boost::optional<bool>& strike_out, const boost::optional<bool>& underline,
    const boost::optional<QBrush>& foreground, const boost::optional<QBrush>& background)
{
    // A paragraph opens at the first run of a line, which lets endl tell a line with runs from a
    // blank line.
    if (!paragraph_open)
    {
        html += QLatin1String(paragraph_opener);
        paragraph_open = true;
    }
    // When no option changes the look, the text goes in without a span; flags that are false do
    // not force one.
    const bool plain = !family && !point_size && !weight && !foreground && !background && !is_true(italic) &&
                       !is_true(strike_out) && !is_true(underline);
    if (plain)
    {
        html += text.toHtmlEscaped();
    }
    else
    {
        html += QLatin1String("<span style=\"");
        if (family)
            html += QStringLiteral(" font-family:'%1';").arg(family->toHtmlEscaped());
        // 'g' with 6 digits gives "8.25" for 8.25 and "10" for 10.0.
        if (point_size)
            html += QStringLiteral(" font-size:%1pt;").arg(QString::number(*point_size, 'g', 6));
        // The weight is multiplied by 8: 50 gives 400 and 75 gives 600.
        if (weight)
            html += QStringLiteral(" font-weight:%1;").arg(*weight * 8);
        if (is_true(italic))
            html += QLatin1String(" font-style:italic;");
        // Both decorations share one property, giving "text-decoration: underline line-through;".
        if (is_true(underline) || is_true(strike_out))
        {
            html += QLatin1String(" text-decoration:");
            if (is_true(underline))
                html += QLatin1String(" underline");
            if (is_true(strike_out))
                html += QLatin1String(" line-through");
            html += QLatin1Char(';');
        }
        if (foreground)
            html += QStringLiteral(" color:%1;").arg(hex_colour(*foreground));
        if (background)
            html += QStringLiteral(" background-color:%1;").arg(hex_colour(*background));
        // The text is escaped inside the span as well, so it never adds markup.
        html += QLatin1String("\">") + text.toHtmlEscaped() + QLatin1String("</span>");
    }
    empty = false;
    return *this;
}

HtmlTextBuilder& HtmlTextBuilder::endl()
{
    // On an open line this closes it; otherwise it adds an empty paragraph, so
    // insert("a").endl().endl() gives the paragraph of "a" followed by one blank paragraph.
    if (paragraph_open)
    {
        html += QLatin1String(paragraph_closer);
        paragraph_open = false;
    }
    else
    {
        html += QLatin1String(empty_paragraph);
    }
    empty = false;
    return *this;
}

QString HtmlTextBuilder::text() const
{
    QString result = html;
    // A builder with nothing written gives one empty paragraph; an open line is closed only in the
    // copy, so the builder keeps it open for more runs.
    if (empty)
        result += QLatin1String(empty_paragraph);
    else if (paragraph_open)
        result += QLatin1String(paragraph_closer);
    return result + QLatin1String(document_end);
}
