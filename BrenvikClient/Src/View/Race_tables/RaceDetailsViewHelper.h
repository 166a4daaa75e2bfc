#pragma once

#include "View/Race_tables/RaceDetailsViewHelperImplBase.h"

#include <BrenvikLib/Race_details.h>
#include <BrenvikLib/Record_types.h>

#include <QObject>

class QTableView;
struct Service_provider;

// The result list of one race on a page's view: for a team competition (is_team) team rows, each
// followed by the rows of its members (RaceDetailsViewHelperImplTeam), otherwise one row per
// athlete (RaceDetailsViewHelperImplNoTeam). The implementation is a child of the facade; its
// signals are relayed. The context, the race and the details are not owned and must outlive the
// helper unchanged.
class RaceDetailsViewHelper : public QObject
{
    Q_OBJECT

public:
    RaceDetailsViewHelper(QObject* parent, Service_provider* context, const Race& race, Race_details* details,
                          QTableView* view);
    ~RaceDetailsViewHelper() override;

signals:
    void selection_changed();
    void activated();

public:
    RaceDetailsViewHelperImplBase* impl; // the interface of the implementation (a child)
};
