#pragma once

#include "View/Race_tables/RaceAnalysisViewHelperImplBase.h"
#include "View/Race_tables/Team_rows.h"

#include <BrenvikLib/Race_details.h>
#include <BrenvikLib/Record_types.h>

#include <QObject>

class QStandardItemModel;
class QTableView;
struct Service_provider;

// The race analysis table of a team race: Rank, Bib, Team Name, Team Nation, Family Name, Given
// Name and Nation (kept at the left while scrolling), then the loop groups and the total group;
// at first only the total group shows. Each team row (in the view's alternate base colour) is
// followed by its members, which show values only in the loops of their own legs. Typing
// searches team and athlete names. The model, proxy, delegate and helpers are children of the
// implementation.
class RaceAnalysisViewHelperImplTeam : public QObject, public RaceAnalysisViewHelperImplBase
{
    Q_OBJECT
    Q_INTERFACES(RaceAnalysisViewHelperImplBase)

public:
    // Team grouping of the rows; shows the loop groups that loop_filter selects.
    class SortFilterProxyModel : public Team_sort_filter_proxy_model
    {
    public:
        explicit SortFilterProxyModel(QObject* parent);
        ~SortFilterProxyModel() override;

        void set_loop_filter(int loop); // refilters

        int loop_filter = 0;

    protected:
        bool filterAcceptsColumn(int source_column, const QModelIndex& source_parent) const override;
    };

    RaceAnalysisViewHelperImplTeam(QObject* parent, Service_provider* context, const Race* race,
                                   Race_details* details, QTableView* view);
    ~RaceAnalysisViewHelperImplTeam() override;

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
    void add_team_row(int row, int team_index);
    void add_member_row(int row, int team_index, int member_index);
    QString tooltip(int source_row, int time_kind, int loop) const;
};
