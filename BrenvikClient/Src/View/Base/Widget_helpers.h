#pragma once

#include <QString>

#include <utility>
#include <vector>

class QButtonGroup;
class QObject;
class QScrollArea;
class QWidget;

// Fills an empty host with a grid of buttons for the group: a new horizontal layout on the host,
// a new column every `rows_per_column` items (top to bottom, left to right). Exclusive: radio
// buttons, the first checked; otherwise check boxes, all checked. Each button joins the group
// with the item's id. A last column that is not full gets one 40 x 26 spacer per missing button.
// An empty list leaves an empty horizontal layout. The host owns the buttons and layouts.
void fill_button_group(const std::vector<std::pair<QString, int>>& items, QWidget* host, QButtonGroup* group,
                       bool exclusive, int rows_per_column);

// fill_button_group on a widget in a Scrolling_columns area, which a new horizontal layout of the
// empty host holds: a long list of buttons scrolls sideways instead of widening the window, and
// follows the keyboard (Scrolling_columns::follow). The host owns the area, the area the buttons'
// widget; the group must hold no other buttons.
QScrollArea* fill_scrolling_button_group(const std::vector<std::pair<QString, int>>& items, QWidget* host,
                                         QButtonGroup* group, bool exclusive, int rows_per_column);

// Checks every button of the group exactly when its id is in the list (no click signals).
void set_checked_ids(const std::vector<int>& ids, QButtonGroup* group);

// Appends the id of every checked button, in the order the buttons joined the group; the list is
// not cleared first.
void get_checked_ids(std::vector<int>* ids, QButtonGroup* group);

// Every descendant widget gets the minimum size 0 x 0, every descendant layout margins 1 and
// spacing 1.
void compact_widget_tree(QObject* object);

// When the window's frame does not fit into the available area of its screen: compacts the widget
// tree and limits the window's size so that its frame just fits, then adjusts the window to its
// contents. A window that fits is left unchanged. The window must have a layout.
void fit_window_to_screen(QWidget* window);
