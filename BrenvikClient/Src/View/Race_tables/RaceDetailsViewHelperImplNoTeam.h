#pragma once

#include "View/Race_tables/RaceDetailsViewHelperImplBase.h"

#include <BrenvikLib/Race_details.h>
#include <BrenvikLib/Record_types.h>

#include <QObject>
#include <QSortFilterProxyModel>

#include <set>

class QStandardItemModel;
class QTableView;
struct Service_provider;

// The results table of an individual race: Rank, Bib, Family Name, Given Name, Nation, one
// shooting column per prone or standing stage, the shooting total, Time, Time Gap and Start Time
// Gap (hidden unless the race has start-time gaps). Sorted by rank, or by bib when the first
// athlete has no rank; typing searches the names; Alt highlights the rows of a nation. The
// model, proxy, delegate and helpers are children of the implementation.
class RaceDetailsViewHelperImplNoTeam : public QObject, public RaceDetailsViewHelperImplBase
{
    Q_OBJECT
    Q_INTERFACES(RaceDetailsViewHelperImplBase)

public:
    // Hides the source columns in hidden_columns; rows are not filtered.
    class SortFilterProxyModel : public QSortFilterProxyModel
    {
    public:
        explicit SortFilterProxyModel(QObject* parent);
        ~SortFilterProxyModel() override;

        void set_hidden_columns(const std::set<int>& columns); // refilters

        std::set<int> hidden_columns;

    protected:
        bool filterAcceptsColumn(int source_column, const QModelIndex& source_parent) const override;
    };

    RaceDetailsViewHelperImplNoTeam(QObject* parent, Service_provider* context, const Race* race,
                                    Race_details* details, QTableView* view);
    ~RaceDetailsViewHelperImplNoTeam() override;

    void get_selected_athletes(std::vector<const Athlete_result*>* athletes) override;
    void get_selected_teams(std::vector<const Team_result*>* teams) override;

signals:
    void selection_changed();
    void activated();

public:
    Service_provider* context;
    const Race* race;
    Race_details* details;
    QTableView* view;
    QStandardItemModel* model;
    SortFilterProxyModel* proxy;

private:
    int add_header(const std::vector<int>& stages); // returns the start-time-gap column
    void add_row(int row, const std::vector<int>& stages, const Optional_time& winner_time);
};
