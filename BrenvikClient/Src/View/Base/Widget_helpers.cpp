/*
 * Builds and adjusts Qt widget trees. It fills a host with columns of radio buttons or check boxes
 * tied to a QButtonGroup by item id, optionally inside a sideways-scrolling area. It copies check
 * states between id lists and the group, and shrinks a window that does not fit its screen.
 * fill_scrolling_button_group depends on the layout that fill_button_group creates.
 * fit_window_to_screen compacts the tree first, then caps the size, then lays the window out
 * again.
 */
#include "View/Base/Widget_helpers.h"

#include "View/Base/Scrolling_columns.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLayout>
#include <QRadioButton>
#include <QScreen>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>

void fill_button_group(const std::vector<std::pair<QString, int>>& items, QWidget* host, QButtonGroup* group,
                       bool exclusive, int rows_per_column)
{
    // This is set before any button joins. In an exclusive group the loop then checks only the
    // first button.
    group->setExclusive(exclusive);
    // The layout is created even for an empty list, because fill_scrolling_button_group calls
    // layout() on this host afterwards.
    auto* columns = new QHBoxLayout(host);
    if (items.empty())
        return;
    // A rows_per_column of zero or less counts as one, which also keeps the modulo below from
    // dividing by zero.
    const int rows = std::max(1, rows_per_column);
    QVBoxLayout* column = nullptr;
    for (std::size_t i = 0; i < items.size(); ++i)
    {
        // Items 0, rows, 2 x rows and so on open a new column. With 3 rows, items 0 to 2 fill the
        // first column and item 3 starts the second.
        if (i % rows == 0)
        {
            column = new QVBoxLayout;
            columns->addLayout(column, 0);
        }
        QAbstractButton* button = exclusive
                                      ? static_cast<QAbstractButton*>(new QRadioButton(items[i].first, host))
                                      : new QCheckBox(items[i].first, host);
        // All check boxes start checked; of the radio buttons, only the first does.
        button->setChecked(!exclusive || i == 0);
        group->addButton(button, items[i].second);
        column->addWidget(button, 0);
    }
    // This is the number of buttons in the last column. Items is not empty here. Seven items with
    // 3 rows give (6 % 3) + 1 = 1, so two spacers follow. A full last column gives rows, and no
    // spacer is added.
    const int filled = static_cast<int>((items.size() - 1) % rows) + 1;
    for (int missing = filled; missing < rows; ++missing)
        column->addItem(new QSpacerItem(40, 26, QSizePolicy::Minimum, QSizePolicy::Minimum));
}

QScrollArea* fill_scrolling_button_group(const std::vector<std::pair<QString, int>>& items, QWidget* host,
                                         QButtonGroup* group, bool exclusive, int rows_per_column)
{
    auto* columns = new QWidget;
    fill_button_group(items, columns, group, exclusive, rows_per_column);
    // fill_button_group gave this widget its horizontal layout, so layout() is not null. Zero
    // margins keep the buttons flush with the scroll area.
    columns->layout()->setContentsMargins(0, 0, 0, 0);
    auto* area = new Scrolling_columns(host);
    area->setWidget(columns);
    area->follow(group);
    (new QHBoxLayout(host))->addWidget(area);
    return area;
}

void set_checked_ids(const std::vector<int>& ids, QButtonGroup* group)
{
    // Each button's id is searched in the list, so n buttons and m ids cost n x m comparisons. Ids
    // that no button has are ignored.
    for (QAbstractButton* button : group->buttons())
        button->setChecked(std::find(ids.begin(), ids.end(), group->id(button)) != ids.end());
}

void get_checked_ids(std::vector<int>* ids, QButtonGroup* group)
{
    for (QAbstractButton* button : group->buttons())
        if (button->isChecked())
            ids->push_back(group->id(button));
}

void compact_widget_tree(QObject* object)
{
    // The walk is depth first over all children, including objects that are neither widgets nor
    // layouts; their own children are still visited.
    for (QObject* child : object->children())
    {
        if (auto* widget = qobject_cast<QWidget*>(child))
            widget->setMinimumSize(0, 0);
        else if (auto* layout = qobject_cast<QLayout*>(child))
        {
            layout->setContentsMargins(1, 1, 1, 1);
            layout->setSpacing(1);
        }
        compact_widget_tree(child);
    }
}

void fit_window_to_screen(QWidget* window)
{
    // Without a screen there is no area to fit into, so the window is left as it is.
    const QScreen* screen = window->screen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    const QRect frame = window->frameGeometry();
    const QRect inner = window->geometry();
    // The frame includes the window decorations. The available area leaves out the parts of the
    // screen that the system reserves.
    if (frame.width() <= available.width() && frame.height() <= available.height())
        return;
    compact_widget_tree(window);
    // The cap applies to the client size: the available size minus what the frame adds. For
    // example, available 1920 x 1040, frame 2000 x 1100 and inner 1980 x 1060 give a maximum of
    // 1900 x 1000.
    window->setMaximumSize(available.width() - frame.width() + inner.width(),
                           available.height() - frame.height() + inner.height());
    // Activating the layout first makes the compacted margins and minimum sizes count before
    // adjustSize measures the contents.
    if (QLayout* layout = window->layout())
        layout->activate();
    window->adjustSize();
}
