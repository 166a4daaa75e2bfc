/*
 * Drives the event selection dialog against a fresh database, with today fixed through the
 * function the dialog is given. `add_event` creates an event with one race at ten o'clock on each
 * listed day, counted from today. The tests check which season and event the dialog picks at
 * start, how level and age-class boxes filter the table, how preselecting an event resets the
 * filters, and the `Race_filter` the dialog returns. One test covers `Nearest_event` on its own.
 */
#include "Program_context.h"

#include "View/Form/Form_select_event/Nearest_event.h"
#include "view/form/form_select_event/Form_select_event.h"
#include "view/form/form_widget_race_filter/Form_widget_race_filter.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QTableView>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{

using Ids = std::vector<int>;
namespace gregorian = boost::gregorian;

const gregorian::date today(2014, 1, 15);
// Level ids given to the fixture's events; the filter reports them back in `level_ids`.
constexpr int world_cup = 3;
constexpr int european_cup = 5;

// Events with races of seniors at the fixture's place unless told otherwise; the dialog's today
// is fixed.
class Select_event_test : public ::testing::Test
{
protected:
    // An event of the season with one race on each day, counted from today.
    int add_event(const std::string& name, int season, int level_id, std::initializer_list<int> race_days,
                  int place_id = 0)
    {
        Brenvik::Testing::Event_row row;
        row.name = name;
        row.season = season;
        row.level_id = level_id;
        // The event's date is its first race day, so `race_days` must not be empty.
        row.date = today + gregorian::days(*race_days.begin());
        row.place_id = place_id;
        const int id = environment->database.add_event(row);
        for (const int day : race_days)
        {
            Brenvik::Testing::Race_row race;
            race.event_id = id;
            race.date_time =
                boost::posix_time::ptime(today + gregorian::days(day), boost::posix_time::hours(10));
            environment->database.add_race(race);
        }
        return id;
    }

    // Events of two older seasons, so that the dialog offers three.
    void add_older_seasons()
    {
        // With these two seasons plus 2014, the dialog has three seasons to offer.
        add_event("Older", 2012, world_cup, {-700});
        add_event("Old", 2013, world_cup, {-350});
    }

    void open()
    {
        // The lambda pins the dialog's today, so "nearest" is measured from 2014-01-15.
        dialog = std::make_unique<Form_select_event>(nullptr, nullptr, environment->context(),
                                                     [] { return today; });
    }

    std::string selected_name() const
    {
        const boost::optional<Event> event = dialog->selected_event();
        return event ? event->name : std::string();
    }

    Race_filter accepted_filter() const
    {
        Race_filter filter;
        dialog->get_race_filter(filter);
        return filter;
    }

    std::unique_ptr<Program_context> environment = std::make_unique<Program_context>();
    std::unique_ptr<Form_select_event> dialog; // goes before its context
};

TEST_F(Select_event_test, the_latest_season_selects_the_event_with_the_race_nearest_to_today)
{
    const struct
    {
        int first_level;
        int first_day;
        int second_level;
        int second_day;
        const char* chosen;
    } cases[] = {
        {world_cup, 2, world_cup, -2, "Second"},   {european_cup, 2, european_cup, -2, "First"},
        {world_cup, 2, european_cup, -2, "First"}, {european_cup, 2, world_cup, -2, "Second"},
        {european_cup, 1, world_cup, -2, "First"},
    };
    for (const auto& item : cases)
    {
        const std::string label = std::to_string(item.first_level) + "/" + std::to_string(item.second_level) +
                                  " on days " + std::to_string(item.first_day) + "/" +
                                  std::to_string(item.second_day);
        // The dialog is dropped before the context it uses is replaced.
        dialog.reset();
        environment = std::make_unique<Program_context>();
        add_older_seasons();
        add_event("Far", 2014, world_cup, {-6});
        add_event("First", 2014, item.first_level, {-10, item.first_day});
        add_event("Second", 2014, item.second_level, {item.second_day});
        open();

        EXPECT_EQ(dialog->season_group->checkedId(), 2014) << label;
        // Only the three 2014 events are listed; the older seasons are not in the table.
        EXPECT_EQ(dialog->ui.table_events->model()->rowCount(), 3) << label;
        EXPECT_EQ(selected_name(), item.chosen) << label;
        EXPECT_TRUE(dialog->ui.button_ok->isEnabled()) << label;
        EXPECT_EQ(accepted_filter().seasons, (Ids{2014})) << label;
        // The returned filter holds only the selected event's season and level.
        EXPECT_EQ(accepted_filter().level_ids, (Ids{dialog->selected_event()->level.id})) << label;
    }
}

TEST_F(Select_event_test, an_older_season_selects_the_first_row_by_date)
{
    add_event("Late", 2013, world_cup, {-300});
    add_event("Early", 2013, world_cup, {-340});
    add_event("Latest", 2014, world_cup, {0});
    add_event("Oldest", 2012, world_cup, {-700});
    open();
    EXPECT_EQ(selected_name(), "Latest");

    // Outside the latest season the earliest event wins: "Early" (-340) comes before "Late"
    // (-300).
    dialog->season_group->button(2013)->click();
    EXPECT_EQ(selected_name(), "Early");
    EXPECT_EQ(dialog->ui.table_events->model()->rowCount(), 2);
    EXPECT_TRUE(dialog->ui.button_ok->isEnabled());
    EXPECT_EQ(accepted_filter().seasons, (Ids{2013}));
}

