#pragma once

// What a window shows its user in words, read from its widgets as they stand.

#include <QString>

#include <vector>

class QWidget;

struct Shown_text
{
    QString where; // the widget's class and object name, or the table cell
    QString text;  // plain text (rich text is given as the text it shows)
};

// The texts that the window or dialog shows: its title, and of each widget in it that is not
// hidden (every page of a tab widget in turn): the texts of labels, buttons, group boxes and tabs,
// the items of combo boxes, the text of text views, the texts and tooltips of actions, every
// tooltip, the titles of plots and their axes, and of tables the header texts and tooltips and the
// texts and tooltips of the first 100 rows (the tooltips that a table builds when the mouse first
// rests on a cell are asked for, as a user does, on its first two rows). Tab widgets end on the tab
// that was current.
std::vector<Shown_text> shown_texts(QWidget& window);
