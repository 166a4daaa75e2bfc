#pragma once

#include <QBrush>
#include <QHash>
#include <QItemDelegate>
#include <QSize>
#include <QString>

#include <memory>
#include <optional>
#include <set>

class QAbstractItemView;

// The item delegate of the result tables and lists: Qt's QItemDelegate with four changes, and
// size hints remembered while a column fit measures (Size_hint_memory).
// - A check box or icon in a cell without display text is centred in the cell; the click
//   area of such a check box is the centred box.
// - Selected cells keep the active selection colours while the view has no focus.
// - Rows in highlighted_rows get a translucent overlay after their contents are painted.
// - The focus frame is drawn only when draw_focus is set: one pixel in the inverse of the
//   selection colour.
// The parent object deletes the delegate; the view it is installed on does not own it.
// GUI thread only: paint carries has_text from its first step to the drawing operations.
class ItemDelegate : public QItemDelegate
{
public:
    explicit ItemDelegate(QObject* parent);
    ~ItemDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    // Qt's size hint. While a Size_hint_memory lives on the delegate, the hint of a cell that
    // shows a text alone (no icon, check state, font or size hint of its own) is computed once
    // per text and reused: for one style option it depends on nothing else.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

    // Whether the cell being painted has a non-empty display text (set by paint).
    mutable bool has_text = false;
    bool draw_focus = false;
    // Overlays of highlighted rows (unselected and selected); empty brushes draw nothing.
    QBrush highlight_brush;
    QBrush selected_highlight_brush;
    // Highlighted rows, as rows of the source model behind the view's proxy model. Over a model
    // that is no QAbstractProxyModel the index's own row counts.
    std::set<int> highlighted_rows;

protected:
    void drawDisplay(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect,
                     const QString& text) const override;
    void drawDecoration(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect,
                        const QPixmap& pixmap) const override;
    void drawFocus(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect) const override;
    void drawCheck(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect,
                   Qt::CheckState state) const override;

private:
    friend class Size_hint_memory;
    struct Remembered_sizes
    {
        QHash<QString, QSize> by_text;
        std::optional<QSize> without_text;
    };
    mutable std::unique_ptr<Remembered_sizes> remembered_; // set while a memory lives
};

// While it lives, the view's item delegate, when it is an ItemDelegate, remembers the size hints
// of the cells that show a text alone (see ItemDelegate::sizeHint); a column fit measures many
// cells with few different texts. Make it only around measuring, while the view's style options
// stay as they are. Nested memories share the outermost one's hints. Does nothing for a view
// with another delegate.
class Size_hint_memory
{
public:
    explicit Size_hint_memory(const QAbstractItemView* view);
    ~Size_hint_memory();
    Size_hint_memory(const Size_hint_memory&) = delete;
    Size_hint_memory& operator=(const Size_hint_memory&) = delete;

private:
    const ItemDelegate* delegate_ = nullptr; // set when this memory made the delegate remember
};

// The rectangle moved so that its centre is the centre of `area` (centres truncated toward zero).
QRect centred_rect(const QRect& rect, const QRect& area);
