/*
 * Helpers for the tooltips. max_length and the pad functions size plain text, the translate
 * functions look up Qt translations, and the insert functions add styled runs to the caller's
 * HtmlTextBuilder.
 */
#include "View/Tooltips/Tooltip_layout.h"

#include "Application/Colours.h"

#include <QCoreApplication>

#include <algorithm>

int max_length(const QStringList& texts)
{
    int length = 0;
    for (const QString& text : texts)
        length = std::max(length, text.size());
    return length;
}

QString pad_left(int width, const QString& text)
{
    // For width 6 and "ab", four blanks go before it, giving "    ab"; a text of 6 or more units
    // comes back unchanged.
    return text.size() >= width ? text : QString(width - text.size(), QLatin1Char(' ')) + text;
}

QString pad_right(int width, const QString& text)
{
    return text.size() >= width ? text : text + QString(width - text.size(), QLatin1Char(' '));
}

QString translate_ui(const char* text)
{
    return QCoreApplication::translate("", text);
}

QString translate_name(const char* context, const std::string& name)
{
    return QCoreApplication::translate(context, name.c_str());
}

void insert_title(HtmlTextBuilder& builder, const QString& title)
{
    builder.insert(title, Html::_weight = 75, Html::_foreground = *tooltip_title_brush());
}

void insert_subtitle(HtmlTextBuilder& builder, const QString& subtitle)
{
    builder.insert(subtitle, Html::_foreground = *tooltip_title_brush());
}

void insert_value(HtmlTextBuilder& builder, const QString& value)
{
    builder.insert(value, Html::_family = fixed_font_family());
}

void insert_blank_line(HtmlTextBuilder& builder)
{
    builder.endl().endl();
}

void insert_aligned_line(HtmlTextBuilder& builder, int label_width, const QString& label,
                         const QString& value)
{
    // Labels padded to one width keep the colons in a column in the fixed-pitch font: with width
    // 5, "Age" and "31" give "Age   : 31".
    insert_value(builder, pad_right(label_width, label) + QLatin1String(" : ") + value);
}
