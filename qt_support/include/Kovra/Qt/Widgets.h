#pragma once

#include <Kovra/Qt/export.h>

#include <string>

class QRegion;
class QStackedWidget;
class QTableWidget;

namespace Kovra::Qt
{

// Removes every page of the stack; the pages are not deleted (their owner stays in charge).
KOVRA_QT_API void clear(QStackedWidget* stack);

// The row of the first selected row of the table, or -1 when no row is selected.
KOVRA_QT_API int selected_row(QTableWidget* table);

// The text of the cell's item; the empty text for a cell without an item.
KOVRA_QT_API std::wstring text(QTableWidget* table, int row, int column);

// Sets the text of the cell's item. A cell without an item gets a new, non-editable one
// (owned by the table); an existing item keeps its flags.
KOVRA_QT_API void set_text(QTableWidget* table, int row, int column, const std::wstring& text);

// Sum of width times height over the rectangles of the region.
KOVRA_QT_API int area(const QRegion& region);

} // namespace Kovra::Qt
