/*
 * Checks add_cell_item, the function every cell goes through, together with the item roles and the
 * QVariant types the cells carry. Sort-order tests put one item per row and read the texts back
 * through a proxy sorted ascending on sort_key_role. The order comes only from the keys, so rank
 * codes, negated counts and the missing-value constants must compare as the tests expect. The last
 * tests check that the custom roles are distinct user roles and that record pointers and id
 * vectors round-trip through QVariant.
 */
#include "View/Cells/Cell_items.h"

#include <QSortFilterProxyModel>
#include <QStandardItemModel>

#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <vector>

namespace
{
// Lets the calls pass none for each unused option: icon, alignment, foreground, background and
// tooltip.
const boost::none_t none = boost::none;

// The display texts of column 0 in the proxy's order after an ascending sort by sort key.
QStringList sorted_texts(QStandardItemModel* model)
{
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(model);
    proxy.setSortRole(sort_key_role);
    proxy.sort(0, Qt::AscendingOrder);
    QStringList texts;
    for (int row = 0; row < proxy.rowCount(); ++row)
        texts << proxy.index(row, 0).data().toString();
    return texts;
}
} // namespace

TEST(Add_cell_item, fills_a_row_left_to_right)
{
    QStandardItemModel model;
    int column = 0;
    // Each call fills the column passed in and increments it, so three calls fill columns 0 to 2.
    add_cell_item(&model, 0, column, none, "a", QString("a"), none, none, none, none);
    add_cell_item(&model, 0, column, none, "b", 2, none, none, none, none);
    add_cell_item(&model, 0, column, none, "c", qint64(3), none, none, none, none);
    EXPECT_EQ(column, 3);
    EXPECT_EQ(model.columnCount(), 3);
    EXPECT_EQ(model.item(0, 0)->text(), "a");
    EXPECT_EQ(model.item(0, 2)->text(), "c");
    // The key keeps the C++ type it was passed as: int stays Int and qint64 stays LongLong.
    EXPECT_EQ(model.item(0, 1)->data(sort_key_role).userType(), QMetaType::Int);
    EXPECT_EQ(model.item(0, 2)->data(sort_key_role).userType(), QMetaType::LongLong);
}

