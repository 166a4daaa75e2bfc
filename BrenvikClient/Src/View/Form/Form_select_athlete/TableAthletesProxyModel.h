#pragma once

#include <BrenvikLib/Record_types.h>

#include <QSortFilterProxyModel>
#include <QString>

#include <vector>

// Keeps the athletes of one gender and nation whose translated family or given name contains a
// substring. Source row i shows (*athletes)[i]; the list is not owned and must outlive the proxy.
// Callers run invalidateFilter() after changing the members.
class TableAthletesProxyModel : public QSortFilterProxyModel
{
public:
    TableAthletesProxyModel(QObject* parent, const std::vector<Person>* athletes);
    ~TableAthletesProxyModel() override;

    using QSortFilterProxyModel::invalidateFilter;

    const std::vector<Person>* athletes;
    int gender = 1;
    int nation_id = -1; // negative: every nation
    QString substring;  // empty: no condition; otherwise compared without regard to case

protected:
    bool filterAcceptsRow(int source_row, const QModelIndex& source_parent) const override;
};
