#pragma once

#include <QPointer>
#include <QScrollArea>

class QAbstractButton;
class QButtonGroup;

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

    // Keeps the seasons that matter in view: a button of the group that takes the focus scrolls
    // into view. When the area is shown, and when the program changes what is checked while the
    // focus is elsewhere, the first checked button scrolls into view unless a checked one is in
    // view already. In a group of check boxes the arrow keys move the focus from column to column
    // and along a column, as Qt does among radio buttons, instead of scrolling the focus out of
    // view. Call it once the group holds every button of the area; the group is not owned.
    void follow(QButtonGroup* group);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Moves the focus from the button to its neighbour in the arrow's direction, when it has one;
    // false for any other key.
    bool move_focus(QAbstractButton* button, int key);
    // Whether the whole button lies in the viewport.
    bool in_view(const QAbstractButton* button) const;
    // The first checked button into view, as follow says.
    void show_checked();

    QPointer<QButtonGroup> group;
};
