#include "View/Base/ItemDelegate.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionViewItem>
#include <QTableView>

#include <gtest/gtest.h>

#include <vector>

namespace
{
const QRect cell_rect(0, 0, 100, 30);

QStyleOptionViewItem cell_option()
{
    QStyleOptionViewItem option;
    option.rect = cell_rect;
    option.state = QStyle::State_Enabled;
    return option;
}

QPoint check_box_centre()
{
    const QStyleOptionButton button;
    const QRect indicator =
        QApplication::style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &button, nullptr);
    return centred_rect(indicator, cell_rect).center();
}

class Check_cell : public ::testing::Test
{
protected:
    Check_cell() : delegate(nullptr)
    {
        auto* item = new QStandardItem;
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        model.setItem(0, 0, item);
    }

    bool send_mouse(QEvent::Type type, const QPoint& position, Qt::MouseButton button = Qt::LeftButton)
    {
        QMouseEvent event(type, position, button, button, Qt::NoModifier);
        return delegate.editorEvent(&event, &model, cell_option(), model.index(0, 0));
    }

    bool send_key(int key)
    {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        return delegate.editorEvent(&event, &model, cell_option(), model.index(0, 0));
    }

    Qt::CheckState state() const { return model.item(0, 0)->checkState(); }

    QStandardItemModel model;
    ItemDelegate delegate;
};
} // namespace

TEST(Item_delegate, starts_without_focus_frame_overlays_or_highlighted_rows)
{
    const ItemDelegate delegate(nullptr);
    EXPECT_FALSE(delegate.draw_focus);
    EXPECT_EQ(delegate.highlight_brush.style(), Qt::NoBrush);
    EXPECT_EQ(delegate.selected_highlight_brush.style(), Qt::NoBrush);
    EXPECT_TRUE(delegate.highlighted_rows.empty());
}

TEST(Item_delegate, centred_rect_truncates_the_centre_toward_zero)
{
    EXPECT_EQ(centred_rect(QRect(0, 0, 13, 13), QRect(0, 0, 100, 30)), QRect(43, 8, 13, 13));
    EXPECT_EQ(centred_rect(QRect(5, 5, 4, 4), QRect(10, 10, 3, 3)).center(), QPoint(11, 11));
}

TEST_F(Check_cell, release_on_the_centred_box_toggles)
{
    EXPECT_TRUE(send_mouse(QEvent::MouseButtonRelease, check_box_centre()));
    EXPECT_EQ(state(), Qt::Checked);
    EXPECT_TRUE(send_mouse(QEvent::MouseButtonRelease, check_box_centre()));
    EXPECT_EQ(state(), Qt::Unchecked);
}

TEST_F(Check_cell, release_off_the_box_or_with_another_button_does_nothing)
{
    EXPECT_FALSE(send_mouse(QEvent::MouseButtonRelease, QPoint(2, 2)));
    EXPECT_FALSE(send_mouse(QEvent::MouseButtonRelease, check_box_centre(), Qt::RightButton));
    EXPECT_EQ(state(), Qt::Unchecked);
}

TEST_F(Check_cell, double_click_on_the_box_is_swallowed_without_change)
{
    EXPECT_TRUE(send_mouse(QEvent::MouseButtonDblClick, check_box_centre()));
    EXPECT_EQ(state(), Qt::Unchecked);
    EXPECT_FALSE(send_mouse(QEvent::MouseButtonPress, check_box_centre()));
    EXPECT_EQ(state(), Qt::Unchecked);
}

TEST_F(Check_cell, space_and_select_toggle_other_keys_do_not)
{
    EXPECT_TRUE(send_key(Qt::Key_Space));
    EXPECT_EQ(state(), Qt::Checked);
    EXPECT_TRUE(send_key(Qt::Key_Select));
    EXPECT_EQ(state(), Qt::Unchecked);
    EXPECT_FALSE(send_key(Qt::Key_A));
    EXPECT_EQ(state(), Qt::Unchecked);
}

TEST_F(Check_cell, space_cycles_a_tristate_cell)
{
    model.item(0, 0)->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsUserTristate);
    const Qt::CheckState expected[] = {Qt::PartiallyChecked, Qt::Checked, Qt::Unchecked,
                                       Qt::PartiallyChecked};
    for (const Qt::CheckState next : expected)
    {
        EXPECT_TRUE(send_key(Qt::Key_Space));
        EXPECT_EQ(state(), next);
    }
}

TEST_F(Check_cell, disabled_uncheckable_or_stateless_cells_are_left_alone)
{
    model.item(0, 0)->setFlags(Qt::ItemIsUserCheckable);
    EXPECT_FALSE(send_key(Qt::Key_Space));
    model.item(0, 0)->setFlags(Qt::ItemIsEnabled);
    EXPECT_FALSE(send_key(Qt::Key_Space));
    model.setItem(0, 0, new QStandardItem);
    model.item(0, 0)->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    EXPECT_FALSE(send_key(Qt::Key_Space));
    EXPECT_FALSE(model.index(0, 0).data(Qt::CheckStateRole).isValid());
}

