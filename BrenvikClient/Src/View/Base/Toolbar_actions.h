#pragma once

#include <QList>

class QAction;
class QObject;
class QWidget;

// Factories of the toolbar actions that the pages and dialogs share. Each returns a new action
// owned by `parent`, with its icon from the compiled-in images, its text translated with the
// empty context and its object name ("action_select_athlete", ...), so that a form's generated
// layout connects it to the slot on_<object name>_triggered. Only the export action has a
// shortcut; none is checkable.
QAction* create_select_athlete_action(QObject* parent);
QAction* create_select_nation_action(QObject* parent);
QAction* create_select_event_action(QObject* parent);
QAction* create_select_athlete_compare_action(QObject* parent);
QAction* create_athlete_details_action(QObject* parent);
QAction* create_race_details_action(QObject* parent);
QAction* create_race_analysis_action(QObject* parent);
QAction* create_chart_action(QObject* parent);
// Shortcut: Ctrl+E.
QAction* create_export_to_xls_action(QObject* parent);

// A separator action owned by `parent`.
QAction* create_separator_action(QObject* parent);

// One action of the race analysis's loop selection: -1 all loops ("All", key "all"), 0 the
// totals ("Total", key "total"), n loop n ("Loop n", key n in two digits, "07"). Icon
// ":/Images/Images/lap_number_<key>.png" (none for a loop without an image, above 12), object
// name "action_select_loop_<key>".
QAction* create_loop_action(int loop, QObject* parent);

// Lays a new borderless toolbar with 32 x 32 icons and the actions, in order, into a new
// horizontal layout without margins on `host` (the form's toolbar host widget, which must have
// no layout yet); the host becomes the toolbar's parent. The toolbar does not own the actions.
void create_toolbar(QWidget* host, const QList<QAction*>& actions);
