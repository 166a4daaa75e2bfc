#pragma once

#include <BrenvikLib/Record_types.h>

#include <QString>

#include <vector>

// A named filter of the race filter's preset box; the name is already translated.
struct Race_filter_preset
{
    QString name;
    Race_filter filter;
};

// The presets in the order of the preset box: "All" (every season, every level, age class,
// competition and gender), "World Cup" (levels 1-3) and "European Cup" (levels 4-5), the last two
// for seniors (age class 1) of the latest season, with every competition and gender. Seasons are
// taken latest first; without any season the two cup presets hold none. Every preset means any
// place (-1). Names are translated in the context "Form_widget_race_filter".
std::vector<Race_filter_preset> make_race_filter_presets(const std::vector<int>& seasons_latest_first);
