/*
 * Builds the season-overview dialog over a program context holding the given seasons. It then
 * checks the filter that get_filter returns, through the dialog's public ui widgets and button
 * groups. The cases cover the default choice, user clicks, the column layout of the season
 * buttons, and a context with no seasons at all.
 */
#include "Button_columns.h"
#include "Program_context.h"

#include "view/form/form_select_overview/Form_select_overview.h"

#include <QButtonGroup>

#include <gtest/gtest.h>

namespace
{

// Returns the filter the dialog currently yields, so each test can compare its fields in one
// expression.
Season_statistics_filter overview_of(const Form_select_overview& dialog)
{
    Season_statistics_filter filter;
    dialog.get_filter(filter);
    return filter;
}

TEST(Form_select_overview, a_fresh_dialog_yields_the_latest_world_cup_of_seniors)
{
    Program_context environment;
    // The seasons are added out of order, yet the default must still be the largest one, 2014.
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
    Program_context environment;
    environment.add_seasons({2012, 2014, 2013});
    Form_select_overview dialog(nullptr, nullptr, environment.context());
    dialog.show();

    dialog.ui.button_level_european_cup->click();
    dialog.ui.button_age_class_youth->click();
    // season_group keys its buttons by season year, so button(2012) is the button of season 2012.
    dialog.season_group->button(2012)->click();
    const Season_statistics_filter filter = overview_of(dialog);
    EXPECT_EQ(filter.season, 2012);
    EXPECT_EQ(filter.level_id, 5);
    EXPECT_EQ(filter.age_class_id, 3);
}

TEST(Form_select_overview, seven_seasons_make_columns_of_six_and_one)
{
    Program_context environment;
    environment.add_seasons({2001, 2002, 2003, 2004, 2005, 2006, 2007});
    Form_select_overview dialog(nullptr, nullptr, environment.context());

    // Season N is labelled "N-1/N", newest first. Six labels fill the first column, and the
    // seventh season starts a second one.
    const std::vector<Button_column> expected = {
        {{"2006/2007", "2005/2006", "2004/2005", "2003/2004", "2002/2003", "2001/2002"}, 0},
        {{"2000/2001"}, 5}};
    EXPECT_EQ(button_columns(dialog.ui.groupbox_season), expected);
    EXPECT_TRUE(dialog.season_group->exclusive());
}

TEST(Form_select_overview, without_seasons_yields_no_season_and_cannot_be_accepted)
{
    Program_context environment;
    Form_select_overview dialog(nullptr, nullptr, environment.context());

    EXPECT_TRUE(dialog.season_group->buttons().isEmpty());
    // With no season to choose, the filter reports season -1 and OK stays disabled, so the dialog
    // cannot be accepted.
    EXPECT_EQ(overview_of(dialog).season, -1);
    EXPECT_FALSE(dialog.ui.button_ok->isEnabled());
}

} // namespace
