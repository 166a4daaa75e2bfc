/*
 * Unit tests of the widget-free helpers behind the race filter: season ordering and labels, place
 * items sorted by translated name, and the built-in presets. Each test calls a helper directly and
 * compares its result with literal values.
 */
#include "Application/Translations.h"
#include "View/Form/Form_widget_race_filter/Filter_items.h"
#include "view/form/form_widget_race_filter/Race_filter_preset.h"

#include <gtest/gtest.h>

namespace
{

using Ids = std::vector<int>;

TEST(Season_items, latest_first_each_once_as_previous_and_season_year)
{
    // Sorted latest first with duplicates dropped: the two 2014s become one. Empty input stays
    // empty.
    EXPECT_EQ(seasons_latest_first({2012, 2014, 2013, 2014}), (Ids{2014, 2013, 2012}));
    EXPECT_TRUE(seasons_latest_first({}).empty());

    // Input order is kept. Each year Y is labelled "Y-1/Y" and keeps Y as its data, e.g. 2014
    // gives "2013/2014".
    const std::vector<std::pair<QString, int>> items = season_items({2014, 2000});
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0], std::make_pair(QString("2013/2014"), 2014));
    EXPECT_EQ(items[1], std::make_pair(QString("1999/2000"), 2000));
}

TEST(Place_items, sorted_by_translated_name_in_code_unit_order)
{
    Translations translations;
    // Only Oestersund has a translation; the other places show their stored names.
    translations.texts["Place_name"]["Oestersund"] = "Estersund";
    // Each place gives its id, its name and its nation's id, code and name. The fourth name begins
    // with a two-byte UTF-8 sequence outside ASCII.
    const std::vector<Place> places = {{1, "Oestersund", {5, "SWE", "Sweden"}},
                                       {2, "antholz", {6, "ITA", "Italy"}},
                                       {3, "Hochfilzen", {7, "AUT", "Austria"}},
                                       {4, "\xC3\x96lympia", {8, "GER", "Germany"}}};
    const std::vector<Place_item> items = place_items(places, translations);

    ASSERT_EQ(items.size(), 4u);
    // Upper case before lower case, letters outside ASCII last.
    EXPECT_EQ(items[0].name, "Estersund");
    EXPECT_EQ(items[0].id, 1);
    // The nation code is carried over from the place's nation.
    EXPECT_EQ(items[0].nation_code, "SWE");
    EXPECT_EQ(items[1].name, "Hochfilzen");
    EXPECT_EQ(items[2].name, "antholz");
    EXPECT_EQ(items[3].name, QString::fromUtf8("\xC3\x96lympia"));
}

// Expected name and the three lists that differ between presets.
struct Preset_case
{
    const char* name;
    Ids seasons;
    Ids levels;
    Ids age_classes;
};

void expect_preset(const Race_filter_preset& preset, const Preset_case& expected)
{
    // Adds the preset's name to every failure message below it.
    SCOPED_TRACE(expected.name);
    EXPECT_EQ(preset.name, expected.name);
    EXPECT_EQ(preset.filter.seasons, expected.seasons);
    EXPECT_EQ(preset.filter.level_ids, expected.levels);
    EXPECT_EQ(preset.filter.age_class_ids, expected.age_classes);
    // Competitions 1–6, genders 1–3 and any place (-1) are the same in every preset.
    EXPECT_EQ(preset.filter.competition_ids, (Ids{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(preset.filter.gender_ids, (Ids{1, 2, 3}));
    EXPECT_EQ(preset.filter.place_id, -1);
}

TEST(Race_filter_presets, all_then_the_cups_of_the_latest_season)
{
    const std::vector<Race_filter_preset> presets = make_race_filter_presets({2014, 2013, 2011});
    // All carries every given season in the given order. The two cups carry only 2014, the first
    // and latest season given.
    const Preset_case expected[] = {{"All", {2014, 2013, 2011}, {1, 2, 3, 4, 5}, {1, 2, 3}},
                                    {"World Cup", {2014}, {1, 2, 3}, {1}},
                                    {"European Cup", {2014}, {4, 5}, {1}}};
    ASSERT_EQ(presets.size(), 3u);
    for (int i = 0; i < 3; ++i)
        expect_preset(presets[i], expected[i]);
}

TEST(Race_filter_presets, without_seasons_no_preset_names_a_season)
{
    // With no seasons the cups get an empty season list, and the other lists are unchanged.
    const std::vector<Race_filter_preset> presets = make_race_filter_presets({});
    const Preset_case expected[] = {{"All", {}, {1, 2, 3, 4, 5}, {1, 2, 3}},
                                    {"World Cup", {}, {1, 2, 3}, {1}},
                                    {"European Cup", {}, {4, 5}, {1}}};
    ASSERT_EQ(presets.size(), 3u);
    for (int i = 0; i < 3; ++i)
        expect_preset(presets[i], expected[i]);
}

} // namespace
