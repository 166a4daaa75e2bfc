#include "View/Cells/Columns.h"

#include "Application/Compiled_images.h"
#include "Cells_context.h"
#include "View/Cells/Cell_builders.h"
#include "View/Tooltips/Race_tooltips.h"

#include <QHeaderView>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QStyle>
#include <QTableView>

#include <gtest/gtest.h>

namespace
{
QStringList header_texts(const QStandardItemModel& model)
{
    QStringList texts;
    for (int column = 0; column < model.columnCount(); ++column)
        texts << model.horizontalHeaderItem(column)->text();
    return texts;
}
} // namespace

TEST(Columns, race_list_header_row)
{
    QStandardItemModel model;
    int column = 0;
    add_date_column(&model, column);
    add_class_column(&model, column);
    add_event_column(&model, column);
    add_place_column(&model, column);
    add_gender_column(&model, column);
    add_distance_column(&model, column);
    add_competition_column(&model, column);
    EXPECT_EQ(column, 7);
    EXPECT_EQ(header_texts(model),
              QStringList({"Date", "Class", "Event", "Place", "Gender", "Distance", "Competition"}));
    const QVariant tooltip = model.horizontalHeaderItem(0)->data(Qt::ToolTipRole);
    EXPECT_TRUE(tooltip.isValid());
    EXPECT_EQ(tooltip.toString(), QString());
}

TEST(Columns, rank_counter_and_shooting_texts)
{
    QStandardItemModel model;
    int column = 0;
    for (int bound : {-1, -2, -5, 0, 1, 10})
        add_rank_counter_column(&model, column, bound);
    for (int position : {1, 2, 3, 4})
        add_shooting_column(&model, column, position);
    for (int position : {1, 2, 3, 4})
        add_shooting_percent_column(&model, column, position);
    add_loop_shooting_column(&model, column, 2, 5);
    EXPECT_EQ(header_texts(model), QStringList({"R", "PA", "PA", "R0", "R1", "R10", "P", "S", "***", "T",
                                                "P, %", "S, %", "***", "T, %", "S"}));
    EXPECT_EQ(model.horizontalHeaderItem(5)->toolTip(), rank_counter_tooltip(10));
    EXPECT_EQ(model.horizontalHeaderItem(13)->toolTip(), shooting_percent_tooltip(4));
    EXPECT_EQ(model.horizontalHeaderItem(14)->toolTip(), shooting_column_tooltip(5));
}

TEST(Columns, loop_time_columns)
{
    QStandardItemModel model;
    int column = 0;
    add_cumulative_time_column(&model, column, 1);
    add_loop_time_column(&model, column, 1);
    add_course_time_column(&model, column, 1);
    add_range_time_column(&model, column, 1);
    add_shooting_time_column(&model, column, 0);
    EXPECT_EQ(header_texts(model), QStringList({"Cm Time", "Lp Time", "Cs Time", "Rg Time", "Sh Time"}));
    EXPECT_EQ(model.horizontalHeaderItem(0)->toolTip(), time_column_tooltip("Cumulative Time", 1));
    EXPECT_EQ(model.horizontalHeaderItem(4)->toolTip(), time_column_tooltip("Shooting Time", 0));
}

TEST(Columns, plain_tooltips_and_columns_without_tooltip)
{
    const Compiled_images images;
    QStandardItemModel model;
    int column = 0;
    add_update_status_column(&model, column);
    add_show_on_chart_column(&model, column);
    add_number_column(&model, column);
    add_record_points_column(&model, column);
    EXPECT_EQ(header_texts(model), QStringList({"St", "On", "", "Points"}));
    EXPECT_EQ(model.horizontalHeaderItem(0)->toolTip(), "Status");
    EXPECT_EQ(model.horizontalHeaderItem(1)->toolTip(), "Show On Chart");
    EXPECT_FALSE(model.horizontalHeaderItem(2)->data(Qt::ToolTipRole).isValid());
    EXPECT_FALSE(model.horizontalHeaderItem(2)->icon().isNull());
    EXPECT_FALSE(model.horizontalHeaderItem(3)->data(Qt::ToolTipRole).isValid());
    EXPECT_TRUE(model.horizontalHeaderItem(3)->icon().isNull());
}

