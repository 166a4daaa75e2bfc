#pragma once

#include <BrenvikLib/Record_types.h>

#include <QObject>

#include <boost/optional.hpp>

#include <vector>

class QSortFilterProxyModel;
class QStandardItemModel;
class QTableView;
struct Service_provider;

// The table of a race list on a page's view: one row per race (Date, Class, Event, Place, Gender,
// Distance, Competition, and Rank when ranks are given), sorted by date, newest first. The races,
// the ranks and the context are not owned and must outlive the helper unchanged; the model, the
// proxy and the item delegate are children of the helper.
class RacesViewHelper : public QObject
{
    Q_OBJECT

public:
    // `ranks` (may be null) is the ranks member of the list's Races_statistics: when engaged, one
    // entry per race (a missing entry shows no rank).
    RacesViewHelper(QObject* parent, Service_provider* context, const std::vector<Race>* races,
                    QTableView* view, const boost::optional<std::vector<boost::optional<int>>>* ranks);
    ~RacesViewHelper() override;

    // The race of the first selected row; empty when nothing is selected.
    boost::optional<const Race*> get_selected_race() const;

signals:
    void selection_changed();
    void activated();

public:
    Service_provider* context;
    const std::vector<Race>* races;
    const boost::optional<std::vector<boost::optional<int>>>* ranks;
    QTableView* view;
    QStandardItemModel* model;
    QSortFilterProxyModel* proxy;

private:
    bool has_ranks() const;
    void add_header();
    void add_row(int row);
};
