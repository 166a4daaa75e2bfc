#pragma once

#include "View/Base/HtmlTextBuilder.h"

#include <QString>
#include <QStringList>

#include <string>

// The shared layout of the rich-text tooltips: a bold title in the title colour, a blank
// line, then lines of a label filled to a common width, " : " and a value, in the
// fixed-pitch font. Widths count UTF-16 code units of the plain (unescaped) text.

// The greatest size of the texts; 0 for an empty list.
int max_length(const QStringList& texts);
// Blanks before the text up to width characters; a longer text is kept whole.
QString pad_left(int width, const QString& text);
// Blanks after the text up to width characters; a longer text is kept whole.
QString pad_right(int width, const QString& text);

// An interface text translated with the empty context.
QString translate_ui(const char* text);
// A UTF-8 database text translated by Qt's translators in the given context.
QString translate_name(const char* context, const std::string& name);

// Bold run in the title colour.
void insert_title(HtmlTextBuilder& builder, const QString& title);
// Run in the title colour, normal weight.
void insert_subtitle(HtmlTextBuilder& builder, const QString& subtitle);
// Run in the fixed-pitch font.
void insert_value(HtmlTextBuilder& builder, const QString& value);
// Ends the line and adds a blank line after it.
void insert_blank_line(HtmlTextBuilder& builder);
// One value run: the label filled to label_width, " : " and the value (not ending the line).
void insert_aligned_line(HtmlTextBuilder& builder, int label_width, const QString& label,
                         const QString& value);
