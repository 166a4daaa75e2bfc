/*
 * Builds rich text by inserting runs into an owned QTextDocument through a cursor that starts at
 * the document's beginning and advances with each insert. text returns the whole document as HTML.
 */
#include <Kovra/Qt/RichTextBuilder.h>

#include <QTextCharFormat>

namespace Kovra::Qt
{

RichTextBuilder::RichTextBuilder() : cursor_(&document_) {}

RichTextBuilder::~RichTextBuilder() = default;

RichTextBuilder& RichTextBuilder::endl()
{
    // The newline is inserted through the cursor, which turns it into a new paragraph.
    return insert(QStringLiteral("\n"));
}

QString RichTextBuilder::text() const
{
    return document_.toHtml();
}

void RichTextBuilder::insert_impl(const QString& text, const boost::optional<QString>& family,
                                  const boost::optional<double>& point_size,
                                  const boost::optional<int>& weight, const boost::optional<bool>& italic,
                                  const boost::optional<bool>& strike_out,
                                  const boost::optional<bool>& underline,
                                  const boost::optional<QBrush>& foreground,
                                  const boost::optional<QBrush>& background)
{
    // Only the attributes that were given are set on the format; an empty optional leaves that
    // attribute unset, so the document's default applies to it.
    QTextCharFormat format;
    if (family)
        format.setFontFamily(*family);
    if (point_size)
        format.setFontPointSize(*point_size);
    if (weight)
        format.setFontWeight(*weight);
    if (italic)
        format.setFontItalic(*italic);
    if (strike_out)
        format.setFontStrikeOut(*strike_out);
    if (underline)
        format.setFontUnderline(*underline);
    if (foreground)
        format.setForeground(*foreground);
    if (background)
        format.setBackground(*background);
    cursor_.insertText(text, format);
}

} // namespace Kovra::Qt
