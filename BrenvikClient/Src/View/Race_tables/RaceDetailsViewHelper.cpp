/*
 * Chooses the team or individual results table by is_team on the race's competition id, and
 * forwards that implementation's selection and activation signals through the facade's own.
 */
#include "View/Race_tables/RaceDetailsViewHelper.h"

#include "View/Race_tables/RaceDetailsViewHelperImplNoTeam.h"
#include "View/Race_tables/RaceDetailsViewHelperImplTeam.h"

#include <BrenvikLib/Scoring_rules.h>

namespace
{
// Wires the implementation's selection_changed and activated to the facade's signals of the same
// name, then returns it for storing.
template <typename Impl> Impl* relayed(RaceDetailsViewHelper* facade, Impl* impl)
{
    QObject::connect(impl, &Impl::selection_changed, facade, &RaceDetailsViewHelper::selection_changed);
    QObject::connect(impl, &Impl::activated, facade, &RaceDetailsViewHelper::activated);
    return impl;
}
} // namespace

RaceDetailsViewHelper::RaceDetailsViewHelper(QObject* parent, Service_provider* context, const Race& race,
                                             Race_details* details, QTableView* view)
    : QObject(parent)
{
    if (is_team(race.competition.id))
        impl = relayed(this, new RaceDetailsViewHelperImplTeam(this, context, &race, details, view));
    else
        impl = relayed(this, new RaceDetailsViewHelperImplNoTeam(this, context, &race, details, view));
}

RaceDetailsViewHelper::~RaceDetailsViewHelper() = default;
