/*
 * Finds, among the offered events, the one with a race the fewest days away from today, before or
 * after it. The clock is supplied by the caller, and local_today reads the machine's local date.
 */
#include "View/Form/Form_select_event/Nearest_event.h"

#include <boost/date_time/gregorian/gregorian.hpp>

#include <cstdlib>

boost::gregorian::date local_today()
{
    return boost::gregorian::day_clock::local_day();
}

Nearest_event::Nearest_event(boost::gregorian::date today) : today_(today) {}

void Nearest_event::offer(int position, const Event& event, const std::vector<Race>& races)
{
    const bool championship_or_cup = event.level.id >= 1 && event.level.id <= 3;
    for (const Race& race : races)
    {
        if (race.date_time.is_special())
            continue;
        // labs makes past and future count alike. A race 3 days ago ties with one in 3 days, and
        // the later-offered event wins the tie only at levels 1 to 3.
        const long distance = std::labs((race.date_time.date() - today_).days());
        if (distance < best_distance_)
        {
            best_distance_ = distance;
            chosen_position_ = position;
        }
        else if (distance == best_distance_ && championship_or_cup)
            chosen_position_ = position;
    }
}
