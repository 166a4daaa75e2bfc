#include <Brenvik/Testing/Next_modal_dialog.h>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QDialog>
#include <QTest>

namespace
{

using Brenvik::Testing::Next_modal_dialog;

TEST(Next_modal_dialog, acts_on_the_dialog_that_exec_shows)
{
    QDialog dialog;
    QWidget* seen = nullptr;
    Next_modal_dialog escape(
        [&](QWidget* active)
        {
            seen = active;
            QTest::keyClick(active, Qt::Key_Escape);
        });
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_EQ(seen, &dialog);
    EXPECT_TRUE(escape.done());
}

TEST(Next_modal_dialog, answers_a_dialog_opened_by_the_action)
{
    QDialog outer;
    QDialog inner(&outer);
    int inner_result = -1;
    std::unique_ptr<Next_modal_dialog> inner_watcher;
    Next_modal_dialog open_inner(
        [&](QWidget*)
        {
            inner_watcher = std::make_unique<Next_modal_dialog>([](QWidget* active)
                                                                { static_cast<QDialog*>(active)->accept(); });
            inner_result = inner.exec();
            outer.reject();
        });
    outer.exec();
    EXPECT_EQ(inner_result, QDialog::Accepted);
}

TEST(Next_modal_dialog, fails_the_test_when_no_dialog_came)
{
    EXPECT_NONFATAL_FAILURE({ Next_modal_dialog unused([](QWidget*) {}); }, "No modal dialog was shown.");
}

TEST(Next_modal_dialog, may_pass_when_no_dialog_came_and_still_answers_one_that_comes)
{
    {
        Next_modal_dialog none([](QWidget*) {}, Next_modal_dialog::When_none::pass);
        EXPECT_FALSE(none.done());
    }
    QDialog dialog;
    Next_modal_dialog reject([](QWidget* active) { static_cast<QDialog*>(active)->reject(); },
                             Next_modal_dialog::When_none::pass);
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_TRUE(reject.done());
}

} // namespace
