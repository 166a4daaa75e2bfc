/*
 * Widget tests of Form_widget_race_filter over a Program_context database. The fixture adds eight
 * seasons and three places, creates the filter on a shown host widget and spies on its changed
 * signal. Tests drive the preset and place combo boxes and the checkboxes as a user would, then
 * read the state back with get_filter and count the notifications. User actions emit changed;
 * set_filter does not. Other tests cover a database without seasons and how wide the filter grows
 * with many seasons.
 */
#include "Button_columns.h"
#include "Program_context.h"

#include "Application/Translations.h"
#include "view/form/form_widget_race_filter/Form_widget_race_filter.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace
{

using Ids = std::vector<int>;

// A filter on a host widget over a database of eight seasons and three places.
class Race_filter_test : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Seasons are added out of order to show that the widget sorts them.
        environment.add_seasons({2010, 2014, 2008, 2012, 2015, 2011, 2009, 2013});
        const int sweden = environment.database.add_nation("SWE", "Sweden");
        oestersund = environment.database.add_place("Oestersund", sweden);
        antholz = environment.database.add_place("Antholz", environment.database.add_nation("ITA", "Italy"));
        // The database's default place is the third place.
        holmenkollen = environment.database.default_place_id();
        environment.translations.texts["Place_name"]["Oestersund"] = "Estersund";
        // Created after the database and translations are filled, since the widget reads them when
        // it is built.
        filter = std::make_unique<Form_widget_race_filter>(nullptr, &host, environment.context());
        host.show();
        // The spy is attached after construction, so set-up does not count as a change.
        changes = std::make_unique<QSignalSpy>(filter.get(), &Form_widget_race_filter::changed);
    }

    Race_filter current() const
    {
        Race_filter result;
        // get_filter fills an out parameter; this wraps it into a return value.
        filter->get_filter(result);
        return result;
    }

    void choose_preset(int index)
    {
        filter->ui.combobox_presets->setCurrentIndex(index);
        // setCurrentIndex does not emit activated, which Qt sends only for user choices, so it is
        // emitted here to stand for one.
        emit filter->ui.combobox_presets->activated(index);
    }

    Program_context environment;
    QWidget host;
    std::unique_ptr<Form_widget_race_filter> filter;
    std::unique_ptr<QSignalSpy> changes;
    int oestersund = 0;
    int antholz = 0;
    int holmenkollen = 0;
};

const Ids all_seasons = {2015, 2014, 2013, 2012, 2011, 2010, 2009, 2008};

void expect_filter(const Race_filter& filter, const Ids& seasons, const Ids& levels, const Ids& age_classes,
                   const Ids& competitions, const Ids& genders, int place_id)
{
    EXPECT_EQ(filter.seasons, seasons);
    EXPECT_EQ(filter.level_ids, levels);
    EXPECT_EQ(filter.age_class_ids, age_classes);
    EXPECT_EQ(filter.competition_ids, competitions);
    EXPECT_EQ(filter.gender_ids, genders);
    EXPECT_EQ(filter.place_id, place_id);
}

TEST_F(Race_filter_test, a_fresh_filter_admits_everything_at_any_place)
{
    // A fresh filter checks everything. Place -1 means any place, shown as the empty item at index
    // 0.
    expect_filter(current(), all_seasons, {1, 2, 3, 4, 5}, {1, 2, 3}, {1, 2, 3, 4, 5, 6}, {1, 2, 3}, -1);
    EXPECT_EQ(filter->ui.combobox_presets->currentText(), "All");
    EXPECT_EQ(filter->ui.combobox_places->currentIndex(), 0);
}

TEST_F(Race_filter_test, seasons_fill_columns_of_six_latest_on_top)
{
    // Eight seasons fill one column of six, 2015 down to 2010, and a second column with 2009 and
    // 2008.
    const std::vector<Button_column> expected = {
        {{"2014/2015", "2013/2014", "2012/2013", "2011/2012", "2010/2011", "2009/2010"}, 0},
        {{"2008/2009", "2007/2008"}, 4}};
    EXPECT_EQ(button_columns(filter->ui.groupbox_season), expected);
}

TEST_F(Race_filter_test, places_follow_the_empty_item_sorted_by_translated_name)
{
    QComboBox* places = filter->ui.combobox_places;
    ASSERT_EQ(places->count(), 4);
    // The empty item carries -1. Then come the places sorted by shown name, so Oestersund shows
    // and sorts as Estersund.
    const QStringList expected = {"", "Antholz", "Estersund", "Holmenkollen"};
    const Ids ids = {-1, antholz, oestersund, holmenkollen};
    for (int i = 0; i < places->count(); ++i)
    {
        EXPECT_EQ(places->itemText(i), expected[i]);
        EXPECT_EQ(places->itemData(i).toInt(), ids[i]);
    }
}

