/*
 * Checks the Qt hashing helpers against their definitions: a point hashes like boost::hash_combine
 * of x then y from seed zero, and a string hashes like qHash. The stdext names give the same
 * values, and points compare in x-then-y order.
 */
#include <Kovra/Qt/Hash.h>

#include <boost/functional/hash.hpp>

#include <QHash>
#include <QPoint>
#include <QString>

#include <gtest/gtest.h>

namespace
{

TEST(Qt_hash, point_hash_combines_x_then_y_from_seed_zero)
{
    std::size_t seed = 0;
    boost::hash_combine(seed, 0);
    boost::hash_combine(seed, 0);
    EXPECT_EQ(Kovra::Qt::hash_value(QPoint(0, 0)), seed);
    EXPECT_NE(Kovra::Qt::hash_value(QPoint(0, 0)), Kovra::Qt::hash_value(QPoint(1, 0)));
    // Swapped coordinates must give different hashes, so the combination depends on order.
    EXPECT_NE(Kovra::Qt::hash_value(QPoint(1, 2)), Kovra::Qt::hash_value(QPoint(2, 1)));
    EXPECT_EQ(stdext::hash_value(QPoint(3, 4)), Kovra::Qt::hash_value(QPoint(3, 4)));
}

TEST(Qt_hash, string_hash_is_qhash)
{
    const QString text = QStringLiteral("Brenvik");
    EXPECT_EQ(Kovra::Qt::hash_value(text), std::size_t(qHash(text)));
    EXPECT_EQ(stdext::hash_value(text), Kovra::Qt::hash_value(text));
}

TEST(Qt_hash, points_order_by_x_then_y)
{
    // x decides first: 1 < 2, even though 9 > 0.
    EXPECT_TRUE(QPoint(1, 9) < QPoint(2, 0));
    EXPECT_TRUE(QPoint(1, 1) < QPoint(1, 2));
    EXPECT_FALSE(QPoint(1, 2) < QPoint(1, 2));
    EXPECT_FALSE(QPoint(2, 0) < QPoint(1, 9));
}

} // namespace
