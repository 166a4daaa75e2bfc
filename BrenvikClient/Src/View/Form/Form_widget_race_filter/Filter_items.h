#pragma once

#include <BrenvikLib/Record_types.h>

#include <QString>

#include <utility>
#include <vector>

class Translations;

// The items of the selection dialogs' season and place choices, built without widgets.

// The seasons sorted latest first, each once.
std::vector<int> seasons_latest_first(std::vector<int> seasons);

// One button item per season, in the given order: the season as "2013/2014" with its year as id.
std::vector<std::pair<QString, int>> season_items(const std::vector<int>& seasons);

struct Place_item
{
    QString name; // translated in the context "Place_name"
    int id = -1;
    QString nation_code;
};

// The places sorted by their names as translations gives them (QString's ordering: UTF-16 code
// units, not the locale's collation; equal names keep no particular order).
std::vector<Place_item> place_items(const std::vector<Place>& places, const Translations& translations);
