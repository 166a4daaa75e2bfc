/*
 * Extends QItemDelegate in several ways. A cell without display text has its icon and check box
 * centred, and that centred box can be toggled by mouse or key. Rows whose source row is in
 * highlighted_rows get a brush painted over them, and a selection keeps its active colours in an
 * unfocused view. The focus frame is drawn in the inverse of the highlight colour. paint records
 * has_text, which the draw hooks called back by QItemDelegate::paint read for the same cell. While
 * a Size_hint_memory lives, it gives the view's ItemDelegate a cache, so sizeHint is computed once
 * per display text.
 */
#include "View/Base/ItemDelegate.h"

#include <QAbstractItemView>
#include <QAbstractProxyModel>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

#include <cassert>

namespace
{
bool is_selected(const QStyleOptionViewItem& option)
{
    return option.showDecorationSelected && option.state.testFlag(QStyle::State_Selected);
}

// The row of the source model behind the index's proxy; the index's own row over a plain model.
int source_row(const QModelIndex& index)
{
    // Only the proxy that owns the index is mapped through; a source that is itself a proxy is not
    // followed any further.
    if (const auto* proxy = qobject_cast<const QAbstractProxyModel*>(index.model()))
        return proxy->mapToSource(index).row();
    return index.row();
}

// Whether the cell's size hint depends on its display text alone (see QItemDelegate::sizeHint).
bool shows_text_alone(const QModelIndex& index, const QVariant& display)
{
    // Any of these roles can change the base class's size hint, so only a cell without them can be
    // remembered by its text.
    return (display.isNull() || display.userType() == QMetaType::QString) &&
           !index.data(Qt::SizeHintRole).isValid() && index.data(Qt::DecorationRole).isNull() &&
           !index.data(Qt::CheckStateRole).isValid() && !index.data(Qt::FontRole).isValid();
}

bool is_tristate(Qt::ItemFlags flags)
{
    return flags.testFlag(Qt::ItemIsUserTristate) || flags.testFlag(Qt::ItemIsAutoTristate);
}

bool check_area_hit(const QEvent* event, const QStyleOptionViewItem& option)
{
    const auto* mouse = static_cast<const QMouseEvent*>(event);
    // A default button option gives the style's indicator size, and its position is then centred
    // on the cell, as drawCheck does.
    const QStyleOptionButton button;
    const QRect indicator =
        QApplication::style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &button, nullptr);
    return mouse->button() == Qt::LeftButton && centred_rect(indicator, option.rect).contains(mouse->pos());
}
} // namespace

QRect centred_rect(const QRect& rect, const QRect& area)
{
    QRect result = rect;
    // right and bottom are the last pixels, so an area running from 0 to 99 has its centre at 49.
    result.moveCenter(QPoint((area.left() + area.right()) / 2, (area.top() + area.bottom()) / 2));
    return result;
}

ItemDelegate::ItemDelegate(QObject* parent) : QItemDelegate(parent) {}

ItemDelegate::~ItemDelegate() = default;

void ItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const
{
    // has_text is stored for the draw hooks that QItemDelegate::paint calls below.
    has_text = !index.data(Qt::DisplayRole).toString().isEmpty();
    QStyleOptionViewItem copy = option;
    const bool selected = is_selected(copy);
    if (selected)
    {
        // The active highlight colours are copied into the inactive group, so a selection looks
        // the same when the view loses focus.
        copy.palette.setBrush(QPalette::Inactive, QPalette::Highlight,
                              copy.palette.brush(QPalette::Active, QPalette::Highlight));
        copy.palette.setBrush(QPalette::Inactive, QPalette::HighlightedText,
                              copy.palette.brush(QPalette::Active, QPalette::HighlightedText));
    }
    // Rows are looked up by source row, so a highlight stays with its record when a proxy sorts or
    // filters.
    if (highlighted_rows.empty() || highlighted_rows.count(source_row(index)) == 0)
    {
        QItemDelegate::paint(painter, copy, index);
        return;
    }
    // The base class then paints no selection fill; the selected brush drawn over the cell marks
    // the selection instead.
    if (selected)
        copy.state &= ~QStyle::State_Selected;
    QItemDelegate::paint(painter, copy, index);
    painter->fillRect(option.rect, selected ? selected_highlight_brush : highlight_brush);
}