TEST(Columns, score_type_and_race_columns)
{
    Cells_context context;
    Score_type score_type;
    score_type.code = "SP";
    score_type.name = "Sprint Score";
    Race race;
    race.competition.code = "MS";
    race.event.place.nation.code = "GER";
    QStandardItemModel model;
    int column = 0;
    add_score_type_column(&model, column, score_type);
    add_race_column(&model, column, race, context.context());
    EXPECT_EQ(header_texts(model), QStringList({"SP", "MS"}));
    EXPECT_EQ(model.horizontalHeaderItem(0)->toolTip(), score_type_tooltip(score_type));
    EXPECT_EQ(model.horizontalHeaderItem(1)->toolTip(), race_tooltip(race));
    EXPECT_FALSE(model.horizontalHeaderItem(1)->icon().availableSizes().isEmpty());
}

TEST(Columns, resize_widens_to_the_header_but_not_the_sort_column)
{
    QStandardItemModel model;
    int column = 0;
    add_header_item(&model, column, "A rather long header text", boost::none, boost::none);
    add_header_item(&model, column, "Another long header text", boost::none, boost::none);
    for (int row = 0; row < 3; ++row)
    {
        column = 0;
        add_int_cell(&model, row, column, row);
        add_int_cell(&model, row, column, row);
    }
    QTableView view;
    view.setModel(&model);
    view.setSortingEnabled(true);
    view.sortByColumn(1, Qt::AscendingOrder);
    view.horizontalHeader()->resizeSection(0, 5);
    view.horizontalHeader()->resizeSection(1, 5);
    resize_columns_to_contents(&view);
    QHeaderView* header = view.horizontalHeader();
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    EXPECT_GE(header->sectionSize(0), header->sectionSizeHint(0) + margin + 14);
    view.resizeColumnsToContents();
    const int contents_width = header->sectionSize(1);
    view.horizontalHeader()->resizeSection(1, 5);
    resize_columns_to_contents(&view);
    EXPECT_EQ(header->sectionSize(1), contents_width);
}

namespace
{
// A column of short texts with one long text, shown through a proxy that reverses the rows, and
// how many rows the view's own measuring takes.
struct Widest_text_case
{
    const char* name;
    int rows;
    int precision; // of the header's contents measuring; -1 every row, 0 the visible ones
    int long_row;  // in the view
};

class Columns_widest_text : public ::testing::TestWithParam<Widest_text_case>
{
};

TEST_P(Columns_widest_text, resize_fits_the_widest_text_of_every_row)
{
    const Widest_text_case& c = GetParam();
    QStandardItemModel model(c.rows, 2);
    for (int row = 0; row < c.rows; ++row)
    {
        auto* number = new QStandardItem(QString::number(row));
        number->setData(row, Qt::UserRole);
        model.setItem(row, 0, number);
        const bool long_text = c.rows - 1 - row == c.long_row;
        model.setItem(row, 1,
                      new QStandardItem(long_text ? QStringLiteral("World Cup of a Rather Long Name")
                                                  : QStringLiteral("Cup %1").arg(row % 7)));
    }
    QSortFilterProxyModel proxy;
    proxy.setSortRole(Qt::UserRole);
    proxy.setSourceModel(&model);
    QTableView view;
    view.setModel(&proxy);
    view.setSortingEnabled(true);
    view.sortByColumn(0, Qt::DescendingOrder);
    view.horizontalHeader()->setResizeContentsPrecision(c.precision);
    resize_columns_to_contents(&view);
    const QAbstractItemView& item_view = view;
    const QModelIndex long_cell = proxy.index(c.long_row, 1);
    ASSERT_EQ(long_cell.data().toString(), QStringLiteral("World Cup of a Rather Long Name"));
    EXPECT_GE(view.horizontalHeader()->sectionSize(1), item_view.sizeHintForIndex(long_cell).width());
}

const Widest_text_case widest_text_cases[] = {
    {"among_the_measured_rows", 150, 100, 5},
    {"after_the_measured_rows", 150, 100, 140},
    {"with_only_the_visible_rows_measured", 150, 0, 149},
    {"with_every_row_measured", 150, -1, 149},
};
INSTANTIATE_TEST_SUITE_P(Columns, Columns_widest_text, ::testing::ValuesIn(widest_text_cases),
                         [](const ::testing::TestParamInfo<Widest_text_case>& info)
                         { return info.param.name; });
} // namespace
