#pragma once

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <boost/optional.hpp>

#include <QString>

// An athlete's age in whole years and the days since the last birthday.
struct Athlete_age
{
    int years = 0;
    int days = 0;
};

// The age on the day `today`: the whole years since the birth date (a birthday on `today` counts
// as reached; a 29 February birthday falls on 28 February in a common year), and the days from the
// birth date to `today` moved back by 12 x years months (from the last day of a month to the last
// day of the target month; a day the target month lacks becomes its last day). Empty when the
// birth date lies after `today`.
boost::optional<Athlete_age> athlete_age(const boost::gregorian::date& birthdate,
                                         const boost::gregorian::date& today);

// "%n years %n days" as the translations of the card give them (context "Form_athlete_details",
// plural forms by the count); empty when there is no age.
QString age_text(const boost::optional<Athlete_age>& age);
