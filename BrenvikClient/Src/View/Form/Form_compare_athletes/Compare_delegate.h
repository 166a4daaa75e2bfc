#pragma once

#include "view/form/form_compare_athletes/Form_compare_athletes.h"

#include <QItemDelegate>

// Paints a race cell of the comparison in its parts (all three figures, or the one of the show
// mode) on the kinds' colours, and every cell of a selected row on its own colours under a
// translucent highlight, whatever selection the style would paint. The form is not owned.
class Form_compare_athletes::LocalItemDelegate : public QItemDelegate
{
public:
    LocalItemDelegate(QObject* parent, Form_compare_athletes* form, int show_mode);
    ~LocalItemDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    // A race cell is one row height wide per figure shown.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    Form_compare_athletes* form;
    int show_mode;

protected:
    void drawFocus(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect) const override;

private:
    void paint_race_cell(QPainter* painter, const QRect& rect, const Compare_cell_texts& texts) const;
};
