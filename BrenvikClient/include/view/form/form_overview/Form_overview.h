#pragma once

#include "Form_overview/ui_Form_overview.h"

#include <BrenvikLib/Record_types.h>
#include <BrenvikLib/Season_records.h>

#include <QDialog>

#include <boost/optional.hpp>

#include <array>
#include <functional>
#include <utility>
#include <vector>

class Page_host;
class Page_navigation;
class QActionGroup;
class QStandardItemModel;
class QTableView;
struct Service_provider;

// The competition id lists of the column filter.
extern const std::vector<int> all_competition_ids;
extern const std::vector<int> non_team_competition_ids;
extern const std::vector<int> team_competition_ids;

// The season standings of one season, cup level and age class: four tables (men's athletes, men's
// nations, women's athletes, women's nations), chosen by two pairs of toggles. The standings are
// computed once, in the constructor; a table's model is built when the table is first shown and
// all models are freed when the page is hidden, after each table's view state (in source-model
// coordinates) has been saved; showing the page again rebuilds the shown table and restores it.
// Neither pointer is owned.
class Form_overview : public QDialog
{
    Q_OBJECT

public:
    class SortFilterProxyModel;

    // One of the four tables: its view and the rows it shows, its model and proxy while it is built,
    // and what the user saw of it when they were freed. The page's records outlive it.
    class Overview_page
    {
    public:
        // Builds the table when it has none: fill, then the view state saved before (the proxy's
        // competition filter, the sort column, the selected rows, the current cell, the scroll
        // positions).
        void build();
        // Saves the view state and frees the model (with its number column) and the proxy;
        // nothing when the table is not built.
        void release();

        // The current cell of the view, mapped to the source model; invalid when there is none.
        QModelIndex current_source_index() const;
        // The records of the current cell: the row's athlete and nation (its record cell), the race
        // of its column; null when the cell or the record is missing.
        const Person* current_athlete() const;
        const Nation* current_nation() const;
        const Race* current_race() const;
        // The athletes of the selected rows, in selection order; rows without one are skipped, and
        // athletes of two genders give none.
        std::vector<Person> selected_athletes() const;
        bool has_rows() const;

        // The competition filter of the proxy; every competition while the table is not built.
        std::vector<int> shown_competitions() const;
        // Shows only the race columns of these competitions, keeping the selected rows, and fits
        // the columns; nothing when they are shown already or the table is not built.
        void show_competitions(const std::vector<int>& ids);

        QStandardItemModel* model = nullptr; // null while not built; child of the page
        SortFilterProxyModel* proxy = nullptr;
        QTableView* view = nullptr;
        QWidget* widget = nullptr;                             // the view's page of the stack
        const std::vector<Season_athlete>* athletes = nullptr; // athletes tables only
        const std::vector<Season_nation>* nations = nullptr;   // nations tables only
        // A table builder of the page, bound to this table's races, rows and fields.
        std::function<void()> fill;

    private:
        void save_state();
        void restore_state();

        boost::optional<int> horizontal_scroll;
        boost::optional<int> vertical_scroll;
        boost::optional<std::pair<int, int>> current_cell; // (row, column) of the source model
        std::vector<int> selected_rows;                    // source rows, in selection order
        boost::optional<std::pair<int, int>> sort_column;  // (section, Qt::SortOrder)
        std::vector<int> competition_ids = all_competition_ids;
    };

    Form_overview(QWidget* parent, Page_host* main_form, Service_provider* context,
                  const Season_statistics_filter& filter);
    ~Form_overview() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

    Overview_page& current_page();
    boost::optional<Person> get_selected_athlete();
    boost::optional<Nation> get_selected_nation();
    boost::optional<Race> get_selected_race();
    boost::optional<Event> get_selected_event();
    std::vector<Person> get_selected_athletes();
    // The entry with the id; an empty record (id 0, empty names) when the list has none.
    Age_class get_age_class(int id) const;
    Level get_level(int id) const;
    Score_type get_score_type(int id) const;

    // The table builders, run through an Overview_page's fill.
    void fill_athletes_table(const std::vector<Race>* races, const std::vector<Season_athlete>* athletes,
                             QStandardItemModel** model, SortFilterProxyModel** proxy, QTableView** view);
    void fill_nations_table(const std::vector<Race>* races, const std::vector<Season_nation>* nations,
                            QStandardItemModel** model, SortFilterProxyModel** proxy, QTableView** view);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

public slots:
    void reject() override;
    void update_page();
    void update_ui();
    void on_action_select_athlete_triggered();
    void on_action_select_nation_triggered();
    void on_action_select_event_triggered();
    void on_action_select_athlete_compare_triggered();
    void on_action_athlete_details_triggered();
    void on_action_race_details_triggered();
    void on_action_export_to_xls_triggered();

public:
    // Connected explicitly (plain members, so that the layout's wiring by name does not look for
    // objects named after them).
    void on_table_activated();
    void on_section_number_clicked();
    void on_action_group_show_competition_triggered(QAction* action);

    QAction* action_select_athlete;
    QAction* action_select_nation;
    QAction* action_select_event;
    QAction* action_select_athlete_compare;
    QAction* action_athlete_details;
    QAction* action_race_details;
    QAction* action_export_to_xls;
    Page_navigation* navigation = nullptr; // the actions above; a child of the page
    Ui::Form_overview ui;
    Page_host* main_form;
    Service_provider* context;
    Season_statistics_filter filter;
    Season_statistics statistics;
    std::vector<Age_class> age_classes;
    std::vector<Competition> competitions;
    std::vector<Level> levels;
    std::vector<Score_type> score_types;
    QActionGroup* gender_group = nullptr;
    QActionGroup* kind_group = nullptr;
    QActionGroup* competition_group = nullptr;
    std::array<Overview_page, 4> pages;

private:
    // The steps of the constructor, in order.
    void read_standings();
    void make_navigation_and_layout();
    void make_toggle_groups();
    void make_competition_group();
    void set_up_pages();
    void build_toolbar();
    void fill_header();
    void attach_view_helpers();
    void connect_tables();

    QString cell_tooltip(const Overview_page& page, int kind, const QModelIndex& source);
    // The model, proxy, delegate and number column of a new table; the selection model it replaces
    // is deleted.
    void set_up_view(QStandardItemModel* model, SortFilterProxyModel** proxy, QTableView* view,
                     bool athletes);
};
