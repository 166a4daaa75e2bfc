#include "Main_window_fixture.h"

#include "view/form/form_overview/Form_overview.h"
#include "view/form/form_select_overview/Form_select_overview.h"

#include <QTest>

namespace
{

class Overview_command : public Main_window_fixture
{
protected:
    static std::unique_ptr<Brenvik::Testing::Next_modal_dialog> answer(bool accept)
    {
        return std::make_unique<Brenvik::Testing::Next_modal_dialog>(
            [accept](QWidget* dialog)
            {
                if (accept)
                    dialog->findChild<QPushButton*>("button_ok")->click();
                else
                    QTest::keyClick(dialog, Qt::Key_Escape);
            });
    }
};

TEST_F(Overview_command, opens_the_chosen_season_and_keeps_the_dialog)
{
    program.database.add_event(); // season 2014
    make_window();
    {
        const auto cancel = answer(false);
        action("action_overview")->trigger();
    }
    EXPECT_EQ(window->page_count(), 0);
    QDialog* dialog = window->findChild<Form_select_overview*>();
    ASSERT_NE(dialog, nullptr);

    {
        const auto ok = answer(true);
        action("action_overview")->trigger();
    }
    EXPECT_EQ(window->findChild<Form_select_overview*>(), dialog);
    ASSERT_EQ(window->page_count(), 1);
    auto* page = qobject_cast<Form_overview*>(shown_page());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->filter.season, 2014);
    EXPECT_EQ(page->filter.level_id, 3);
    EXPECT_EQ(page->filter.age_class_id, 1);
    EXPECT_TRUE(errors.empty());
}

} // namespace
