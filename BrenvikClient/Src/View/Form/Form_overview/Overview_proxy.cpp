/*
 * Decides for each source column whether an overview table shows it. With no source model, or a
 * header without a race, the column passes; a race column passes only if its competition id is in
 * competition_ids.
 */
#include "View/Form/Form_overview/Overview_proxy.h"

#include "View/Cells/Cell_items.h"

#include <algorithm>

Form_overview::SortFilterProxyModel::SortFilterProxyModel(QObject* parent) : QSortFilterProxyModel(parent) {}

Form_overview::SortFilterProxyModel::~SortFilterProxyModel() = default;

bool Form_overview::SortFilterProxyModel::filterAcceptsColumn(int source_column, const QModelIndex&) const
{
    const QAbstractItemModel* source = sourceModel();
    if (!source)
        return true;
    const Race* race =
        qvariant_cast<const Race*>(source->headerData(source_column, Qt::Horizontal, column_race_role));
    if (!race)
        return true;
    return std::find(competition_ids.begin(), competition_ids.end(), race->competition.id) !=
           competition_ids.end();
}