TEST_F(Select_event_test, unchecking_every_level_or_every_class_empties_the_table)
{
    add_older_seasons();
    add_event("Latest", 2014, world_cup, {0});
    for (const char* group : {"level", "age class"})
    {
        // Reopens for each group, so the second round starts with every box checked again.
        open();
        ASSERT_EQ(selected_name(), "Latest") << group;
        QButtonGroup* boxes = std::string(group) == "level" ? dialog->level_group : dialog->age_class_group;
        // Every box starts checked, so one click on each unchecks them all.
        for (QAbstractButton* box : boxes->buttons())
            box->click();

        EXPECT_EQ(dialog->ui.table_events->model()->rowCount(), 0) << group;
        EXPECT_FALSE(dialog->selected_event()) << group;
        EXPECT_FALSE(dialog->ui.button_ok->isEnabled()) << group;
        dialog->show();
        // With nothing selected `accept()` must leave the dialog open.
        dialog->accept();
        EXPECT_TRUE(dialog->isVisible()) << group;
    }
}

TEST_F(Select_event_test, preselecting_an_older_event_checks_its_season_and_yields_its_filter)
{
    const int germany = environment->database.add_nation("GER", "Germany");
    const int ruhpolding = environment->database.add_place("Ruhpolding", germany);
    add_event("Latest", 2014, world_cup, {0});
    add_event("Old", 2013, world_cup, {-340});
    const int cup = add_event("Cup", 2013, european_cup, {-330}, ruhpolding);
    Brenvik::Testing::Event_row empty;
    empty.name = "Without races";
    empty.season = 2013;
    // An event without races: it belongs to 2013 but must not show up as a row.
    environment->database.add_event(empty);
    open();
    // These clicks uncheck filters, both in the dialog and in its race filter widget, so the test
    // can show that preselecting restores them.
    dialog->ui.checkbox_level_european_cup->click();
    dialog->ui.checkbox_age_class_senior->click();
    dialog->race_filter->ui.checkbox_age_class_junior->click();

    Event event;
    event.id = cup;
    dialog->select_event(event);

    EXPECT_EQ(dialog->season_group->checkedId(), 2013);
    for (QButtonGroup* group : {dialog->level_group, dialog->age_class_group})
        for (QAbstractButton* box : group->buttons())
            EXPECT_TRUE(box->isChecked()) << box->text().toStdString();
    // Only "Old" and "Cup" are listed for 2013; the event without races is missing.
    EXPECT_EQ(dialog->ui.table_events->model()->rowCount(), 2);
    EXPECT_EQ(selected_name(), "Cup");

    dialog->show();
    dialog->ui.button_ok->click();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    Event accepted;
    dialog->get_selected_event(accepted);
    EXPECT_EQ(accepted.id, cup);
    const Race_filter filter = accepted_filter();
    EXPECT_EQ(filter.seasons, (Ids{2013}));
    EXPECT_EQ(filter.level_ids, (Ids{european_cup}));
    // The filter takes the place of the accepted event.
    EXPECT_EQ(filter.place_id, ruhpolding);
    EXPECT_EQ(filter.age_class_ids, (Ids{1, 3}));
    EXPECT_EQ(filter.competition_ids, (Ids{1, 2, 3, 4, 5, 6}));
}

TEST_F(Select_event_test, preselecting_an_unknown_event_changes_nothing)
{
    add_older_seasons();
    add_event("Latest", 2014, world_cup, {0});
    open();
    Event unknown;
    unknown.id = 9999;
    // An unknown id keeps the latest season even if the event names another season.
    unknown.season = 2012;
    dialog->select_event(unknown);
    EXPECT_EQ(dialog->season_group->checkedId(), 2014);
    EXPECT_EQ(selected_name(), "Latest");
}

TEST_F(Select_event_test, an_empty_database_lists_nothing_and_cannot_be_accepted)
{
    open();
    // With no events there is no latest season (-1), no season buttons and no presets, and the
    // season group box is disabled.
    EXPECT_EQ(dialog->latest_season, -1);
    EXPECT_TRUE(dialog->season_group->buttons().isEmpty());
    EXPECT_EQ(dialog->ui.table_events->model()->rowCount(), 0);
    EXPECT_FALSE(dialog->ui.button_ok->isEnabled());
    EXPECT_EQ(dialog->race_filter->ui.combobox_presets->count(), 0);
    EXPECT_FALSE(dialog->race_filter->ui.groupbox_season->isEnabled());
}

TEST_F(Select_event_test, the_selected_event_stays_in_view_when_the_dialog_shrinks)
{
    // 81 events every three days from -120 to 120, so day 0 is nearest and lies far down the list.
    for (int day = -120; day <= 120; day += 3)
        add_event("Day " + std::to_string(day), 2014, world_cup, {day});
    open();
    dialog->show();
    QTableView* table = dialog->ui.table_events;
    const QModelIndexList selected = table->selectionModel()->selectedRows();
    ASSERT_EQ(selected.size(), 1);
    ASSERT_EQ(selected_name(), "Day 0");

    // First shrinks to the smallest height and then grows, so the selection must stay visible in
    // both directions.
    for (const int height : {dialog->minimumSizeHint().height(), dialog->height() + 200})
    {
        dialog->resize(dialog->width(), height);
        // Lets the layout and the scrolling settle before the rectangles are compared.
        QApplication::processEvents();
        EXPECT_TRUE(table->viewport()->rect().contains(table->visualRect(selected.front())))
            << "at the height " << dialog->height();
    }
}

TEST(Nearest_event, races_without_a_date_choose_nothing)
{
    Event event;
    event.level.id = world_cup;
    Race undated;
    Nearest_event nearest(today);
    EXPECT_FALSE(nearest.chosen());
    // A race without a date offers nothing to measure, so no event is chosen.
    nearest.offer(0, event, {undated});
    EXPECT_FALSE(nearest.chosen());
}

} // namespace
