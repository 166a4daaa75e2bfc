/*
 * Accepts a source row when the Person at the same index of the list has the proxy's gender,
 * passes the nation test, and has a translated family or given name containing the substring.
 */
#include "View/Form/Form_select_athlete/TableAthletesProxyModel.h"

#include "Application/Application.h"

TableAthletesProxyModel::TableAthletesProxyModel(QObject* parent, const std::vector<Person>* athletes)
    : QSortFilterProxyModel(parent), athletes(athletes)
{
}

TableAthletesProxyModel::~TableAthletesProxyModel() = default;

bool TableAthletesProxyModel::filterAcceptsRow(int source_row, const QModelIndex&) const
{
    // Model rows beyond the end of the list are hidden.
    if (source_row < 0 || source_row >= static_cast<int>(athletes->size()))
        return false;
    const Person& person = (*athletes)[source_row];
    if (person.gender.id != gender)
        return false;
    if (nation_id >= 0 && person.nation.id != nation_id)
        return false;
    // The name test comes last because it asks the Application to translate the name for each row.
    if (substring.isEmpty())
        return true;
    const auto [family, given] =
        Application::instance()->translate_athlete_name({person.family_name, person.given_name});
    return family.contains(substring, Qt::CaseInsensitive) || given.contains(substring, Qt::CaseInsensitive);
}
