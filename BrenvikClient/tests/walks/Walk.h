#pragma once

// A user's steps through the running program's main window. Each step gives a command through the
// main window's toolbar or a page's toolbar, answers the dialogs it opens as a user would (choosing
// in their widgets, then OK), and checks with GoogleTest's non-fatal checks what the window shows
// afterwards. A step that cannot go on reports a failure and returns null; every dialog it opened
// is closed again, so a failing walk never hangs in a modal dialog.

#include <Brenvik/Testing/Next_modal_dialog.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QString>
#include <QStringList>

#include <BrenvikLib/Record_types.h>

#include <boost/optional.hpp>

#include <gtest/gtest.h>

#include <functional>

class Form_compare_athletes;
class Form_main;
class Form_overview;
class Form_race_analysis;
class Form_race_details;
class Form_races;

class Walk
{
public:
    // Sees each dialog a step answers, just before the answer, and the main window after each
    // page or table that a step showed; name says which ("select_races", "races", ...).
    using Witness = std::function<void(QWidget* widget, const QString& name)>;

    explicit Walk(Form_main& window, Witness witness = Witness());

    // The page the main window shows, when it is a Page; else null.
    template <typename Page> Page* shown() const { return qobject_cast<Page*>(shown_page()); }
    QWidget* shown_page() const;
    QAction* command(const char* name) const; // a main window action by object name

    // Races with the dialog's World Cup preset: the list of World Cup races.
    Form_races* open_world_cup_races();
    // Athletes: the athlete found in the dialog by gender, nation and family name, and the list of
    // their races in the dialog's race filter.
    Form_races* open_races_of(const Person& athlete);
    // Selects the list's first relay, or sprint, and opens its details.
    Form_race_details* open_first_relay(Form_races& list);
    Form_race_details* open_first_sprint(Form_races& list);
    // Selects the first team member of a relay's details (of those whose family name passes which,
    // when given), shows their card and closes it; returns the family name the card showed.
    QString show_card_of_member(Form_race_details& relay,
                                const std::function<bool(const QString& family_name)>& which = {});
    // Triggers a page's Athlete Details action, checks the card's names, flag and photo and closes
    // it; returns the family name the card showed. The history does not change.
    QString show_athlete_card(QAction& details);
    // Race Analysis of a race details page: the analysis page of its race, whose loop actions are
    // Loop 1 .. Loop n, Total (checked: the total columns) and All; each loop chosen shows only its
    // columns and All every loop's, and Total is chosen again at the end.
    Form_race_analysis* open_race_analysis(Form_race_details& details);
    // Chart of an analysis page, with the desktop replaced: in the modal chart dialog checks the
    // first three rows (three curves and their legend), saves the chart and answers No to showing
    // it, switches the chart type, saves again and answers Yes, which shows that file. Returns the
    // files saved, each a PNG image with the legend on it. The witness sees the first question.
    QStringList chart_race_analysis(Form_race_analysis& page);
    // Back and Forward of the main window; expects the page to change to the one given.
    void go_back_to(QWidget* page);
    void go_forward_to(QWidget* page);

    // Overview of the latest season's World Cup, seniors.
    Form_overview* open_latest_world_cup_overview();
    // Selects the first row of the men's athletes table, sorted by its first column: the leader.
    boost::optional<Person> select_overview_leader(Form_overview& page);
    // Shows the men's and women's athletes and nations tables in turn; each must have rows.
    void show_every_overview_table(Form_overview& page);
    // Events: the event the dialog selects (the nearest one of the latest season) and its races.
    Form_races* open_nearest_event();
    // Nations: the nation whose name is given, with only relays checked in the race filter.
    Form_races* open_relays_of(const QString& nation_name);

    // Compare: the first three men of the nation added to the comparison; the comparison page.
    Form_compare_athletes* compare_first_three_men_of(const QString& nation_code);
    // Selects the first count men of the overview and compares them through the page's Compare
    // action and the comparison dialog, which lists them.
    Form_compare_athletes* compare_overview_leaders(Form_overview& overview, int count);
    // Export of the comparison; returns the workbook file that the desktop was asked to open
    // (empty when none), whose folder the caller removes.
    QString export_comparison(Form_compare_athletes& page);

    // Options: the language chosen by its stored name ("English", "Russian"), athlete names
    // translated, OK.
    void choose_language(const QString& language);
    // Options, shown and cancelled.
    void show_options();
    // Update: waits until the dialog has finished (at most 60 s) and closes it. A failing update
    // logs a warning, which the walks' message capture takes as a failure.
    void run_update();
    // About and Help, shown and closed.
    void show_about();
    void show_help();

private:
    // Gives the main window's command, then answers the modal dialog it opens: choose on it, the
    // witness, then its OK button (or reject when accept is false). A dialog of another type, or
    // one that stays open, fails the walk and is rejected.
    template <typename Dialog>
    void answer(QAction* trigger, const QString& name, const std::function<void(Dialog&)>& choose,
                bool accept = true);
    void answer_widget(QWidget* dialog, const QString& name, const std::function<bool(QWidget&)>& choose,
                       bool accept);
    // Selects the list's first race of the competition (its database name) and opens its details;
    // the witness sees them as name.
    Form_race_details* open_first_race_of(Form_races& list, const char* competition, const QString& name);
    // Shows the men's athletes table of the overview, sorted by its first column (the leader first).
    static void page_men_athletes(Form_overview& page);
    void see(QWidget* widget, const QString& name) const;
    void see_page(const QString& name) const;

    Form_main& window;
    Witness witness;
};

template <typename Dialog>
void Walk::answer(QAction* trigger, const QString& name, const std::function<void(Dialog&)>& choose,
                  bool accept)
{
    if (!trigger)
        return;
    Brenvik::Testing::Next_modal_dialog next(
        [&](QWidget* dialog)
        {
            answer_widget(
                dialog, name,
                [&](QWidget& widget)
                {
                    auto* typed = qobject_cast<Dialog*>(&widget);
                    if (!typed)
                        return false;
                    choose(*typed);
                    return true;
                },
                accept);
        });
    trigger->trigger();
}
