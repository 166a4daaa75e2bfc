#pragma once

#include "Form_compare_athletes/ui_Form_compare_athletes.h"

#include "View/Form/Form_compare_athletes/Compare_cell.h"

#include <BrenvikLib/Record_types.h>
#include <BrenvikLib/Statistics_records.h>

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <boost/optional.hpp>

#include <QBrush>
#include <QDialog>

#include <utility>
#include <vector>

class Page_host;
class Page_navigation;
class QAction;
class QActionGroup;
class QItemSelection;
class QSortFilterProxyModel;
class QStandardItem;
class QStandardItemModel;
struct Service_provider;

// The page that compares athletes race by race: one row per athlete, one column per race (oldest
// first) whose cell shows race rank, shooting and speed rank, and a board that sets two selected
// athletes against each other. Everything is read in the constructor; Kovra::SQLite::Error passes.
// main_form and context are not owned and must outlive the page.
class Form_compare_athletes : public QDialog
{
    Q_OBJECT

public:
    class LocalItemDelegate;

    Form_compare_athletes(
        QWidget* parent, Page_host* main_form, Service_provider* context, const std::vector<Person>& athletes,
        const Race_filter& filter,
        const boost::optional<std::pair<boost::gregorian::date, boost::gregorian::date>>& date_range,
        int participants_mode);
    ~Form_compare_athletes() override;

    void get_current_athlete(boost::optional<Person>& person) const;
    void get_current_nation(boost::optional<Nation>& nation) const;
    void get_current_race(boost::optional<Race>& race) const;
    void get_current_event(boost::optional<Event>& event) const;
    // The texts of a race cell at a proxy index; false, leaving the texts alone, elsewhere.
    bool get_cell_texts(const QModelIndex& index, Compare_cell_texts& texts) const;
    // Shows athletes a and b (model rows) on the board; the current pair in either order changes nothing.
    void update_compare_board(int a, int b);

    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    // Escape never closes a page.
    void reject() override;
    void update_ui();
    void on_action_select_athlete_triggered();
    void on_action_select_nation_triggered();
    void on_action_select_event_triggered();
    void on_action_athlete_details_triggered();
    void on_action_race_details_triggered();
    void on_action_export_to_xls_triggered();
    void on_table_compare_activated();

public:
    // Connected explicitly (plain members, so that the layout's wiring by name does not look for
    // objects named after them).
    void on_table_compare_selection_changed(const QItemSelection& selected, const QItemSelection& deselected);
    void on_section_number_clicked();
    void on_action_group_show_triggered(QAction* action);

    QAction* action_select_athlete = nullptr;
    QAction* action_select_nation = nullptr;
    QAction* action_select_event = nullptr;
    QAction* action_athlete_details = nullptr;
    QAction* action_race_details = nullptr;
    QAction* action_export_to_xls = nullptr;
    Page_navigation* navigation = nullptr; // the actions above; a child of the page
    Ui::Form_compare_athletes ui;
    Page_host* main_form;
    Service_provider* context;
    std::vector<Person> athletes;
    std::vector<Race> races;
    boost::optional<QBrush> race_rank_brush;
    boost::optional<QBrush> shooting_brush;
    boost::optional<QBrush> speed_rank_brush;
    QStandardItemModel* model = nullptr;
    QSortFilterProxyModel* proxy = nullptr;
    Compare_cells cells;
    int first_row = -1;
    int second_row = -1;
    bool adjusting_selection = false;
    LocalItemDelegate* delegate = nullptr;
    QActionGroup* show_group = nullptr;
    int show_mode = 0; // 0 all, 1 race rank, 2 shooting, 3 speed rank

private:
    void build_toolbar();
    void build_show_group();
    void apply_brushes();
    void fill_model();
    void add_race_columns();
    QStandardItem* current_item(int column) const;
    void show_board_athlete(int row, QLabel* family, QLabel* given, QLabel* flag);
};
