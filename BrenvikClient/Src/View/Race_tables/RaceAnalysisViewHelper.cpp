/*
 * Picks the team or individual race analysis table by is_team on the race's competition id, and
 * forwards that implementation's selection and activation signals through the facade's own.
 */
#include "View/Race_tables/RaceAnalysisViewHelper.h"

#include "View/Race_tables/RaceAnalysisViewHelperImplNoTeam.h"
#include "View/Race_tables/RaceAnalysisViewHelperImplTeam.h"

#include <BrenvikLib/Scoring_rules.h>

namespace
{
// Wires both signals of the implementation to the facade's signals of the same name and returns it
// unchanged for storing in impl.
template <typename Impl> Impl* relayed(RaceAnalysisViewHelper* facade, Impl* impl)
{
    QObject::connect(impl, &Impl::selection_changed, facade, &RaceAnalysisViewHelper::selection_changed);
    QObject::connect(impl, &Impl::activated, facade, &RaceAnalysisViewHelper::activated);
    return impl;
}
} // namespace

RaceAnalysisViewHelper::RaceAnalysisViewHelper(QObject* parent, Service_provider* context, const Race& race,
                                               Race_details* details, QTableView* view)
    : QObject(parent)
{
    if (is_team(race.competition.id))
        impl = relayed(this, new RaceAnalysisViewHelperImplTeam(this, context, &race, details, view));
    else
        impl = relayed(this, new RaceAnalysisViewHelperImplNoTeam(this, context, &race, details, view));
}

RaceAnalysisViewHelper::~RaceAnalysisViewHelper() = default;
