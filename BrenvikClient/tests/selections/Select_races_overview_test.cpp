/*
 * Tests the race-selection and season-overview dialogs against a selections context prepared with
 * a chosen list of seasons. Each case builds the dialog with two null arguments and the context.
 * Small helpers read the filter the dialog yields by filling a default-constructed filter. Cases
 * check the defaults drawn from the latest season, that an escaped run keeps the user's edits,
 * that clicks change the yielded filter, how the season buttons are laid out in columns, and that
 * a dialog without seasons cannot be accepted.
 */
#include "Button_columns.h"
#include "Selections_context.h"

#include "view/form/form_select_overview/Form_select_overview.h"
#include "view/form/form_select_races/Form_select_races.h"
#include "view/form/form_widget_race_filter/Form_widget_race_filter.h"

#include <QButtonGroup>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

using Ids = std::vector<int>;

Race_filter filter_of(const Form_select_races& dialog)
{
    Race_filter filter;
    dialog.race_filter->get_filter(filter);
    return filter;
}

TEST(Form_select_races, starts_on_the_world_cup_of_the_latest_season)
{
    Selections_context environment;
    environment.add_seasons({2013, 2014});
    Form_select_races dialog(nullptr, nullptr, environment.context());

    const Race_filter filter = filter_of(dialog);
    // Only the latest of the two seasons is preselected.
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
    Selections_context environment;
    environment.add_seasons({2013, 2014});
    Form_select_races dialog(nullptr, nullptr, environment.context());

    dialog.show();
    dialog.race_filter->ui.checkbox_age_class_junior->click();
    // Escape hides the dialog and rejects it, but the checkbox state stays for the next run.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);

    dialog.show();
    // The click on the junior checkbox added age class 2 to the default 1, and that edit survives
    // the cancel.
    EXPECT_EQ(filter_of(dialog).age_class_ids, (Ids{1, 2}));
    dialog.ui.button_ok->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(filter_of(dialog).age_class_ids, (Ids{1, 2}));
}

Season_statistics_filter overview_of(const Form_select_overview& dialog)
{
    Season_statistics_filter filter;
    dialog.get_filter(filter);
    return filter;
}

TEST(Form_select_overview, a_fresh_dialog_yields_the_latest_world_cup_of_seniors)
{
    Selections_context environment;
    // The seasons are given out of order, and the latest one, 2014, is still chosen.
    environment.add_seasons({2012, 2014, 2013});
    Form_select_overview dialog(nullptr, nullptr, environment.context());

    const Season_statistics_filter filter = overview_of(dialog);
    EXPECT_EQ(filter.season, 2014);
    EXPECT_EQ(filter.level_id, 3);
    EXPECT_EQ(filter.age_class_id, 1);
    EXPECT_TRUE(dialog.ui.button_ok->isEnabled());
    EXPECT_EQ(dialog.level_group->buttons().size(), 2);
}

TEST(Form_select_overview, yields_the_user_choices)
{
    Selections_context environment;
    environment.add_seasons({2012, 2014, 2013});
    Form_select_overview dialog(nullptr, nullptr, environment.context());
    dialog.show();

    // These clicks yield level 5 and age class 3; the season buttons are keyed by season number.
    dialog.ui.button_level_european_cup->click();
    dialog.ui.button_age_class_youth->click();
    dialog.season_group->button(2012)->click();
    const Season_statistics_filter filter = overview_of(dialog);
    EXPECT_EQ(filter.season, 2012);
    EXPECT_EQ(filter.level_id, 5);
    EXPECT_EQ(filter.age_class_id, 3);
}

TEST(Form_select_overview, seven_seasons_make_columns_of_six_and_one)
{
    Selections_context environment;
    environment.add_seasons({2001, 2002, 2003, 2004, 2005, 2006, 2007});
    Form_select_overview dialog(nullptr, nullptr, environment.context());

    // Season 2007 is labelled "2006/2007"; the buttons run newest first, with six in the first
    // column and the seventh in the next.
    const std::vector<Button_column> expected = {
        {{"2006/2007", "2005/2006", "2004/2005", "2003/2004", "2002/2003", "2001/2002"}, 0},
        {{"2000/2001"}, 5}};
    EXPECT_EQ(button_columns(dialog.ui.groupbox_season), expected);
    EXPECT_TRUE(dialog.season_group->exclusive());
}

TEST(Form_select_overview, without_seasons_yields_no_season_and_cannot_be_accepted)
{
    Selections_context environment;
    Form_select_overview dialog(nullptr, nullptr, environment.context());

    EXPECT_TRUE(dialog.season_group->buttons().isEmpty());
    // With no season buttons, the yielded season is -1 and OK stays disabled.
    EXPECT_EQ(overview_of(dialog).season, -1);
    EXPECT_FALSE(dialog.ui.button_ok->isEnabled());
}

} // namespace
