#pragma once

#include <BrenvikLib/Race_details.h>

#include <QObject>

#include <vector>

// What a page asks of a race results table: the records of the selected rows. The pointers
// point into the Race_details the table was built from.
class RaceDetailsViewHelperImplBase
{
public:
    virtual ~RaceDetailsViewHelperImplBase() = default;

    // Appends the athletes of the selected rows (in a team table only the member rows); the list
    // is not cleared first.
    virtual void get_selected_athletes(std::vector<const Athlete_result*>* athletes) = 0;
    // Appends the teams of the selected team rows; an individual table appends nothing.
    virtual void get_selected_teams(std::vector<const Team_result*>* teams) = 0;
};

Q_DECLARE_INTERFACE(RaceDetailsViewHelperImplBase, "Brenvik.RaceDetailsViewHelperImplBase")
