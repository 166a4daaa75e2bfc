/*
 * Runs the main window: toolbar commands open cached selection dialogs, turn an accepted choice
 * into a filter and build a page that show_page pushes onto the history and the stacked widget.
 * Back, forward and close-all move through the history and show its current page, or the empty
 * form when there is none, after which the back and forward actions are enabled from what the
 * history allows. Each command runs inside guard_slot. The selection dialogs are created on first
 * use, reused and deleted in the destructor; the two athlete dialogs share one athletes model.
 */
#include "view/form/form_main/Form_main.h"

#include "Application/Application.h"
#include "Application/Data_source.h"
#include "View/Form/Form_main/Athletes_model.h"
#include "View/Form/Form_main/Page_history.h"
#include "View/Form/Slot_guard.h"
#include "view/form/form_about/Form_about.h"
#include "view/form/form_athlete_details/Form_athlete_details.h"
#include "view/form/form_compare_athletes/Form_compare_athletes.h"
#include "view/form/form_options/Form_options.h"
#include "view/form/form_overview/Form_overview.h"
#include "view/form/form_race_analysis/Form_race_analysis.h"
#include "view/form/form_race_details/Form_race_details.h"
#include "view/form/form_races/Form_races.h"
#include "view/form/form_select_athlete/Form_select_athlete.h"
#include "view/form/form_select_athlete_compare/Form_select_athlete_compare.h"
#include "view/form/form_select_event/Form_select_event.h"
#include "view/form/form_select_nation/Form_select_nation.h"
#include "view/form/form_select_overview/Form_select_overview.h"
#include "view/form/form_select_races/Form_select_races.h"
#include "view/form/form_update/Form_update.h"
#include "view/form/form_widget_race_filter/Form_widget_race_filter.h"

#include <QDialog>
#include <QMessageBox>
#include <QShortcut>
#include <QStandardItemModel>
#include <QTranslator>

Form_main::Form_main(Service_provider* context, Qt::WindowFlags flags)
    : QMainWindow(nullptr, flags), history(std::make_unique<Page_history>()), context(context)
{
    ui.setupUi(this);
    // The menu bar has no menus: shown, it would take the keyboard on every other tap of Alt.
    ui.menubar->hide();
    action_back = ui.action_back;
    action_forward = ui.action_forward;
    action_make_screenshot = ui.action_make_screenshot;
    addAction(ui.action_close_all_windows);
    addAction(ui.action_make_screenshot);
    // Backspace is a second key for Back across the window, forwarding to the back action's
    // trigger.
    shortcut_back = new QShortcut(QKeySequence(Qt::Key_Backspace), this);
    shortcut_back->setContext(Qt::WindowShortcut);
    connect(shortcut_back, &QShortcut::activated, ui.action_back, &QAction::trigger);
    update_navigation();
    equalize_toolbar_button_widths();
    apply_language();
}

Form_main::~Form_main()
{
    // Teardown order: the pages go first, then the cached dialogs, and only then the athletes
    // model, which the athlete dialogs point to and must outlive.
    history.reset();
    discard_cached_dialogs();
    destroy_athletes_model();
    unload_translations();
}

QWidget* Form_main::current_page() const
{
    return history->current_page();
}

int Form_main::page_count() const
{
    return history->size();
}

// Openers: an error while a page is built is shown and leaves the history as it was.

void Form_main::open_athlete_races(const boost::optional<Person>& athlete)
{
    guard_slot(this,
               [&]
               {
                   // The same dialog object is reused on every later opening.
                   if (!form_select_athlete)
                   {
                       // Returns the existing shared model when one is built, else loads all
                       // athletes first.
                       QStandardItemModel* model = build_athletes_model(this, context);
                       form_select_athlete =
                           new Form_select_athlete(this, this, context, &all_athletes, model);
                       connect(form_select_athlete, &Form_select_athlete::athlete_details_requested, this,
                               &Form_main::show_athlete_details);
                   }
                   if (athlete)
                       form_select_athlete->select_athlete(*athlete);
                   // Cancelling leaves the history unchanged.
                   if (form_select_athlete->exec() != QDialog::Accepted)
                       return;
                   Person selected;
                   form_select_athlete->get_selected_athlete(selected);
                   Race_filter filter;
                   form_select_athlete->race_filter->get_filter(filter);
                   show_page(std::make_unique<Form_races>(this, this, context, selected, filter));
               });
}

