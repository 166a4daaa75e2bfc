#pragma once

#include <BrenvikLib/Race_details.h>

#include <QObject>

#include <vector>

// What a page asks of a race analysis table: the records of the selected rows (pointers into the
// Race_details the table was built from) and the loop filter.
class RaceAnalysisViewHelperImplBase
{
public:
    virtual ~RaceAnalysisViewHelperImplBase() = default;

    // Appends the athletes of the selected rows (in a team table only the member rows); the list
    // is not cleared first.
    virtual void get_selected_athletes(std::vector<const Athlete_result*>* athletes) = 0;
    // Appends the teams of the selected team rows; an individual table appends nothing.
    virtual void get_selected_teams(std::vector<const Team_result*>* teams) = 0;
    // -1 shows every loop group, 0 only the total group, n only loop n's group; the fixed columns
    // always show. The selected rows stay selected.
    virtual void set_loop_filter(int loop) = 0;
};

Q_DECLARE_INTERFACE(RaceAnalysisViewHelperImplBase, "Brenvik.RaceAnalysisViewHelperImplBase")
