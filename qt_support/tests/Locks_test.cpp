/*
 * Checks two scope guards: Update_lock turns a widget's updates off while it lives, and
 * Signals_lock blocks an object's signals. Neither restores the earlier state; each turns the flag
 * back on when it ends, so an inner lock ends the effect for an outer one that is still alive.
 */
#include <Kovra/Qt/Locks.h>

#include <QObject>
#include <QWidget>

#include <gtest/gtest.h>

#include <optional>

using Kovra::Qt::Signals_lock;
using Kovra::Qt::Update_lock;

namespace
{

TEST(Update_lock, suspends_updates_for_its_lifetime)
{
    QWidget widget;
    {
        Update_lock lock(widget);
        EXPECT_FALSE(widget.updatesEnabled());
    }
    EXPECT_TRUE(widget.updatesEnabled());
}

TEST(Update_lock, the_inner_of_two_nested_locks_re_enables_updates)
{
    QWidget widget;
    Update_lock outer(widget);
    {
        Update_lock inner(widget);
    }
    EXPECT_TRUE(widget.updatesEnabled());
}

TEST(Update_lock, enables_updates_at_the_end_even_when_they_were_disabled_before)
{
    QWidget widget;
    // Updates are already off before the lock, yet must be on after it.
    widget.setUpdatesEnabled(false);
    // std::optional lets reset end the lock at a chosen point without an extra scope.
    std::optional<Update_lock> lock(std::in_place, widget);
    lock.reset();
    EXPECT_TRUE(widget.updatesEnabled());
}

TEST(Signals_lock, blocks_signals_for_its_lifetime)
{
    QObject object;
    int received = 0;
    QObject::connect(&object, &QObject::objectNameChanged, [&received] { ++received; });
    {
        Signals_lock lock(object);
        EXPECT_TRUE(object.signalsBlocked());
        // Changing the name emits objectNameChanged, which the block must swallow.
        object.setObjectName(QStringLiteral("a"));
    }
    EXPECT_EQ(received, 0);
    EXPECT_FALSE(object.signalsBlocked());
    // Once the lock has ended, the same signal reaches the lambda again.
    object.setObjectName(QStringLiteral("b"));
    EXPECT_EQ(received, 1);
}

TEST(Signals_lock, the_inner_of_two_nested_locks_unblocks_signals)
{
    QObject object;
    Signals_lock outer(object);
    {
        Signals_lock inner(object);
    }
    EXPECT_FALSE(object.signalsBlocked());
}

} // namespace
