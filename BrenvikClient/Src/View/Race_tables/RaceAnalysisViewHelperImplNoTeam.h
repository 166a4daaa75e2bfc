#pragma once

#include "View/Race_tables/RaceAnalysisViewHelperImplBase.h"

#include <BrenvikLib/Race_details.h>
#include <BrenvikLib/Record_types.h>

#include <QObject>
#include <QSortFilterProxyModel>

class QStandardItemModel;
class QTableView;
struct Service_provider;

// The race analysis table of an individual race: Rank, Bib, Family Name, Given Name and Nation
// (kept at the left while scrolling), then the loop groups and the total group; at first only the
// total group shows. Typing searches the names; Alt highlights the rows of a nation. The model,
// proxy, delegate and helpers are children of the implementation.
class RaceAnalysisViewHelperImplNoTeam : public QObject, public RaceAnalysisViewHelperImplBase
{
    Q_OBJECT
    Q_INTERFACES(RaceAnalysisViewHelperImplBase)

public:
    // Shows the loop groups that loop_filter selects; rows are not filtered.
    class SortFilterProxyModel : public QSortFilterProxyModel
    {
    public:
        explicit SortFilterProxyModel(QObject* parent);
        ~SortFilterProxyModel() override;

        void set_loop_filter(int loop); // refilters

        int loop_filter = 0;

    protected:
        bool filterAcceptsColumn(int source_column, const QModelIndex& source_parent) const override;
    };

    RaceAnalysisViewHelperImplNoTeam(QObject* parent, Service_provider* context, const Race* race,
                                     Race_details* details, QTableView* view);
    ~RaceAnalysisViewHelperImplNoTeam() override;

    void get_selected_athletes(std::vector<const Athlete_result*>* athletes) override;
    void get_selected_teams(std::vector<const Team_result*>* teams) override;
    void set_loop_filter(int loop) override;

    // Makes the tooltip of a time or stage cell the first time it is asked for; never consumes.
    bool eventFilter(QObject* watched, QEvent* event) override;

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
    void add_row(int row);
};
