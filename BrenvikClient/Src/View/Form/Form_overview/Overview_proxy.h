#pragma once

#include "view/form/form_overview/Form_overview.h"

#include <QSortFilterProxyModel>

#include <vector>

// The proxy of an overview table: sorts, never filters rows, and hides the race columns whose
// race's competition is not in competition_ids. Columns without a race stay.
class Form_overview::SortFilterProxyModel : public QSortFilterProxyModel
{
public:
    explicit SortFilterProxyModel(QObject* parent);
    ~SortFilterProxyModel() override;

    std::vector<int> competition_ids = all_competition_ids;

protected:
    bool filterAcceptsColumn(int source_column, const QModelIndex& source_parent) const override;
};
