#pragma once

#include <BrenvikLib/Record_types.h>

#include <vector>

// Which events the event selection lists.
struct Event_filter
{
    int season = -1; // negative: any season
    std::vector<int> level_ids;
    std::vector<int> age_class_ids;
    int place_id = -1; // negative: any place

    // The season and place match (or are any), the event's level is in level_ids and one of its
    // age classes is in age_class_ids. So an empty list, and an event without age classes (one
    // without races), are never accepted.
    bool accepts(const Event& event) const;
};