TEST(Add_cell_item, plain_cell_has_only_text_key_and_flags)
{
    QStandardItemModel model;
    int column = 0;
    add_cell_item(&model, 0, column, none, "x", 1.5, none, none, none, none);
    const QStandardItem* item = model.item(0, 0);
    EXPECT_EQ(item->data(sort_key_role), QVariant(1.5));
    for (int role : {int(Qt::DecorationRole), int(Qt::TextAlignmentRole), int(Qt::ForegroundRole),
                     int(Qt::BackgroundRole), int(Qt::ToolTipRole)})
        EXPECT_FALSE(item->data(role).isValid()) << role;
    // Cells are selectable but not editable.
    EXPECT_FALSE(item->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(item->flags() & Qt::ItemIsSelectable);
}

TEST(Add_cell_item, sets_the_given_options_and_replaces_an_earlier_item)
{
    QStandardItemModel model;
    int column = 0;
    add_cell_item(&model, 0, column, none, "old", 0, none, none, none, none);
    // Resetting the column makes the second call write to the same place, replacing the first
    // item.
    column = 0;
    add_cell_item(&model, 0, column, QIcon(), "new", 0, right_alignment, QBrush(Qt::red), QBrush(Qt::blue),
                  QString("tip"));
    const QStandardItem* item = model.item(0, 0);
    EXPECT_EQ(item->text(), "new");
    // 130 is right_alignment, Qt::AlignRight | Qt::AlignVCenter; 132 is centre_alignment, which
    // uses Qt::AlignHCenter instead.
    EXPECT_EQ(int(item->textAlignment()), 130);
    EXPECT_EQ(item->foreground().color(), QColor(Qt::red));
    EXPECT_EQ(item->background().color(), QColor(Qt::blue));
    EXPECT_EQ(item->toolTip(), "tip");
    EXPECT_EQ(int(centre_alignment), 132);
}

TEST(Add_cell_item, ranks_then_statuses_then_missing_sort_ascending)
{
    QStandardItemModel model;
    // Status codes such as 1002 and 1005 are larger than any real rank here, so they sort after
    // the ranks, and missing_int_key sorts after them.
    const std::vector<std::pair<int, const char*>> rows = {
        {missing_int_key, "missing"}, {1005, "DNS"}, {2, "2"}, {1002, "DSQ"}, {1, "1"}};
    for (int row = 0; row < int(rows.size()); ++row)
    {
        int column = 0;
        add_cell_item(&model, row, column, none, rows[row].second, rows[row].first, none, none, none, none);
    }
    EXPECT_EQ(sorted_texts(&model), QStringList({"1", "2", "DSQ", "DNS", "missing"}));
}

TEST(Add_cell_item, negated_counts_and_missing_doubles_sort_last)
{
    QStandardItemModel model;
    int column = 0;
    // Counts are stored negated so that an ascending sort lists the larger count first: -5 comes
    // before -3.
    add_cell_item(&model, 0, column, none, "3", -3, none, none, none, none);
    column = 0;
    add_cell_item(&model, 1, column, none, "5", -5, none, none, none, none);
    EXPECT_EQ(sorted_texts(&model), QStringList({"5", "3"}));

    QStandardItemModel percentages;
    const std::vector<std::pair<double, const char*>> rows = {
        {missing_double_key, "none"}, {-80.0, "80"}, {-85.0, "85"}, {-0.0, "0"}};
    for (int row = 0; row < int(rows.size()); ++row)
    {
        column = 0;
        add_cell_item(&percentages, row, column, none, rows[row].second, rows[row].first, none, none, none,
                      none);
    }
    EXPECT_EQ(sorted_texts(&percentages), QStringList({"85", "80", "0", "none"}));
}

// A table reads a role that another table may set on the same kind of item: no two meanings may
// share a number, and none may take a number of Qt's own.
TEST(Item_role, every_role_is_a_user_role_of_its_own)
{
    const int roles[] = {
        sort_key_role,   row_record_role,  row_nation_role, race_column_index_role, column_race_role,
        activation_role, column_kind_role, score_type_role, shooting_position_role, rank_from_role,
        rank_to_role,    nation_code_role, team_index_role, athlete_index_role,     race_nation_code_role,
        time_kind_role,  loop_number_role, stage_kind_role};
    // A set drops duplicates, so equal sizes mean every role number is distinct.
    const std::set<int> distinct(std::begin(roles), std::end(roles));
    EXPECT_EQ(distinct.size(), std::size(roles));
    // The smallest role is above Qt::UserRole, so all the roles are.
    EXPECT_GT(*distinct.begin(), Qt::UserRole);
}

TEST(Variant_types, pointer_types_carry_their_names_and_cast_only_to_themselves)
{
    const Race race;
    const Person person;
    const QVariant race_variant = QVariant::fromValue(&race);
    const QVariant person_variant = QVariant::fromValue(&person);
    // The pointer types are registered under these names, including the const.
    EXPECT_STREQ(QMetaType::typeName(race_variant.userType()), "const Race*");
    EXPECT_STREQ(QMetaType::typeName(person_variant.userType()), "const Person*");
    EXPECT_STREQ(QMetaType::typeName(qMetaTypeId<const Nation*>()), "const Nation*");
    EXPECT_EQ(qvariant_cast<const Race*>(race_variant), &race);
    EXPECT_EQ(qvariant_cast<const Person*>(person_variant), &person);
    // Casting to a different pointer type, or from an int, gives nullptr instead of a
    // reinterpreted pointer.
    EXPECT_EQ(qvariant_cast<const Person*>(race_variant), nullptr);
    EXPECT_EQ(qvariant_cast<const Nation*>(QVariant(5)), nullptr);
    const Race other;
    // Every const Race* shares one type id, whatever object it points at.
    EXPECT_EQ(QVariant::fromValue(&other).userType(), race_variant.userType());
}

TEST(Variant_types, vector_of_ints_is_copied)
{
    std::vector<int> ids = {1, 2, 5};
    // The variant holds its own copy, so the later push_back does not reach it.
    const QVariant variant = QVariant::fromValue(ids);
    ids.push_back(6);
    EXPECT_STREQ(QMetaType::typeName(variant.userType()), "std::vector<int>");
    EXPECT_EQ(variant.value<std::vector<int>>(), std::vector<int>({1, 2, 5}));
    // An empty variant, or one holding another type, yields an empty vector.
    EXPECT_TRUE(QVariant().value<std::vector<int>>().empty());
    EXPECT_TRUE(QVariant(5).value<std::vector<int>>().empty());
}
