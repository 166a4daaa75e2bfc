/*
 * Decides whether one event passes the event selection's filter: the season and place are compared
 * unless negative, and the level and age class ids are found by linear search in the filter's
 * lists.
 */
#include "View/Form/Form_select_event/Event_filter.h"

#include <algorithm>

namespace
{

bool contains(const std::vector<int>& ids, int id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

} // namespace

bool Event_filter::accepts(const Event& event) const
{
    if (season >= 0 && season != event.season)
        return false;
    if (place_id >= 0 && place_id != event.place.id)
        return false;
    if (!contains(level_ids, event.level.id))
        return false;
    return std::any_of(event.age_classes.begin(), event.age_classes.end(),
                       [this](const Age_class& age_class) { return contains(age_class_ids, age_class.id); });
}
