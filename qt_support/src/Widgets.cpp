/*
 * Helpers for stacked widgets, table widgets and regions; table text is exchanged as wide strings.
 */
#include <Kovra/Qt/Widgets.h>

#include <Kovra/Qt/String.h>

#include <QItemSelectionModel>
#include <QRegion>
#include <QStackedWidget>
#include <QTableWidget>

namespace Kovra::Qt
{

void clear(QStackedWidget* stack)
{
    // Always removing the first page keeps the index valid while the count shrinks to zero.
    while (stack->count() > 0)
        stack->removeWidget(stack->widget(0));
}

int selected_row(QTableWidget* table)
{
    // selectedRows(0) lists only rows whose columns are all selected, so a single selected cell
    // gives -1.
    const QModelIndexList rows = table->selectionModel()->selectedRows(0);
    return rows.isEmpty() ? -1 : rows.first().row();
}

std::wstring text(QTableWidget* table, int row, int column)
{
    const QTableWidgetItem* item = table->item(row, column);
    return item ? wstr(item->text()) : std::wstring();
}

void set_text(QTableWidget* table, int row, int column, const std::wstring& text)
{
    if (QTableWidgetItem* item = table->item(row, column))
    {
        item->setText(qstr(text));
        return;
    }
    auto* item = new QTableWidgetItem(qstr(text));
    // Only editing is switched off; the item keeps its other default flags, such as selectable and
    // enabled.
    item->setFlags(item->flags() & ~::Qt::ItemIsEditable);
    table->setItem(row, column, item);
}

int area(const QRegion& region)
{
    int sum = 0;
    for (const QRect& rect : region)
        sum += rect.width() * rect.height();
    return sum;
}

} // namespace Kovra::Qt
