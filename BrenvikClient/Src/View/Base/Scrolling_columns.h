#pragma once

#include <QScrollArea>

// A frameless scroll area for a widget whose layout is a row of button columns: it asks for the
// columns' width, at most 36 lines of text (as Qt's scroll areas do), and for their height, plus
// the horizontal scroll bar's when they are wider; beyond that width the columns scroll sideways.
// The widget is resized with the area.
class Scrolling_columns : public QScrollArea
{
public:
    explicit Scrolling_columns(QWidget* parent);
    ~Scrolling_columns() override;

    QSize sizeHint() const override;
    // The width of the first two columns (of all when they are fewer); the height of sizeHint, so
    // that no row is cut.
    QSize minimumSizeHint() const override;
};
