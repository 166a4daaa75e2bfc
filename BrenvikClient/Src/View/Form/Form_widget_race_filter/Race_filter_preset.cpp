/*
 * Builds the filter presets: "All" checks every given season and every level, age class,
 * competition and gender id, and the two cup presets check only the latest season, age class 1 and
 * their own level ids. The level ids match the button ids that Form_widget_race_filter gives its
 * checkboxes.
 */
#include "view/form/form_widget_race_filter/Race_filter_preset.h"

#include <QCoreApplication>

namespace
{

Race_filter cup_filter(const std::vector<int>& seasons_latest_first, std::vector<int> level_ids)
{
    Race_filter filter;
    // With no seasons, the cup presets check no season.
    if (!seasons_latest_first.empty())
        filter.seasons = {seasons_latest_first.front()};
    filter.level_ids = std::move(level_ids);
    filter.age_class_ids = {1};
    filter.competition_ids = {1, 2, 3, 4, 5, 6};
    filter.gender_ids = {1, 2, 3};
    return filter;
}

QString preset_name(const char* source)
{
    return QCoreApplication::translate("Form_widget_race_filter", source);
}

// QT_TRANSLATE_NOOP only marks these names for translation; preset_name translates them when the
// presets are made, in the language in use then.
const char* const all_name = QT_TRANSLATE_NOOP("Form_widget_race_filter", "All");
const char* const world_cup_name = QT_TRANSLATE_NOOP("Form_widget_race_filter", "World Cup");
const char* const european_cup_name = QT_TRANSLATE_NOOP("Form_widget_race_filter", "European Cup");

} // namespace

std::vector<Race_filter_preset> make_race_filter_presets(const std::vector<int>& seasons_latest_first)
{
    Race_filter all;
    all.seasons = seasons_latest_first;
    all.level_ids = {1, 2, 3, 4, 5};
    all.age_class_ids = {1, 2, 3};
    all.competition_ids = {1, 2, 3, 4, 5, 6};
    all.gender_ids = {1, 2, 3};
    return {{preset_name(all_name), all},
            {preset_name(world_cup_name), cup_filter(seasons_latest_first, {1, 2, 3})},
            {preset_name(european_cup_name), cup_filter(seasons_latest_first, {4, 5})}};
}
