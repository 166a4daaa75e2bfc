/*
 * Creates the QStandardItem of one table cell. The four public overloads differ only in the type
 * of the sort key: each wraps its key in a QVariant and hands everything to one shared builder, so
 * every cell is built the same way. The QVariant keeps the key's type (QString, int, qint64 or
 * double), and the sort proxy compares these values under sort_key_role.
 */
#include "View/Cells/Cell_items.h"

#include <QStandardItem>
#include <QStandardItemModel>

namespace
{
void add_item(QStandardItemModel* model, int row, int& column, const boost::optional<QIcon>& icon,
              const QString& text, const QVariant& sort_key, const boost::optional<Qt::Alignment>& alignment,
              const boost::optional<QBrush>& foreground, const boost::optional<QBrush>& background,
              const boost::optional<QString>& tooltip)
{
    auto* item = new QStandardItem();
    if (icon)
        item->setData(*icon, Qt::DecorationRole);
    // The display text is set even when it is empty, so every cell carries DisplayRole data.
    item->setData(text, Qt::DisplayRole);
    // The key has its own role, so numeric keys compare as numbers, not as their text: 10 sorts
    // after 9.
    item->setData(sort_key, sort_key_role);
    if (alignment)
        item->setTextAlignment(*alignment);
    if (foreground)
        item->setForeground(*foreground);
    if (background)
        item->setBackground(*background);
    if (tooltip)
        item->setToolTip(*tooltip);
    // Only the editable flag is cleared; the item's other default flags stay, so the cell cannot
    // be edited in place.
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    // The model takes ownership of the item, deletes any item already at that place, and grows its
    // row and column counts when the position lies beyond them.
    model->setItem(row, column, item);
    // The column is advanced here, so callers fill a row by calling builders in header order
    // without counting columns themselves.
    ++column;
}
} // namespace

void add_cell_item(QStandardItemModel* model, int row, int& column, const boost::optional<QIcon>& icon,
                   const QString& text, const QString& sort_key,
                   const boost::optional<Qt::Alignment>& alignment, const boost::optional<QBrush>& foreground,
                   const boost::optional<QBrush>& background, const boost::optional<QString>& tooltip)
{
    add_item(model, row, column, icon, text, QVariant(sort_key), alignment, foreground, background, tooltip);
}

void add_cell_item(QStandardItemModel* model, int row, int& column, const boost::optional<QIcon>& icon,
                   const QString& text, const int& sort_key, const boost::optional<Qt::Alignment>& alignment,
                   const boost::optional<QBrush>& foreground, const boost::optional<QBrush>& background,
                   const boost::optional<QString>& tooltip)
{
    // An int key stays an int in the variant, so missing_int_key sorts after every other int key
    // in ascending order.
    add_item(model, row, column, icon, text, QVariant(sort_key), alignment, foreground, background, tooltip);
}

void add_cell_item(QStandardItemModel* model, int row, int& column, const boost::optional<QIcon>& icon,
                   const QString& text, const qint64& sort_key,
                   const boost::optional<Qt::Alignment>& alignment, const boost::optional<QBrush>& foreground,
                   const boost::optional<QBrush>& background, const boost::optional<QString>& tooltip)
{
    add_item(model, row, column, icon, text, QVariant(sort_key), alignment, foreground, background, tooltip);
}

void add_cell_item(QStandardItemModel* model, int row, int& column, const boost::optional<QIcon>& icon,
                   const QString& text, const double& sort_key,
                   const boost::optional<Qt::Alignment>& alignment, const boost::optional<QBrush>& foreground,
                   const boost::optional<QBrush>& background, const boost::optional<QString>& tooltip)
{
    add_item(model, row, column, icon, text, QVariant(sort_key), alignment, foreground, background, tooltip);
}
