#pragma once

#include "Application/Athlete_data.h"

#include <BrenvikLib/Record_types.h>

#include <boost/date_time/gregorian/gregorian_types.hpp>

#include <QString>

#include <utility>
#include <vector>

// The (label, value) rows of the athlete card, translated.
using Labelled_rows = std::vector<std::pair<QString, QString>>;

// Gender ("Male" for gender 1, otherwise "Female"), Birthdate and Age on the day `today` (both
// empty without a birth date), then each personal data row: its name through the program's
// "Personal_data_name" table, its value through the card's translations.
Labelled_rows personal_rows(const Person& athlete, const Athlete_data& data,
                            const boost::gregorian::date& today);

// Each sport data row: its name through the "Sport_data_name" table, its value through the card's
// translations.
Labelled_rows sport_rows(const Athlete_data& data);

// The translated "Birthdate" label, which gets the weekday of the birth date as tooltip.
QString birthdate_label();
