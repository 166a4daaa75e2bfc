#pragma once

#include "Form_select_event/ui_Form_select_event.h"
#include "View/Form/Form_select_event/Event_filter.h"
#include "View/Form/Form_select_event/Nearest_event.h"

#include <BrenvikLib/Record_types.h>

#include <boost/optional.hpp>

#include <QDialog>
#include <QSortFilterProxyModel>

#include <vector>

class Form_widget_race_filter;
class Page_host;
class QButtonGroup;
class QItemSelection;
class QStandardItemModel;
struct Service_provider;

// The dialog in which the user picks one event: every event of the database (read once, at
// construction) narrowed by a season, age classes and levels, and the race filter, of which only
// the age classes, competitions and genders can be edited; its season, level and place show the
// selected event's. In the latest season the event with a race nearest to `today` is selected
// (see Nearest_event), else the first row. It accepts only while an event is selected. Neither
// pointer is owned; the provider must outlive the dialog, main may be null. Database errors of
// the construction, of update_events and of select_event pass; those of a refresh that a click
// on a season, class or level box started are shown in a warning box.
class Form_select_event : public QDialog
{
    Q_OBJECT

public:
    // Shows the events that the filter accepts; every event until a filter is set.
    class SortFilterProxyModel : public QSortFilterProxyModel
    {
    public:
        // Source row i shows (*events)[i]; the list is not owned and must outlive the proxy.
        SortFilterProxyModel(QObject* parent, const std::vector<Event>* events);
        ~SortFilterProxyModel() override;

        // Stores the filter and filters the rows again.
        void set_filter(const Event_filter& event_filter);

        const std::vector<Event>* events;
        boost::optional<Event_filter> filter;

    protected:
        bool filterAcceptsRow(int source_row, const QModelIndex& source_parent) const override;
    };

    Form_select_event(QWidget* parent, Page_host* main, Service_provider* provider,
                      Today_clock today = local_today);
    ~Form_select_event() override;

    // Checks the event's season and every class and level, then selects, centres and focuses the
    // event. An event that is not listed changes nothing.
    void select_event(const Event& event);
    // Assigns the selected event; leaves the record unchanged when none is selected.
    void get_selected_event(Event& event) const;
    // The race filter's choice, with the season, the level and the place replaced by the selected
    // event's (one season, one level). Appends to the lists like Form_widget_race_filter::get_filter,
    // so pass a default Race_filter. Without a selected event: the race filter's choice alone.
    void get_race_filter(Race_filter& filter) const;
    // The event of the first selected row.
    boost::optional<Event> selected_event() const;

public slots:
    // Accepts only while an event is selected.
    void accept() override;
    // Refilters the table by the checked season, classes and levels and selects a row: in the
    // latest season the event nearest to today (one race query per listed event), otherwise, or
    // when no listed event has a dated race, the first row; nothing when the table is empty.
    void update_events();

protected:
    // The first show fits the dialog to the screen.
    void showEvent(QShowEvent* event) override;

public:
    // Enables OK exactly while an event is selected and then shows its season, level and place
    // in the race filter.
    void on_selected_event_changed(const QItemSelection& selected, const QItemSelection& deselected);
    // User changes of the race filter are read only on acceptance.
    void on_race_filter_changed();

    Ui::Form_select_event ui;
    Page_host* main;
    // The caller reads the accepted filter with get_race_filter.
    Form_widget_race_filter* race_filter = nullptr;
    Service_provider* provider;
    bool shown = false;
    QButtonGroup* season_group = nullptr;    // ids: the season years, latest first
    QButtonGroup* age_class_group = nullptr; // Senior 1, Junior 2, Youth 3
    QButtonGroup* level_group = nullptr;     // 1-5 as the database's levels
    QStandardItemModel* model = nullptr;     // columns: date, class, event, place
    SortFilterProxyModel* proxy = nullptr;
    std::vector<Event> events; // ascending id; row i of the model
    int latest_season = -1;    // -1 when the database has no season
    Today_clock today;

private:
    void fill_model();
    boost::optional<int> nearest_event_row(const Event_filter& filter) const;
    void select_source_row(int row);
    void update_race_filter();
};