void Form_main::open_nation_races(const boost::optional<Nation>& nation)
{
    guard_slot(this,
               [&]
               {
                   if (!form_select_nation)
                       form_select_nation = new Form_select_nation(this, this, context);
                   if (nation)
                       form_select_nation->select_nation(nation->id);
                   if (form_select_nation->exec() != QDialog::Accepted)
                       return;
                   Nation selected;
                   form_select_nation->get_selected_nation(selected);
                   Race_filter filter;
                   form_select_nation->race_filter->get_filter(filter);
                   show_page(std::make_unique<Form_races>(this, this, context, selected, filter));
               });
}

void Form_main::open_event_races(const boost::optional<Event>& event)
{
    guard_slot(this,
               [&]
               {
                   if (!form_select_event)
                       form_select_event = new Form_select_event(this, this, context);
                   if (event)
                       form_select_event->select_event(*event);
                   if (form_select_event->exec() != QDialog::Accepted)
                       return;
                   Event selected;
                   form_select_event->get_selected_event(selected);
                   Race_filter filter;
                   form_select_event->get_race_filter(filter);
                   show_page(std::make_unique<Form_races>(this, this, context, selected, filter));
               });
}

void Form_main::open_compare_athletes(const std::vector<Person>& athletes)
{
    guard_slot(this,
               [&]
               {
                   if (!form_select_athlete_compare)
                   {
                       // Reuses the model the athlete dialog may already have built, so both
                       // dialogs show the same rows of all_athletes.
                       QStandardItemModel* model = shared_athletes_model();
                       if (!model)
                           model = build_athletes_model(this, context);
                       form_select_athlete_compare =
                           new Form_select_athlete_compare(this, this, context, &all_athletes, model);
                   }
                   if (!athletes.empty())
                       form_select_athlete_compare->preset_compare_athletes(athletes);
                   if (form_select_athlete_compare->exec() != QDialog::Accepted)
                       return;
                   std::vector<Person> compared;
                   form_select_athlete_compare->get_compare_athletes(compared);
                   Race_filter filter;
                   form_select_athlete_compare->race_filter->get_filter(filter);
                   boost::optional<std::pair<boost::gregorian::date, boost::gregorian::date>> range;
                   form_select_athlete_compare->get_date_range(range);
                   // -1 is what is passed on if the dialog leaves the mode unset.
                   int mode = -1;
                   form_select_athlete_compare->get_participants_mode(mode);
                   show_page(std::make_unique<Form_compare_athletes>(this, this, context, compared, filter,
                                                                     range, mode));
               });
}

void Form_main::show_athlete_details(const Person& athlete)
{
    guard_slot(this,
               [&]
               {
                   // A modal details dialog, not a page, so the history is not touched.
                   Form_athlete_details dialog(this, this, context, athlete);
                   dialog.exec();
               });
}

void Form_main::open_race_details(const Race& race)
{
    guard_slot(this, [&] { show_page(std::make_unique<Form_race_details>(this, this, context, race)); });
}

void Form_main::open_race_analysis(const Race& race, const Race_details& details)
{
    guard_slot(this,
               [&] { show_page(std::make_unique<Form_race_analysis>(this, this, context, race, details)); });
}

// For pages built by a caller-supplied factory, with the same error handling as the other openers.
void Form_main::open_page(const std::function<std::unique_ptr<QWidget>()>& make)
{
    guard_slot(this, [&] { show_page(make()); });
}

// Commands of the toolbar and of the window's own actions.

void Form_main::on_action_athletes_triggered()
{
    open_athlete_races(boost::none);
}

void Form_main::on_action_nations_triggered()
{
    open_nation_races(boost::none);
}

void Form_main::on_action_events_triggered()
{
    open_event_races(boost::none);
}

void Form_main::on_action_races_triggered()
{
    guard_slot(this,
               [&]
               {
                   if (!form_select_races)
                       form_select_races = new Form_select_races(this, this, context);
                   if (form_select_races->exec() != QDialog::Accepted)
                       return;
                   Race_filter filter;
                   form_select_races->race_filter->get_filter(filter);
                   show_page(std::make_unique<Form_races>(this, this, context, filter));
               });
}

