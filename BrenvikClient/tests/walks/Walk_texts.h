#pragma once

// What the walk's steps compare with, and how they let the window settle.

#include <QApplication>
#include <QCoreApplication>
#include <QString>
#include <QTextDocument>

namespace Walk_texts
{

inline QString plain_text(const QString& rich_text)
{
    QTextDocument document;
    document.setHtml(rich_text);
    return document.toPlainText();
}

// A text as the program shows it in the language in force: a column title, or a database name
// in its context.
inline QString title(const char* source)
{
    return QCoreApplication::translate("", source);
}

inline QString shown_name(const char* context, const char* source)
{
    return QCoreApplication::translate(context, source);
}

// Lets pending layouts and paints run, so that what a witness sees is what the user sees.
inline void settle()
{
    for (int pass = 0; pass < 3; ++pass)
        QApplication::processEvents();
}

} // namespace Walk_texts
