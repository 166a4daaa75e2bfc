/*
 * Checks the widget helpers that lay out radio buttons or check boxes in columns, read and write
 * their checked ids, shrink widget trees and fit windows to the screen. The button-group tests
 * inspect the result through columns_of, which expects the host's horizontal layout to hold one
 * sub-layout per column. The focus and screen tests show real windows and wait for activation
 * before sending keys or measuring geometry.
 */
#include "View/Base/Widget_helpers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSpacerItem>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace
{
// Texts are "Item i" and ids start at 10, so a test can tell an id from a position: items(3) gives
// (Item 0, 10), (Item 1, 11) and (Item 2, 12).
std::vector<std::pair<QString, int>> items(int count)
{
    std::vector<std::pair<QString, int>> result;
    for (int i = 0; i < count; ++i)
        result.emplace_back(QString("Item %1").arg(i), 10 + i);
    return result;
}

struct Column_content
{
    int buttons = 0;
    int spacers = 0;
};

// Treats each item of the host layout as a column sub-layout and counts its widgets and spacers.
// Every spacer found must also have the 40x26 hint and Minimum policies.
std::vector<Column_content> columns_of(const QWidget& host)
{
    std::vector<Column_content> columns;
    const QLayout* layout = host.layout();
    for (int i = 0; i < layout->count(); ++i)
    {
        const QLayout* column = layout->itemAt(i)->layout();
        Column_content content;
        for (int j = 0; j < column->count(); ++j)
        {
            QLayoutItem* item = column->itemAt(j);
            if (item->widget())
                ++content.buttons;
            if (QSpacerItem* spacer = item->spacerItem())
            {
                ++content.spacers;
                EXPECT_EQ(spacer->sizeHint(), QSize(40, 26));
                EXPECT_EQ(spacer->sizePolicy().horizontalPolicy(), QSizePolicy::Minimum);
                EXPECT_EQ(spacer->sizePolicy().verticalPolicy(), QSizePolicy::Minimum);
            }
        }
        columns.push_back(content);
    }
    return columns;
}
} // namespace

TEST(Fill_button_group, five_exclusive_items_in_columns_of_two)
{
    QWidget host;
    QButtonGroup group;
    // Five items in columns of two give columns of 2, 2 and 1. Only the short last column gets a
    // spacer to fill its missing place.
    fill_button_group(items(5), &host, &group, true, 2);
    ASSERT_NE(qobject_cast<QHBoxLayout*>(host.layout()), nullptr);
    const std::vector<Column_content> columns = columns_of(host);
    ASSERT_EQ(columns.size(), 3u);
    EXPECT_EQ(columns[0].buttons, 2);
    EXPECT_EQ(columns[1].buttons, 2);
    EXPECT_EQ(columns[2].buttons, 1);
    EXPECT_EQ(columns[0].spacers + columns[1].spacers, 0);
    EXPECT_EQ(columns[2].spacers, 1);
    EXPECT_TRUE(group.exclusive());
    const QList<QAbstractButton*> buttons = group.buttons();
    ASSERT_EQ(buttons.size(), 5);
    for (int i = 0; i < 5; ++i)
    {
        EXPECT_NE(qobject_cast<QRadioButton*>(buttons[i]), nullptr);
        // In an exclusive group only the first radio button starts checked.
        EXPECT_EQ(buttons[i]->isChecked(), i == 0);
        // Each button's group id is the id from its pair, not its index.
        EXPECT_EQ(group.id(buttons[i]), 10 + i);
        EXPECT_EQ(buttons[i]->text(), QString("Item %1").arg(i));
        EXPECT_EQ(buttons[i]->parent(), &host);
    }
}

TEST(Fill_button_group, four_check_boxes_fill_their_columns_without_spacers)
{
    QWidget host;
    QButtonGroup group;
    // Four items fill two columns exactly, so no spacer is added.
    fill_button_group(items(4), &host, &group, false, 2);
    const std::vector<Column_content> columns = columns_of(host);
    ASSERT_EQ(columns.size(), 2u);
    EXPECT_EQ(columns[1].buttons, 2);
    EXPECT_EQ(columns[0].spacers + columns[1].spacers, 0);
    EXPECT_FALSE(group.exclusive());
    for (QAbstractButton* button : group.buttons())
    {
        EXPECT_NE(qobject_cast<QCheckBox*>(button), nullptr);
        // Check boxes in a non-exclusive group all start checked.
        EXPECT_TRUE(button->isChecked());
    }
}

TEST(Fill_button_group, an_empty_list_leaves_an_empty_horizontal_layout)
{
    QWidget host;
    QButtonGroup group;
    // Even with no items the host gets its horizontal layout, just with nothing in it.
    fill_button_group({}, &host, &group, true, 3);
    ASSERT_NE(qobject_cast<QHBoxLayout*>(host.layout()), nullptr);
    EXPECT_EQ(host.layout()->count(), 0);
    EXPECT_TRUE(group.buttons().isEmpty());
}

