#pragma once

class Form_main;
class QWidget;

// Adds the main window's make-screenshot action (its child QAction named
// "action_make_screenshot") to the dialog's actions, so that its shortcut also works while the
// dialog is open. Does nothing without a main window or without that action.
void add_screenshot_action(QWidget* dialog, Form_main* main);
