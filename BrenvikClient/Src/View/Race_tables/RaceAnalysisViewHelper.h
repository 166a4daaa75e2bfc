#pragma once

#include "View/Race_tables/RaceAnalysisViewHelperImplBase.h"

#include <BrenvikLib/Race_details.h>
#include <BrenvikLib/Record_types.h>

#include <QObject>

class QTableView;
struct Service_provider;

// The race analysis of one race on a page's view: a group of columns per loop (cumulative, loop
// and course time, and for a shooting loop range time, shooting time and the stage) and a total
// group, for each athlete (RaceAnalysisViewHelperImplNoTeam) or, in a team competition, for each
// team followed by its members (RaceAnalysisViewHelperImplTeam). Time cells get their tooltips
// with ranks on first demand. The details must have been completed by get_race_analysis_impl;
// the context, the race and the details are not owned and must outlive the helper unchanged.
class RaceAnalysisViewHelper : public QObject
{
    Q_OBJECT

public:
    RaceAnalysisViewHelper(QObject* parent, Service_provider* context, const Race& race,
                           Race_details* details, QTableView* view);
    ~RaceAnalysisViewHelper() override;

signals:
    void selection_changed();
    void activated();

public:
    RaceAnalysisViewHelperImplBase* impl; // the interface of the implementation (a child)
};
