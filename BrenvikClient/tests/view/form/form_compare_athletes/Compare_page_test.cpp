#include "Compare_page_fixture.h"
#include "Locked_columns.h"

#include "View/Cells/Cell_items.h"
#include "View/Form/Form_compare_athletes/Compare_delegate.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QItemSelectionModel>
#include <QLCDNumber>
#include <QPalette>
#include <QProxyStyle>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTest>

#include <Brenvik/Testing/Message_capture.h>

#include <gtest/gtest.h>

namespace
{

class Compare_page_test : public ::testing::Test, public Compare_page_fixture
{
protected:
    void SetUp() override { page = make_page(athletes); }

    QStringList family_names() const
    {
        QStringList names;
        for (int row = 0; row < page->proxy->rowCount(); ++row)
            names << page->proxy->index(row, 1).data().toString();
        return names;
    }

    QStringList selected_names() const
    {
        QStringList names;
        for (const QModelIndex& index : page->ui.table_compare->selectionModel()->selectedRows(1))
            names << index.data().toString();
        names.sort();
        return names;
    }

    void select_row(int row)
    {
        page->ui.table_compare->selectionModel()->select(
            page->proxy->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    std::unique_ptr<Form_compare_athletes> page;
};

// Every slot that the layout wires by name finds its object and signal; the others are plain members.
TEST_F(Compare_page_test, the_layout_wiring_logs_no_warning)
{
    Brenvik::Testing::Message_capture messages;
    make_page(athletes);
}

TEST_F(Compare_page_test, lists_athletes_by_family_name_and_races_oldest_first)
{
    EXPECT_EQ(family_names(), (QStringList{"Alpha", "Beta", "Gamma"}));
    ASSERT_EQ(page->model->columnCount(), 6);
    EXPECT_EQ(page->model->horizontalHeaderItem(4)->data(race_column_index_role).toInt(), 0);
    // Board: Alpha against Beta from the start; Beta's DNS race counts for nobody.
    EXPECT_EQ(page->first_row, 1);
    EXPECT_EQ(page->second_row, 2);
    EXPECT_EQ(page->ui.label_by_rank_1->intValue(), 0);
    EXPECT_EQ(page->ui.label_by_rank_2->intValue(), 0);
    EXPECT_TRUE(page->ui.table_compare->selectionModel()->selectedRows().isEmpty());
}

TEST_F(Compare_page_test, a_third_row_is_deselected_at_once)
{
    select_row(1); // Beta
    select_row(2); // Gamma
    // Beta stays on the second line; Gamma's DNF loses to Beta's 2nd place.
    EXPECT_EQ(page->first_row, 0);
    EXPECT_EQ(page->second_row, 2);
    EXPECT_EQ(page->ui.label_by_rank_1->intValue(), 0);
    EXPECT_EQ(page->ui.label_by_rank_2->intValue(), 1);
    select_row(0); // Alpha, with Ctrl
    EXPECT_EQ(selected_names(), (QStringList{"Beta", "Gamma"}));
    EXPECT_EQ(page->first_row, 0);
    EXPECT_EQ(page->second_row, 2);
}

TEST_F(Compare_page_test, a_range_over_three_rows_keeps_the_first_two)
{
    page->ui.table_compare->selectionModel()->select(
        QItemSelection(page->proxy->index(0, 0), page->proxy->index(2, page->proxy->columnCount() - 1)),
        QItemSelectionModel::Select | QItemSelectionModel::Rows);
    EXPECT_EQ(selected_names(), (QStringList{"Alpha", "Beta"}));
}

TEST_F(Compare_page_test, show_modes_change_widths_and_header_flags)
{
    QTableView* view = page->ui.table_compare;
    const int height = view->rowHeight(0);
    const auto cell_width = [&]
    { return page->delegate->sizeHint(QStyleOptionViewItem(), page->proxy->index(0, 4)).width(); };
    EXPECT_EQ(cell_width(), 3 * height);
    const int all_width = view->columnWidth(4);
    EXPECT_FALSE(page->model->horizontalHeaderItem(4)->icon().isNull());

    page->ui.action_show_speed_rank->trigger();
    EXPECT_EQ(page->show_mode, 3);
    EXPECT_EQ(cell_width(), height);
    EXPECT_LT(view->columnWidth(4), all_width);
    EXPECT_TRUE(page->model->horizontalHeaderItem(4)->icon().isNull());
    EXPECT_EQ(page->model->horizontalHeaderItem(4)->data(race_column_index_role).toInt(), 0);

    page->ui.action_show_all->trigger();
    EXPECT_EQ(cell_width(), 3 * height);
    EXPECT_EQ(view->columnWidth(4), all_width);
    EXPECT_FALSE(page->model->horizontalHeaderItem(4)->icon().isNull());
}

TEST_F(Compare_page_test, activation_opens_by_the_cell)
{
    page->show();
    const struct
    {
        int column;
        std::vector<std::string> calls;
        bool race_actions;
    } cases[] = {
        {0, {}, false},
        {1, {"show_athlete_details"}, false},
        {2, {"show_athlete_details"}, false},
        {3, {}, false},
        {4, {"open_race_details"}, true}, // Alpha has no result in the first race
        {5, {"open_race_details"}, true},
    };
    for (const auto& c : cases)
    {
        host.calls.clear();
        page->ui.table_compare->setCurrentIndex(page->proxy->index(0, c.column));
        page->on_table_compare_activated();
        EXPECT_EQ(host.calls, c.calls) << "column " << c.column;
        if (c.column == 0)
            continue; // the number cells cannot become current
        EXPECT_TRUE(page->action_select_athlete->isEnabled());
        EXPECT_TRUE(page->action_select_nation->isEnabled());
        EXPECT_EQ(page->action_select_event->isEnabled(), c.race_actions) << "column " << c.column;
        EXPECT_EQ(page->action_race_details->isEnabled(), c.race_actions) << "column " << c.column;
    }
}

TEST_F(Compare_page_test, sorting_by_a_race_puts_ranks_then_statuses_then_missing)
{
    page->ui.table_compare->sortByColumn(4, Qt::AscendingOrder);
    EXPECT_EQ(family_names(), (QStringList{"Beta", "Gamma", "Alpha"}));
    page->ui.table_compare->sortByColumn(5, Qt::AscendingOrder);
    EXPECT_EQ(family_names(), (QStringList{"Alpha", "Gamma", "Beta"}));
}

TEST_F(Compare_page_test, race_cells_give_texts_and_other_columns_none)
{
    Compare_cell_texts texts;
    texts.race_rank = "kept";
    EXPECT_FALSE(page->get_cell_texts(page->proxy->index(0, 3), texts));
    EXPECT_EQ(texts.race_rank, "kept");
    ASSERT_TRUE(page->get_cell_texts(page->proxy->index(2, 4), texts)); // Gamma in the first race
    EXPECT_EQ(texts.race_rank, "DNF");
    ASSERT_TRUE(page->get_cell_texts(page->proxy->index(0, 4), texts)); // Alpha did not run
    EXPECT_TRUE(texts.race_rank.isEmpty());
}

// A style that shows the decoration of selected items selected, and so fills a selected row with
// its opaque highlight before the delegate paints the cells.
class Decoration_selected_style : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override
    {
        if (hint == SH_ItemView_ShowDecorationSelected)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

// Every cell of a selected row shows its own colour under the translucent highlight: the number
// cell its brush, the name and nation cells the view's background, the race cells their kinds'
// colours; none shows the style's opaque selection.
TEST_F(Compare_page_test, a_selected_row_keeps_its_colours_under_a_translucent_highlight)
{
    QTableView* view = page->ui.table_compare;
    auto* style = new Decoration_selected_style;
    style->setParent(page.get()); // goes after the view
    view->setStyle(style);
    QPalette palette = view->palette();
    const QColor highlight(0, 0, 160);
    palette.setColor(QPalette::Highlight, highlight);
    view->setPalette(palette);
    page->resize(900, 400);
    page->show();
    // A pixel in the corner of each cell of the top row, where no text or icon reaches.
    const auto corners = [&]
    {
        const QImage image = view->viewport()->grab().toImage();
        std::vector<QColor> colours;
        for (int column = 0; column < page->proxy->columnCount(); ++column)
            colours.push_back(
                image.pixelColor(view->visualRect(page->proxy->index(0, column)).topLeft() + QPoint(1, 1)));
        return colours;
    };
    const std::vector<QColor> unselected = corners();

    select_row(0);
    const std::vector<QColor> selected = corners();

    ASSERT_EQ(selected.size(), 6u);
    const auto blend = [&](int own, int overlay) { return (own * (255 - 64) + overlay * 64) / 255; };
    for (std::size_t column = 0; column < selected.size(); ++column)
    {
        const QColor own = unselected[column];
        EXPECT_NEAR(selected[column].red(), blend(own.red(), highlight.red()), 2) << "column " << column;
        EXPECT_NEAR(selected[column].green(), blend(own.green(), highlight.green()), 2)
            << "column " << column;
        EXPECT_NEAR(selected[column].blue(), blend(own.blue(), highlight.blue()), 2) << "column " << column;
    }
}

// Forty races more than fit beside the number, names and nation, scrolled to their end by the End
// key and by the scroll bar: those four columns stay at the left edge, the last race beside them.
TEST(Compare_page_scrolling, the_locked_columns_stay_at_the_left_edge_at_the_end)
{
    Compare_page_fixture fixture;
    fixture.add_sprints(40);
    const auto page = fixture.make_page(fixture.athletes);
    page->resize(1366, 700);
    page->show();
    QApplication::setActiveWindow(page.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(page.get()));
    QTableView& view = *page->ui.table_compare;
    ASSERT_EQ(view.model()->columnCount(), 4 + 42);
    QScrollBar& bar = *view.horizontalScrollBar();
    ASSERT_GT(bar.maximum(), 0);

    view.setFocus();
    view.setCurrentIndex(view.model()->index(0, 1));
    QTest::keyClick(&view, Qt::Key_End);
    EXPECT_EQ(view.currentIndex().column(), last_column(view));
    EXPECT_EQ(bar.value(), bar.maximum());
    EXPECT_TRUE(locked_columns_at_left_edge(view, 4));
    EXPECT_TRUE(whole_in_view(view, last_column(view)));

    bar.triggerAction(QAbstractSlider::SliderToMinimum);
    EXPECT_TRUE(locked_columns_at_left_edge(view, 4));
    bar.triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_TRUE(locked_columns_at_left_edge(view, 4));
    EXPECT_TRUE(whole_in_view(view, last_column(view)));
}

TEST(Compare_page_edges, one_athlete_keeps_the_placeholders_and_no_race_gives_four_columns)
{
    Compare_page_fixture fixture;
    const auto alone = fixture.make_page({fixture.athletes[1]});
    EXPECT_EQ(alone->first_row, -1);
    EXPECT_TRUE(alone->ui.label_athlete_family_name_1->text().contains("1st SELECTED"));

    Person unknown;
    unknown.id = 9999;
    const auto empty = fixture.make_page({unknown, unknown});
    EXPECT_EQ(empty->model->columnCount(), 4);
    EXPECT_EQ(empty->ui.label_by_rank_1->intValue(), 0);
    EXPECT_EQ(empty->ui.label_by_speed_2->intValue(), 0);
}

} // namespace
