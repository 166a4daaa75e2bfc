/*
 * Tests guard_slot with five kinds of body: one that returns normally, an SQLite error, an SQLite
 * time-limit error, a standard exception and a thrown int. For each case, a recording presenter is
 * installed with set_slot_error_presenter, the body is run through guard_slot, and the previous
 * presenter is put back. The test then compares guard_slot's result, the texts shown and the
 * parent widget that the presenter received.
 */
#include "View/Form/Slot_guard.h"

#include <Kovra/SQLite/Error.h>

#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <stdexcept>

namespace
{

struct Guard_case
{
    const char* name;
    std::function<void()> body;
    bool ran_through;
    QStringList shown;
};

TEST(Slot_guard, shows_what_the_body_throws_and_lets_nothing_pass)
{
    const Guard_case cases[] = {
        {"nothing thrown", [] {}, true, {}},
        {"database error",
         [] { throw Kovra::SQLite::Error(19, "UNIQUE constraint failed: Nation.code"); },
         false,
         {"Database error 19: UNIQUE constraint failed: Nation.code"}},
        {"read past the time limit",
         [] { throw Kovra::SQLite::Time_limit_error(std::chrono::seconds(25)); },
         false,
         {"Reading the results database took too long and was stopped after 25 seconds."}},
        {"standard exception",
         [] { throw std::runtime_error("The file cannot be written."); },
         false,
         {"The file cannot be written."}},
        {"anything else", [] { throw 42; }, false, {"An unknown error occurred."}},
    };
    for (const Guard_case& c : cases)
    {
        QStringList shown;
        QWidget* parent_seen = nullptr;
        QWidget parent;
        const Slot_error_presenter previous = set_slot_error_presenter(
            [&](QWidget* over, const QString& text)
            {
                parent_seen = over;
                shown.push_back(text);
            });
        EXPECT_EQ(guard_slot(&parent, c.body), c.ran_through) << c.name;
        // Restored straight after the call, so the recorder, which captures this iteration's
        // locals by reference, is not left installed once they are gone.
        set_slot_error_presenter(previous);
        EXPECT_EQ(shown, c.shown) << c.name;
        // The parent is checked only when a text was shown; otherwise the presenter was never
        // called and parent_seen stays null.
        EXPECT_EQ(parent_seen, c.shown.isEmpty() ? nullptr : &parent) << c.name;
    }
}

} // namespace