TEST_F(Check_cell, a_cell_with_text_behaves_as_in_qt)
{
    model.item(0, 0)->setText("Text");
    EXPECT_FALSE(send_mouse(QEvent::MouseButtonRelease, QPoint(99, 29)));
    EXPECT_EQ(state(), Qt::Unchecked);
}

namespace
{
// A table of three rows (names A, B, C) on white cells, shown through a proxy.
class Highlighted_table : public ::testing::Test
{
protected:
    Highlighted_table() : delegate(nullptr)
    {
        for (const char* name : {"A", "B", "C"})
        {
            auto* item = new QStandardItem(name);
            item->setBackground(Qt::white);
            model.appendRow({item, white_item()});
        }
        proxy.setSourceModel(&model);
        view.setModel(&proxy);
        view.setItemDelegate(&delegate);
        view.setShowGrid(false);
        view.resize(300, 200);
        delegate.highlight_brush = QBrush(QColor(0, 255, 0, 64));
        delegate.selected_highlight_brush = QBrush(QColor(0, 255, 0, 128));
        view.show();
    }

    static QStandardItem* white_item()
    {
        auto* item = new QStandardItem;
        item->setBackground(Qt::white);
        return item;
    }

    // The colour in the middle of the empty second cell of the view's row.
    QColor colour_of_row(int row)
    {
        const QImage image = view.viewport()->grab().toImage();
        return image.pixelColor(view.visualRect(proxy.index(row, 1)).center());
    }

    int proxy_row_of(const QString& name) const
    {
        return proxy.match(proxy.index(0, 0), Qt::DisplayRole, name, 1, Qt::MatchExactly).first().row();
    }

    QStandardItemModel model;
    QSortFilterProxyModel proxy;
    QTableView view;
    ItemDelegate delegate;
};
} // namespace

TEST_F(Highlighted_table, highlighted_rows_get_the_overlay_after_a_re_sort_too)
{
    delegate.highlighted_rows = {1};
    EXPECT_EQ(colour_of_row(proxy_row_of("B")), QColor(191, 255, 191));
    EXPECT_EQ(colour_of_row(proxy_row_of("A")), QColor(Qt::white));
    proxy.sort(0, Qt::DescendingOrder);
    ASSERT_EQ(proxy_row_of("B"), 1);
    ASSERT_EQ(proxy_row_of("A"), 2);
    EXPECT_EQ(colour_of_row(proxy_row_of("B")), QColor(191, 255, 191));
    EXPECT_EQ(colour_of_row(proxy_row_of("A")), QColor(Qt::white));
    EXPECT_EQ(colour_of_row(proxy_row_of("C")), QColor(Qt::white));
}

TEST_F(Highlighted_table, a_selected_highlighted_row_shows_unselected_colours_under_the_stronger_overlay)
{
    view.setSelectionBehavior(QAbstractItemView::SelectRows);
    view.selectRow(proxy_row_of("B"));
    view.selectRow(proxy_row_of("B"));
    delegate.highlighted_rows = {1};
    const QColor colour = colour_of_row(proxy_row_of("B"));
    EXPECT_NEAR(colour.red(), 127, 1);
    EXPECT_EQ(colour.green(), 255);
    EXPECT_NEAR(colour.blue(), 127, 1);
}

TEST_F(Highlighted_table, a_selected_row_keeps_the_active_colour_without_focus)
{
    view.setSelectionBehavior(QAbstractItemView::SelectRows);
    view.selectRow(0);
    view.clearFocus();
    const QImage image = view.viewport()->grab().toImage();
    const QColor active = view.palette().brush(QPalette::Active, QPalette::Highlight).color();
    EXPECT_EQ(image.pixelColor(view.visualRect(proxy.index(0, 0)).topLeft() + QPoint(1, 1)), active);
}

TEST_F(Highlighted_table, focus_frame_only_when_asked_in_the_inverse_highlight_colour)
{
    QPalette palette = view.palette();
    palette.setColor(QPalette::Active, QPalette::Highlight, QColor(10, 20, 30));
    view.setPalette(palette);
    const QPoint corner(50, 50);
    QStyleOptionViewItem option;
    option.rect = QRect(corner, QSize(40, 20));
    option.state = QStyle::State_HasFocus;
    option.palette = palette;
    QImage image(200, 200, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        delegate.paint(&painter, option, proxy.index(2, 0));
    }
    EXPECT_EQ(image.pixelColor(corner), QColor(Qt::white));
    delegate.draw_focus = true;
    {
        QPainter painter(&image);
        delegate.paint(&painter, option, proxy.index(2, 0));
    }
    EXPECT_EQ(image.pixelColor(corner), QColor(245, 235, 225));
    EXPECT_EQ(image.pixelColor(corner + QPoint(39, 19)), QColor(245, 235, 225));
    EXPECT_EQ(image.pixelColor(corner + QPoint(30, 10)), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(corner + QPoint(40, 20)), QColor(Qt::white));
}

