/*
 * Builds the plain data behind the filter's season buttons and place list: seasons sorted newest
 * first without repeats, a label for each season paired with its year, and places with translated
 * names sorted by those names.
 */
#include "View/Form/Form_widget_race_filter/Filter_items.h"

#include "Application/Translations.h"
#include "View/Base/Value_formatters.h"

#include <algorithm>
#include <functional>

std::vector<int> seasons_latest_first(std::vector<int> seasons)
{
    std::sort(seasons.begin(), seasons.end(), std::greater<int>());
    // std::unique drops only neighbouring duplicates, so it must follow the sort: {2012, 2014,
    // 2012} sorts to {2014, 2012, 2012} and becomes {2014, 2012}.
    seasons.erase(std::unique(seasons.begin(), seasons.end()), seasons.end());
    return seasons;
}

std::vector<std::pair<QString, int>> season_items(const std::vector<int>& seasons)
{
    std::vector<std::pair<QString, int>> items;
    items.reserve(seasons.size());
    for (int season : seasons)
        items.emplace_back(format_season(season), season);
    return items;
}

std::vector<Place_item> place_items(const std::vector<Place>& places, const Translations& translations)
{
    std::vector<Place_item> items;
    items.reserve(places.size());
    for (const Place& place : places)
        items.push_back(
            {translations.translate("Place_name", place.name.c_str()), place.id, place.nation.code});
    std::sort(items.begin(), items.end(),
              [](const Place_item& left, const Place_item& right) { return left.name < right.name; });
    return items;
}