// Eight check boxes in columns of three (0-2, 3-5, 6-7), two columns in view: the arrow keys move
// the focus between them and the area follows it.
TEST(Fill_scrolling_button_group, arrow_keys_move_the_focus_among_check_boxes_in_view)
{
    // Each case puts the focus on from, presses key and expects the focus on to; button ids are
    // index plus 10. Down or Up at a column's end stays put (2 stays 2, 0 stays 0). Right keeps
    // the row (1 goes to 4) but falls back to the last box of a shorter column (5 goes to 7). Left
    // and Right at the outer columns stay put.
    const struct
    {
        int from;
        Qt::Key key;
        int to;
    } cases[] = {
        {0, Qt::Key_Down, 1},  {2, Qt::Key_Down, 2},  {4, Qt::Key_Up, 3},
        {0, Qt::Key_Up, 0},    {1, Qt::Key_Right, 4}, {5, Qt::Key_Right, 7},
        {7, Qt::Key_Right, 7}, {6, Qt::Key_Left, 3},  {0, Qt::Key_Left, 0},
    };
    QWidget host;
    QButtonGroup group;
    QScrollArea* area = fill_scrolling_button_group(items(8), &host, &group, false, 3);
    // Fixing the width to the minimum hint leaves only part of the columns visible, so moving
    // right has to scroll the area.
    area->setFixedWidth(area->minimumSizeHint().width());
    host.show();
    QApplication::setActiveWindow(&host);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
    for (const auto& c : cases)
    {
        group.button(10 + c.from)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), c.key);
        QWidget* focus = QApplication::focusWidget();
        EXPECT_EQ(focus, group.button(10 + c.to)) << "from " << c.from << " by key " << c.key;
        // The focused box's rectangle, in viewport coordinates, must lie fully inside the
        // viewport; this shows the area scrolled to follow the focus.
        const QRect in_viewport(focus->mapTo(area->viewport(), QPoint(0, 0)), focus->size());
        EXPECT_TRUE(area->viewport()->rect().contains(in_viewport))
            << "from " << c.from << " by key " << c.key;
    }
}

TEST(Checked_ids, set_then_get_appends_in_joining_order)
{
    QWidget host;
    QButtonGroup group;
    fill_button_group(items(4), &host, &group, false, 2);
    // 99 matches no button and is ignored.
    set_checked_ids({13, 11, 99}, &group);
    std::vector<int> ids = {7};
    // get_checked_ids appends to the vector instead of clearing it, so the 7 stays. It lists ids
    // in button order: 11 comes before 13 although 13 was set first.
    get_checked_ids(&ids, &group);
    EXPECT_EQ(ids, (std::vector<int>{7, 11, 13}));
    // An empty list unchecks every box.
    set_checked_ids({}, &group);
    ids.clear();
    get_checked_ids(&ids, &group);
    EXPECT_TRUE(ids.empty());
}

TEST(Compact_widget_tree, zeroes_minimum_sizes_and_tightens_every_layout)
{
    QWidget window;
    auto* outer = new QVBoxLayout(&window);
    auto* inner_host = new QWidget;
    inner_host->setMinimumSize(300, 200);
    outer->addWidget(inner_host);
    auto* inner = new QHBoxLayout(inner_host);
    auto* leaf = new QWidget;
    leaf->setMinimumSize(50, 50);
    inner->addWidget(leaf);
    // Expected result: every descendant widget's minimum size becomes zero, and every layout gets
    // margins and spacing of 1.
    compact_widget_tree(&window);
    EXPECT_EQ(inner_host->minimumSize(), QSize(0, 0));
    EXPECT_EQ(leaf->minimumSize(), QSize(0, 0));
    for (const QLayout* layout : {static_cast<QLayout*>(outer), static_cast<QLayout*>(inner)})
    {
        EXPECT_EQ(layout->contentsMargins(), QMargins(1, 1, 1, 1));
        EXPECT_EQ(layout->spacing(), 1);
    }
}

TEST(Fit_window_to_screen, a_window_that_fits_is_left_unchanged)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* child = new QWidget;
    child->setMinimumSize(100, 100);
    layout->addWidget(child);
    window.show();
    // The window already fits, so nothing changes: the maximum size stays the Qt default, the
    // child's minimum stays, and the spacing is not tightened to 1.
    fit_window_to_screen(&window);
    EXPECT_EQ(window.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    EXPECT_EQ(child->minimumSize(), QSize(100, 100));
    EXPECT_NE(layout->spacing(), 1);
}

TEST(Fit_window_to_screen, a_window_larger_than_the_screen_is_shrunk_to_fit)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* child = new QWidget;
    layout->addWidget(child);
    const QRect available = QApplication::primaryScreen()->availableGeometry();
    // The child's minimum alone exceeds the available screen area by 200 pixels each way.
    child->setMinimumSize(available.width() + 200, available.height() + 200);
    window.show();
    fit_window_to_screen(&window);
    // Fitting compacts the tree and caps the window so that its frame, not just its client area,
    // fits the available geometry.
    EXPECT_EQ(child->minimumSize(), QSize(0, 0));
    EXPECT_LE(window.frameGeometry().width(), available.width());
    EXPECT_LE(window.frameGeometry().height(), available.height());
    EXPECT_LE(window.maximumWidth(), available.width());
}