TEST_F(Race_filter_test, cup_presets_give_their_lists_once_notified)
{
    struct
    {
        int index;
        Ids levels;
    } cases[] = {{1, {1, 2, 3}}, {2, {4, 5}}};
    for (const auto& item : cases)
    {
        changes->clear();
        choose_preset(item.index);
        expect_filter(current(), {2015}, item.levels, {1}, {1, 2, 3, 4, 5, 6}, {1, 2, 3}, -1);
        // Exactly one notification per choice.
        EXPECT_EQ(changes->count(), 1);
    }
}

TEST_F(Race_filter_test, choosing_a_preset_again_discards_the_user_edits)
{
    choose_preset(1);
    filter->ui.checkbox_level_world_cup->click();
    filter->ui.checkbox_competition_relay->click();
    filter->ui.combobox_places->setCurrentIndex(2);
    emit filter->ui.combobox_places->activated(2);
    // Four changes: the preset, two clicks and the place. Afterwards the levels lose 3, the
    // competitions lose 5, and index 2 is Estersund.
    EXPECT_EQ(changes->count(), 4);
    expect_filter(current(), {2015}, {1, 2}, {1}, {1, 2, 3, 4, 6}, {1, 2, 3}, oestersund);

    choose_preset(1);
    // Choosing again restores the preset's lists and any place, with one more notification.
    expect_filter(current(), {2015}, {1, 2, 3}, {1}, {1, 2, 3, 4, 5, 6}, {1, 2, 3}, -1);
    EXPECT_EQ(changes->count(), 5);
}

TEST_F(Race_filter_test, a_group_unchecked_by_the_user_gives_an_empty_list)
{
    // Each of the three gender buttons is checked at first, so each click unchecks it and
    // notifies.
    for (QAbstractButton* button : filter->genders->buttons())
        button->click();
    EXPECT_EQ(changes->count(), 3);
    // An unchecked group reads as empty, not as everything. The other groups are left as they
    // were.
    EXPECT_TRUE(current().gender_ids.empty());
    EXPECT_EQ(current().level_ids, (Ids{1, 2, 3, 4, 5}));
}

TEST_F(Race_filter_test, set_filter_shows_a_filter_without_notifying)
{
    Race_filter shown;
    shown.seasons = {2008, 2013};
    shown.level_ids = {5};
    shown.gender_ids = {2};
    shown.place_id = antholz;
    filter->set_filter(shown);
    // Seasons come back latest first whatever the input order. Lists left empty in the input, here
    // age classes and competitions, stay empty.
    expect_filter(current(), {2013, 2008}, {5}, {}, {}, {2}, antholz);
    EXPECT_EQ(changes->count(), 0);
}

TEST_F(Race_filter_test, a_place_id_without_item_reads_as_any_place)
{
    Race_filter shown;
    shown.place_id = 9999;
    filter->set_filter(shown);
    // A place id not in the combo box selects no item, which get_filter reads as any place (-1).
    EXPECT_EQ(filter->ui.combobox_places->currentIndex(), -1);
    EXPECT_EQ(current().place_id, -1);
}

TEST(Race_filter_without_seasons, has_no_season_box_and_cup_presets_without_season)
{
    Program_context environment;
    QWidget host;
    Form_widget_race_filter filter(nullptr, &host, environment.context());
    EXPECT_TRUE(filter.seasons->buttons().isEmpty());
    filter.ui.combobox_presets->setCurrentIndex(1);
    // The slot is called directly, which is what the fixture's emitted activated leads to.
    filter.on_combobox_presets_activated(1);
    Race_filter result;
    filter.get_filter(result);
    expect_filter(result, {}, {1, 2, 3}, {1}, {1, 2, 3, 4, 5, 6}, {1, 2, 3}, -1);
}

// The width a filter asks for over a database of that many seasons, the latest 2014, and whether
// its seasons scroll sideways at that width.
struct Filter_width
{
    int width;
    bool scrolls;
};

Filter_width filter_width(int seasons)
{
    Program_context environment;
    // Adds that many seasons counting down from 2014, e.g. 40 gives 2014 back to 1975.
    for (int season = 2014; season > 2014 - seasons; --season)
        environment.add_seasons({season});
    QWidget host;
    Form_widget_race_filter filter(nullptr, &host, environment.context());
    // Resizing to sizeHint makes the host's width the width the filter asks for.
    host.resize(host.sizeHint());
    host.show();
    const auto* area = filter.ui.groupbox_season->findChild<QScrollArea*>();
    // Scrolling counts only when the season box holds a scroll area and its horizontal bar has a
    // range.
    return {host.width(), area && area->horizontalScrollBar()->maximum() > 0};
}

TEST(Race_filter_with_many_seasons, scrolls_them_instead_of_widening)
{
    const Filter_width forty = filter_width(40);
    const Filter_width sixty = filter_width(60);
    // Equal widths at 40 and 60 seasons show that extra seasons scroll instead of widening the
    // filter, while 8 seasons fit without scrolling.
    EXPECT_EQ(forty.width, sixty.width);
    EXPECT_TRUE(forty.scrolls);
    EXPECT_FALSE(filter_width(8).scrolls);
}

} // namespace