QSize ItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // Without a living Size_hint_memory, every hint is computed afresh.
    if (!remembered_)
        return QItemDelegate::sizeHint(option, index);
    const QVariant display = index.data(Qt::DisplayRole);
    if (!shows_text_alone(index, display))
        return QItemDelegate::sizeHint(option, index);
    // All cells with a null display value share one remembered hint.
    if (display.isNull())
    {
        if (!remembered_->without_text)
            remembered_->without_text = QItemDelegate::sizeHint(option, index);
        return *remembered_->without_text;
    }
    const QString text = display.toString();
    // The option is not part of the key: while the memory lives, the same text gives the same
    // remembered size in any column.
    const auto found = remembered_->by_text.constFind(text);
    if (found != remembered_->by_text.constEnd())
        return *found;
    const QSize size = QItemDelegate::sizeHint(option, index);
    remembered_->by_text.insert(text, size);
    return size;
}

bool ItemDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                               const QModelIndex& index)
{
    // Cells with text keep the base class's handling; the code below handles a check box drawn
    // centred.
    if (!index.data(Qt::DisplayRole).toString().isEmpty())
        return QItemDelegate::editorEvent(event, model, option, index);
    assert(event && model);
    const Qt::ItemFlags flags = model->flags(index);
    if (!flags.testFlag(Qt::ItemIsUserCheckable) || !flags.testFlag(Qt::ItemIsEnabled) ||
        !option.state.testFlag(QStyle::State_Enabled))
        return false;
    const QVariant value = index.data(Qt::CheckStateRole);
    if (!value.isValid())
        return false;
    switch (event->type())
    {
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        if (!check_area_hit(event, option))
            return false;
        // A double click on the box is consumed but does not toggle it; only the release changes
        // the state.
        if (event->type() == QEvent::MouseButtonDblClick)
            return true;
        break;
    case QEvent::KeyPress:
    {
        const int key = static_cast<const QKeyEvent*>(event)->key();
        if (key != Qt::Key_Space && key != Qt::Key_Select)
            return false;
        break;
    }
    default:
        return false;
    }
    // Tristate cells cycle Unchecked 0 → PartiallyChecked 1 → Checked 2 → 0; two-state cells
    // become 0 when Checked and 2 otherwise, so a partial value turns into Checked.
    const int state = is_tristate(flags) ? (value.toInt() + 1) % 3 : (value.toInt() == Qt::Checked ? 0 : 2);
    return model->setData(index, state, Qt::CheckStateRole);
}

void ItemDelegate::drawDisplay(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect,
                               const QString& text) const
{
    if (has_text)
        QItemDelegate::drawDisplay(painter, option, rect, text);
}

void ItemDelegate::drawDecoration(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect,
                                  const QPixmap& pixmap) const
{
    // The decoration is centred only in a cell without text and only when there is one to place.
    const QRect target = !has_text && !rect.isNull() ? centred_rect(rect, option.rect) : rect;
    QItemDelegate::drawDecoration(painter, option, target, pixmap);
}

void ItemDelegate::drawFocus(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect) const
{
    // Nothing is drawn unless draw_focus is set and the cell has focus.
    if (!draw_focus || !option.state.testFlag(QStyle::State_HasFocus) || !rect.isValid())
        return;
    const QColor highlight = option.palette.brush(QPalette::Active, QPalette::Highlight).color();
    painter->save();
    // Each channel of the active highlight is inverted: (48, 140, 198) gives (207, 115, 57).
    painter->setPen(QColor(255 - highlight.red(), 255 - highlight.green(), 255 - highlight.blue(), 255));
    // Shrunk by one pixel so the right and bottom lines fall inside the cell.
    painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
    painter->restore();
}

void ItemDelegate::drawCheck(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect,
                             Qt::CheckState state) const
{
    // The check box is centred only in a cell without text, matching the hit area that
    // check_area_hit tests.
    const QRect target = !has_text && !rect.isNull() ? centred_rect(rect, option.rect) : rect;
    QItemDelegate::drawCheck(painter, option, target, state);
}

Size_hint_memory::Size_hint_memory(const QAbstractItemView* view)
{
    const auto* item_delegate = dynamic_cast<const ItemDelegate*>(view->itemDelegate());
    // Only an ItemDelegate without a cache gets one; a nested memory on the same delegate leaves
    // delegate_ null, so only the memory that made the cache removes it.
    if (!item_delegate || item_delegate->remembered_)
        return;
    item_delegate->remembered_ = std::make_unique<ItemDelegate::Remembered_sizes>();
    delegate_ = item_delegate;
}

Size_hint_memory::~Size_hint_memory()
{
    // Once the cache is dropped, sizeHint computes every hint again.
    if (delegate_)
        delegate_->remembered_.reset();
}
