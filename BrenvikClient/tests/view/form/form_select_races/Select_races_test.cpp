/*
 * Checks the race-selection dialog through its embedded race filter widget. A fresh dialog must
 * start on the World Cup preset of the latest season. Edits must survive a rejected run and still
 * be in place when the dialog is later accepted.
 */
#include "Program_context.h"

#include "view/form/form_select_races/Form_select_races.h"
#include "view/form/form_widget_race_filter/Form_widget_race_filter.h"

#include <QTest>

#include <gtest/gtest.h>

namespace
{

using Ids = std::vector<int>;

// Reads the dialog's current filter through its race_filter widget.
Race_filter filter_of(const Form_select_races& dialog)
{
    Race_filter filter;
    dialog.race_filter->get_filter(filter);
    return filter;
}

TEST(Form_select_races, starts_on_the_world_cup_of_the_latest_season)
{
    Program_context environment;
    // 2014 is the latest season, so the World Cup preset selects only that season.
    environment.add_seasons({2013, 2014});
    Form_select_races dialog(nullptr, nullptr, environment.context());

    const Race_filter filter = filter_of(dialog);
    EXPECT_EQ(filter.seasons, (Ids{2014}));
    EXPECT_EQ(filter.level_ids, (Ids{1, 2, 3}));
    EXPECT_EQ(filter.age_class_ids, (Ids{1}));
    EXPECT_EQ(filter.competition_ids, (Ids{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(filter.gender_ids, (Ids{1, 2, 3}));
    EXPECT_EQ(filter.place_id, -1);
    EXPECT_EQ(dialog.race_filter->ui.combobox_presets->currentText(), "World Cup");
}

TEST(Form_select_races, a_cancelled_run_keeps_the_user_edits)
{
    Program_context environment;
    environment.add_seasons({2013, 2014});
    Form_select_races dialog(nullptr, nullptr, environment.context());

    dialog.show();
    // Checking juniors extends the age classes from {1} to {1, 2}.
    dialog.race_filter->ui.checkbox_age_class_junior->click();
    // Escape rejects the dialog; the edit made before it must still be there when the dialog is
    // shown again.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);

    dialog.show();
    EXPECT_EQ(filter_of(dialog).age_class_ids, (Ids{1, 2}));
    dialog.ui.button_ok->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(filter_of(dialog).age_class_ids, (Ids{1, 2}));
}

} // namespace
