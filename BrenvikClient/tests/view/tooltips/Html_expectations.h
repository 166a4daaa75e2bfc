#pragma once

// Pieces of the rich-text documents that the tooltips write, to spell out whole documents.

#include <QString>

namespace Expected
{
inline QString document(const QString& body)
{
    return QStringLiteral("<html><head><meta name=\"qrichtext\" content=\"1\" /><style type=\"text/css\">\n"
                          "p, li { white-space: pre-wrap; }\n"
                          "</style></head><body style=\" font-family:'MS Shell Dlg 2'; font-size:8.25pt; "
                          "font-weight:400; font-style:normal;\">") +
           body + QStringLiteral("</body></html>");
}

// One line.
inline QString line(const QString& runs)
{
    return QStringLiteral(
               "\n<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; "
               "-qt-block-indent:0; text-indent:0px;\">") +
           runs + QStringLiteral("</p>");
}

// A blank line.
inline QString blank()
{
    return QStringLiteral("\n<p style=\"-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; "
                          "margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;\"></p>");
}

inline QString span(const QString& style, const QString& text)
{
    return QStringLiteral("<span style=\"") + style + QStringLiteral("\">") + text +
           QStringLiteral("</span>");
}

inline QString title(const QString& text)
{
    return span(QStringLiteral(" font-weight:600; color:#6495ed;"), text);
}

inline QString subtitle(const QString& text)
{
    return span(QStringLiteral(" color:#6495ed;"), text);
}

inline QString value(const QString& text)
{
    return span(QStringLiteral(" font-family:'Courier New';"), text);
}
} // namespace Expected
