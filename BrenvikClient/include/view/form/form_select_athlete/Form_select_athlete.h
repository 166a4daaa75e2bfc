#pragma once

#include "Form_select_athlete/ui_Form_select_athlete.h"

#include <BrenvikLib/Record_types.h>

#include <boost/optional.hpp>

#include <QDialog>

#include <vector>

class Form_widget_race_filter;
class Page_host;
class QAction;
class QButtonGroup;
class QItemSelection;
class QStandardItemModel;
class TableAthletesProxyModel;
struct Service_provider;

// The dialog in which the user picks one athlete: the shared athletes model narrowed by gender,
// nation and a substring of the translated names, an Athlete Details button and the race filter
// (starting on "World Cup"). It accepts only while an athlete is selected; activating a row asks
// for the athlete card instead, and Return in the substring box does nothing. Gender, nation,
// substring, selection and race filter stay between runs. Nothing given is owned: the context,
// the athletes list and the model (row i shows (*athletes)[i]) must outlive the dialog; main_form
// may be null. Database errors of the construction pass.
class Form_select_athlete : public QDialog
{
    Q_OBJECT

public:
    Form_select_athlete(QWidget* parent, Page_host* main_form, Service_provider* context,
                        const std::vector<Person>* athletes, QStandardItemModel* athletes_model);
    ~Form_select_athlete() override;

    // Shows every nation of the athlete's gender without a substring, then selects, centres and
    // focuses the athlete with the person's id. An id that is not listed, or an athlete of neither
    // gender 1 nor 2, changes nothing. The race filter is left as it is.
    void select_athlete(const Person& person);
    // Assigns the selected athlete to the record; leaves it unchanged when none is selected.
    void get_selected_athlete(Person& person) const;
    // The athlete of the first selected row.
    boost::optional<Person> selected_athlete() const;

signals:
    // The athlete card of the selected athlete is asked for (Athlete Details, or a row activated).
    // The dialog stays open; the receiver shows the card modally. An error that the receiver
    // throws is shown in a warning box over the dialog.
    void athlete_details_requested(const Person& person);

public slots:
    // Accepts only while an athlete is selected.
    void accept() override;
    void on_action_athlete_details_triggered();
    // Refilters the table by the checked gender, the current nation and the substring box's text.
    void update_athletes();

protected:
    // The first show fits the dialog to the screen.
    void showEvent(QShowEvent* event) override;

public:
    // Enables OK and Athlete Details exactly while an athlete is selected; the action's tooltip
    // names the athlete.
    void on_selected_athlete_changed(const QItemSelection& selected, const QItemSelection& deselected);

    QAction* action_athlete_details = nullptr;
    Ui::Form_select_athlete ui;
    Page_host* main_form;
    // The caller reads it with race_filter->get_filter after an accepted run.
    Form_widget_race_filter* race_filter = nullptr;
    Service_provider* context;
    const std::vector<Person>* athletes;
    QStandardItemModel* athletes_model;
    TableAthletesProxyModel* proxy = nullptr;
    bool shown = false;
    QButtonGroup* gender_group = nullptr; // Male 1, Female 2

private:
    void fill_nations();
};