TEST(Item_delegate, an_icon_without_text_is_centred)
{
    QStandardItemModel model;
    QPixmap red(16, 16);
    red.fill(Qt::red);
    model.setItem(0, 0, new QStandardItem(QIcon(red), QString()));
    ItemDelegate delegate(nullptr);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 100, 30);
    option.state = QStyle::State_Enabled;
    option.decorationSize = QSize(16, 16);
    QImage image(100, 30, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        delegate.paint(&painter, option, model.index(0, 0));
    }
    EXPECT_EQ(image.pixelColor(49, 14), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(8, 14), QColor(Qt::white));
}

namespace
{
// A column of cells of every kind, each kind twice, so that a remembered hint would be reused.
void fill_size_cells(QStandardItemModel* model)
{
    const auto add = [model](QStandardItem* item)
    {
        model->appendRow(item);
        model->appendRow(item->clone());
    };
    add(new QStandardItem(QStringLiteral("12")));
    add(new QStandardItem(QStringLiteral("A rather longer text")));
    add(new QStandardItem(QString(""))); // empty, not null
    add(new QStandardItem);              // no display text at all
    auto* line_break = new QStandardItem(QStringLiteral("two\nlines"));
    add(line_break);
    auto* with_icon = new QStandardItem(QStringLiteral("12"));
    QImage image(20, 12, QImage::Format_ARGB32);
    image.fill(Qt::red);
    with_icon->setIcon(QIcon(QPixmap::fromImage(image)));
    add(with_icon);
    auto* with_font = new QStandardItem(QStringLiteral("12"));
    QFont large = QApplication::font();
    large.setPointSize(large.pointSize() * 3);
    with_font->setFont(large);
    add(with_font);
    auto* with_check = new QStandardItem(QStringLiteral("12"));
    with_check->setCheckable(true);
    add(with_check);
    auto* with_size = new QStandardItem(QStringLiteral("12"));
    with_size->setSizeHint(QSize(77, 9));
    add(with_size);
    auto* number = new QStandardItem;
    number->setData(1234.5, Qt::DisplayRole);
    add(number);
}
} // namespace

TEST(Size_hint_memory, gives_every_cell_the_hint_qt_gives_it)
{
    QStandardItemModel model;
    fill_size_cells(&model);
    QTableView view;
    view.setModel(&model);
    ItemDelegate delegate(nullptr);
    view.setItemDelegate(&delegate);
    QStyleOptionViewItem option;
    option.initFrom(&view);
    option.font = view.font();
    option.decorationSize = QSize(16, 16);
    std::vector<QSize> expected;
    for (int row = 0; row < model.rowCount(); ++row)
        expected.push_back(delegate.sizeHint(option, model.index(row, 0)));
    {
        const Size_hint_memory memory(&view);
        for (int row = 0; row < model.rowCount(); ++row)
            EXPECT_EQ(delegate.sizeHint(option, model.index(row, 0)), expected[row]) << "row " << row;
    }
    EXPECT_NE(expected[0], expected[2]);  // an empty text is not a missing one
    EXPECT_NE(expected[0], expected[10]); // nor is an icon
    EXPECT_NE(expected[0], expected[12]); // nor a font
}

TEST(Size_hint_memory, forgets_when_it_goes)
{
    QStandardItemModel model;
    model.appendRow(new QStandardItem(QStringLiteral("12")));
    QTableView view;
    view.setModel(&model);
    ItemDelegate delegate(nullptr);
    view.setItemDelegate(&delegate);
    QStyleOptionViewItem option;
    option.initFrom(&view);
    QSize remembered;
    {
        const Size_hint_memory memory(&view);
        remembered = delegate.sizeHint(option, model.index(0, 0));
    }
    option.font.setPointSize(option.font.pointSize() * 3);
    const Size_hint_memory memory(&view);
    EXPECT_GT(delegate.sizeHint(option, model.index(0, 0)).width(), remembered.width());
}

TEST(Size_hint_memory, does_nothing_for_another_delegate)
{
    QStandardItemModel model;
    model.appendRow(new QStandardItem(QStringLiteral("12")));
    QTableView view;
    view.setModel(&model);
    const QAbstractItemView& measured = view; // sizeHintForColumn is public there
    const int before = measured.sizeHintForColumn(0);
    const Size_hint_memory memory(&view);
    EXPECT_EQ(measured.sizeHintForColumn(0), before);
}
