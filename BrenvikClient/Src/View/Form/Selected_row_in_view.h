#pragma once

class QAbstractItemView;

// From now on, whenever the view's vertical scroll range changes (the viewport was resized, or rows
// came or went), the first selected row is scrolled into view if it is out of sight; the horizontal
// scroll position stays. The connection lives as long as the view.
void keep_selected_row_in_view(QAbstractItemView* view);
