#pragma once

#include <BrenvikLib/Record_types.h>

#include <QString>

#include <boost/optional.hpp>

#include <vector>

// Rich-text tooltips of the selection actions, in the family and point size of Qt's tooltip
// font: the action's title (translated with the empty context, normal weight), then, one per
// line, what the action would open, bold in the tooltip title colour. A missing argument gives
// the title alone. Athlete names are "family given" through Application::translate_athlete_name;
// database texts are escaped.

// "Select Athlete" and the athlete's name.
QString select_athlete_tooltip(const boost::optional<Person>& person);
// "Select Nation" and the nation's code.
QString select_nation_tooltip(const boost::optional<Nation>& nation);
// "Select Event", the event's date, its name (context "Event_name") and its place (the
// program's "Place_name" table) followed by " (", the place's nation code and ")".
QString select_event_tooltip(const boost::optional<Event>& event);
// "Select Athletes To Compare" and one line per athlete, in list order.
QString select_athlete_compare_tooltip(const std::vector<Person>& persons);
// "Athlete Details" and the athlete's name.
QString athlete_details_tooltip(const boost::optional<Person>& person);
// "Race Details" alone.
QString race_details_tooltip();
