#pragma once

#include <BrenvikLib/Record_types.h>

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <boost/optional.hpp>

#include <functional>
#include <limits>
#include <vector>

// Gives the calendar date that counts as today.
using Today_clock = std::function<boost::gregorian::date()>;

// The local calendar date of the machine.
boost::gregorian::date local_today();

// Chooses the event with a race nearest to today. Offer the candidates in list order; a race
// whose distance in whole days is smaller than the best so far makes its event the choice; an
// equal distance does so only for an Olympic Games, World Championship or World Cup event (levels
// 1-3). Races without a known date are skipped.
class Nearest_event
{
public:
    explicit Nearest_event(boost::gregorian::date today);

    void offer(int position, const Event& event, const std::vector<Race>& races);

    // The position offered with the chosen event; none while no offered event had a dated race.
    boost::optional<int> chosen() const { return chosen_position_; }

private:
    boost::gregorian::date today_;
    long best_distance_ = std::numeric_limits<int>::max();
    boost::optional<int> chosen_position_;
};
