#pragma once

#include "View/Race_tables/RaceDetailsViewHelperImplBase.h"
#include "View/Race_tables/Team_rows.h"

#include <BrenvikLib/Race_details.h>
#include <BrenvikLib/Record_types.h>

#include <QObject>

#include <set>

class QStandardItemModel;
class QTableView;
struct Service_provider;

// The results table of a team race: Rank, Bib, Team Name, Team Nation, Family Name, Given Name,
// Nation, the stage columns, the shooting total, Time, Time Gap and Start Time Gap (hidden
// unless the race has start-time gaps). Each team row (in the alternate base colour) is followed
// by the rows of its members, which show values only in the stages of their own legs. Typing
// searches team and athlete names. The model, proxy, delegate and helper are children of the
// implementation.
class RaceDetailsViewHelperImplTeam : public QObject, public RaceDetailsViewHelperImplBase
{
    Q_OBJECT
    Q_INTERFACES(RaceDetailsViewHelperImplBase)

public:
    // Team grouping of the rows; hides the source columns in hidden_columns.
    class SortFilterProxyModel : public Team_sort_filter_proxy_model
    {
    public:
        explicit SortFilterProxyModel(QObject* parent);
        ~SortFilterProxyModel() override;

        void set_hidden_columns(const std::set<int>& columns); // refilters

        std::set<int> hidden_columns;

    protected:
        bool filterAcceptsColumn(int source_column, const QModelIndex& source_parent) const override;
    };

    RaceDetailsViewHelperImplTeam(QObject* parent, Service_provider* context, const Race* race,
                                  Race_details* details, QTableView* view);
    ~RaceDetailsViewHelperImplTeam() override;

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
    void add_team_row(int row, int team_index, const std::vector<int>& stages,
                      const Optional_time& winner_time);
    void add_member_row(int row, int team_index, int member_index, const std::vector<int>& stages);
};
