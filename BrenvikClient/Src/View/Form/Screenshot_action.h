#pragma once

class Page_host;
class QWidget;

// Adds the main window's make-screenshot action to the dialog's actions, so that its shortcut
// also works while the dialog is open. Does nothing without a main window.
void add_screenshot_action(QWidget* dialog, const Page_host* main);
