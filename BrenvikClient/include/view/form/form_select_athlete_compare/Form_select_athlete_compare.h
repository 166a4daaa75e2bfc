#pragma once

#include "Form_select_athlete_compare/ui_Form_select_athlete_compare.h"

#include <BrenvikLib/Record_types.h>

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <boost/optional.hpp>

#include <QDialog>
#include <QIcon>
#include <QSortFilterProxyModel>

#include <utility>
#include <vector>

class Form_widget_race_filter;
class Page_host;
class QButtonGroup;
class QStandardItemModel;
class TableAthletesProxyModel;
struct Service_provider;

// The dialog in which the user chooses what to compare: athletes of one gender from the shared
// athletes model (one list per gender, in the order added), the race filter (starting on
// "World Cup"), an optional date range and the participants a race must have. Compare is enabled
// from two athletes on. Everything stays between runs. Nothing given is owned: the context, the
// athletes list and the model (row i shows (*athletes)[i]) must outlive the dialog; main_form may be
// null. Database errors of the construction pass.
class Form_select_athlete_compare : public QDialog
{
    Q_OBJECT

public:
    // Shows exactly the source rows in *rows; with no list, nothing.
    class TableAthletesCompareProxyModel : public QSortFilterProxyModel
    {
    public:
        using QSortFilterProxyModel::invalidateFilter;
        using QSortFilterProxyModel::QSortFilterProxyModel;
        const std::vector<int>* rows = nullptr;

    protected:
        bool filterAcceptsRow(int source_row, const QModelIndex& source_parent) const override;
    };

    Form_select_athlete_compare(QWidget* parent, Page_host* main_form, Service_provider* context,
                                const std::vector<Person>* athletes, QStandardItemModel* athletes_model);
    ~Form_select_athlete_compare() override;

    // Checks the first athlete's gender, shows every nation without a substring and replaces that
    // gender's list with the given athletes (those not in the athletes list are skipped).
    void preset_compare_athletes(const std::vector<Person>& compare_athletes);
    // Appends the athletes of the shown list in the order added.
    void get_compare_athletes(std::vector<Person>& compare_athletes) const;
    // Empty while no range is given; else the two dates, the earlier first.
    void
    get_date_range(boost::optional<std::pair<boost::gregorian::date, boost::gregorian::date>>& range) const;
    // -3 no condition, -2 every athlete started, -1 at least one started, else an athlete's id.
    void get_participants_mode(int& mode) const;

public slots:
    void update_athletes();
    void update_ui();
    void on_action_add_compare_triggered();
    void on_action_remove_compare_triggered();
    void on_groupbox_specify_date_range_toggled(bool on);

protected:
    // The first show adjusts the size and fits the dialog to the screen.
    void showEvent(QShowEvent* event) override;

public:
    // Connected explicitly (plain members, so that the layout's wiring by name does not look for
    // objects named after them).
    void on_gender_changed();
    void on_action_athlete_activated(const QModelIndex& index);
    void on_action_athlete_compare_activated(const QModelIndex& index);

    Ui::Form_select_athlete_compare ui;
    Page_host* main_form;
    // The caller reads it with race_filter->get_filter after an accepted run.
    Form_widget_race_filter* race_filter = nullptr;
    Service_provider* context;
    const std::vector<Person>* athletes;
    QStandardItemModel* athletes_model;
    TableAthletesProxyModel* athletes_proxy = nullptr;
    TableAthletesCompareProxyModel* compare_proxy = nullptr;
    bool shown_once = false;
    QButtonGroup* gender_group = nullptr; // Male 1, Female 2
    std::vector<int> compare_rows_men;
    std::vector<int> compare_rows_women;
    int fixed_participant_items = 0;
    int default_participant_index = 0;

private:
    std::vector<int>& shown_rows();
    const std::vector<int>& shown_rows() const;
    void show_compare_list();
    void fill_nations();
    void fill_participants();
    // The flag of the nation for the participants box; for a code without a flag (the fixed items
    // have the empty code) a blank of a flag's width and a line's height.
    QIcon participant_icon(const QString& nation_code) const;
    void align_widths();
    void open_athlete_card(const QSortFilterProxyModel* proxy, const QModelIndex& index);
};
