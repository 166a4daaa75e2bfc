#include "View/Form/Form_compare_athletes/Compare_delegate.h"

#include <QPainter>
#include <QTableView>

Form_compare_athletes::LocalItemDelegate::LocalItemDelegate(QObject* parent, Form_compare_athletes* form,
                                                            int show_mode)
    : QItemDelegate(parent), form(form), show_mode(show_mode)
{
}

Form_compare_athletes::LocalItemDelegate::~LocalItemDelegate() = default;

namespace
{

void paint_part(QPainter* painter, const QRect& rect, const boost::optional<QBrush>& brush,
                const QString& text)
{
    if (brush)
        painter->fillRect(rect, *brush);
    painter->drawText(rect, Qt::AlignCenter, text);
}

} // namespace

void Form_compare_athletes::LocalItemDelegate::paint_race_cell(QPainter* painter, const QRect& rect,
                                                               const Compare_cell_texts& texts) const
{
    switch (show_mode)
    {
    case 0:
    {
        const int x1 = rect.left();
        const int w = rect.width();
        const int g = (w - 2) / 3;
        const int h = w - 2 - 2 * g;
        paint_part(painter, QRect(x1, rect.top(), g, rect.height()), form->race_rank_brush, texts.race_rank);
        paint_part(painter, QRect(x1 + g + 1, rect.top(), h, rect.height()), form->shooting_brush,
                   texts.shooting);
        paint_part(painter, QRect(x1 + g + h + 2, rect.top(), g, rect.height()), form->speed_rank_brush,
                   texts.speed_rank);
        painter->setPen(QPen(QColor(192, 192, 192), 1, Qt::DashLine));
        painter->drawLine(x1 + g, rect.top(), x1 + g, rect.bottom());
        painter->drawLine(x1 + g + h + 1, rect.top(), x1 + g + h + 1, rect.bottom());
        break;
    }
    case 1:
        paint_part(painter, rect, form->race_rank_brush, texts.race_rank);
        break;
    case 2:
        paint_part(painter, rect, form->shooting_brush, texts.shooting);
        break;
    default:
        paint_part(painter, rect, form->speed_rank_brush, texts.speed_rank);
        break;
    }
}

void Form_compare_athletes::LocalItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                                     const QModelIndex& index) const
{
    painter->save();
    QColor overlay = option.palette.color(QPalette::Active, QPalette::Highlight);
    overlay.setAlpha(64);
    const bool selected = option.state & QStyle::State_Selected;
    // A style that shows the decoration selected has already filled the row with its opaque
    // selection; the cell starts again from the view's own background.
    if (selected)
        painter->fillRect(option.rect, option.palette.brush(QPalette::Base));
    Compare_cell_texts texts;
    if (form->get_cell_texts(index, texts))
    {
        paint_race_cell(painter, option.rect, texts);
        if (selected)
            painter->fillRect(option.rect, overlay);
        drawFocus(painter, option, option.rect);
    }
    else if (selected)
    {
        QStyleOptionViewItem plain = option;
        plain.state &= ~QStyle::State_Selected;
        plain.showDecorationSelected = false;
        QItemDelegate::paint(painter, plain, index);
        painter->fillRect(option.rect, overlay);
        drawFocus(painter, option, option.rect);
    }
    else
    {
        QItemDelegate::paint(painter, option, index);
    }
    painter->restore();
}

QSize Form_compare_athletes::LocalItemDelegate::sizeHint(const QStyleOptionViewItem& option,
                                                         const QModelIndex& index) const
{
    QSize size = QItemDelegate::sizeHint(option, index);
    Compare_cell_texts texts;
    if (form->get_cell_texts(index, texts))
        size.setWidth(form->ui.table_compare->rowHeight(0) * (show_mode == 0 ? 3 : 1));
    return size;
}

void Form_compare_athletes::LocalItemDelegate::drawFocus(QPainter* painter,
                                                         const QStyleOptionViewItem& option,
                                                         const QRect& rect) const
{
    if (!(option.state & QStyle::State_HasFocus) || !rect.isValid())
        return;
    const QColor highlight = option.palette.color(QPalette::Active, QPalette::Highlight);
    painter->save();
    painter->setPen(QColor(255 - highlight.red(), 255 - highlight.green(), 255 - highlight.blue()));
    painter->drawRect(rect.adjusted(0, 0, -1, -1));
    painter->restore();
}