void Form_main::on_action_compare_athletes_triggered()
{
    open_compare_athletes({});
}

void Form_main::on_action_overview_triggered()
{
    guard_slot(this,
               [&]
               {
                   if (!form_select_overview)
                       form_select_overview = new Form_select_overview(this, this, context);
                   if (form_select_overview->exec() != QDialog::Accepted)
                       return;
                   Season_statistics_filter filter;
                   form_select_overview->get_filter(filter);
                   show_page(std::make_unique<Form_overview>(this, this, context, filter));
               });
}

void Form_main::on_action_update_triggered()
{
    guard_slot(this,
               [&]
               {
                   // The inner scope destroys the dialog before the language is applied again.
                   bool installed = false;
                   {
                       Form_update dialog(this, this, context);
                       dialog.exec();
                       installed = dialog.installed;
                   }
                   if (installed)
                       apply_language();
               });
}

void Form_main::on_action_options_triggered()
{
    guard_slot(this,
               [&]
               {
                   bool changed = false;
                   {
                       Form_options dialog(this, this, context);
                       dialog.exec();
                       changed = dialog.changed;
                   }
                   if (changed)
                       apply_language();
               });
}

void Form_main::on_action_help_triggered()
{
    guard_slot(
        this,
        [&]
        {
            // The text lists the current shortcut keys in the platform's native notation, so it
            // follows any change to them.
            QMessageBox::information(
                this, windowTitle(),
                tr("Choose what to browse on the toolbar: athletes, nations, events, races, a comparison "
                   "of athletes or a season overview.\n\n"
                   "Back: %1 or %2\nForward: %3\nClose All Windows: %4")
                    .arg(ui.action_back->shortcut().toString(QKeySequence::NativeText),
                         shortcut_back->key().toString(QKeySequence::NativeText),
                         ui.action_forward->shortcut().toString(QKeySequence::NativeText),
                         ui.action_close_all_windows->shortcut().toString(QKeySequence::NativeText)));
        });
}

void Form_main::on_action_about_triggered()
{
    guard_slot(this,
               [&]
               {
                   Form_about dialog(this, this, context);
                   dialog.exec();
               });
}

void Form_main::on_action_back_triggered()
{
    guard_slot(this,
               [&]
               {
                   // Back and forward report whether the position moved; only then is the page
                   // switched.
                   if (history->back())
                       show_current_page();
               });
}

void Form_main::on_action_forward_triggered()
{
    guard_slot(this,
               [&]
               {
                   if (history->forward())
                       show_current_page();
               });
}

void Form_main::on_action_close_all_windows_triggered()
{
    guard_slot(this,
               [&]
               {
                   // With the history empty, show_current_page falls back to the empty form.
                   history->clear();
                   show_current_page();
               });
}

void Form_main::on_action_make_screenshot_triggered()
{
    guard_slot(this, [&] { Application::instance()->make_screenshot(); });
}

// Navigation.

void Form_main::show_page(std::unique_ptr<QWidget> page)
{
    // The raw pointer is taken before the move, after which page is empty; the history takes the
    // page and the stack gets the same widget to display.
    QWidget* shown = page.get();
    history->push_page(std::move(page));
    ui.stack->addWidget(shown);
    show_current_page();
}

void Form_main::show_current_page()
{
    QWidget* page = history->current_page();
    // An empty history shows the placeholder form instead.
    ui.stack->setCurrentWidget(page ? page : ui.form_empty);
    update_navigation();
}

void Form_main::update_navigation()
{
    ui.action_back->setEnabled(history->can_back());
    ui.action_forward->setEnabled(history->can_forward());
    // The Backspace shortcut follows Back, so with nothing to go back to it does not catch the
    // key.
    shortcut_back->setEnabled(ui.action_back->isEnabled());
}

namespace
{
template <typename Dialog> void discard(Dialog*& dialog)
{
    // Nulling the pointer makes the next opener build a fresh dialog.
    delete dialog;
    dialog = nullptr;
}
} // namespace

void Form_main::discard_cached_dialogs()
{
    discard(form_select_athlete);
    discard(form_select_nation);
    discard(form_select_event);
    discard(form_select_races);
    discard(form_select_athlete_compare);
    discard(form_select_overview);
}
