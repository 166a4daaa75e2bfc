#pragma once

class QString;
class QWidget;

// Tells the user, in a message box over parent, that the command (its text; an ampersand of a
// shortcut is left out) is not available yet. The box has the title of parent's window.
void show_not_available(QWidget* parent, const QString& command);
