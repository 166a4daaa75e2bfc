#pragma once

#include "Form_main/ui_Form_main.h"

#include "view/form/Page_host.h"

#include <QMainWindow>

#include <functional>
#include <memory>
#include <vector>

class Form_select_athlete;
class Form_select_event;
class Form_select_nation;
class Form_select_races;
class QDialog;
class QShortcut;
class QTranslator;
class Form_select_athlete_compare;
class Page_history;
class Form_select_overview;
struct Service_provider;

// The program's one top-level window: a toolbar of the top-level commands over a stack of result
// pages with a back and forward history. It keeps the service provider without owning it, and
// owns its layout, the page history, the cached selection dialogs and the Qt translators of the
// current language. No slot or opener lets an exception leave it (see Slot_guard.h).
class Form_main : public QMainWindow, public Page_host
{
    Q_OBJECT

public:
    // A top-level window (no parent). Builds the layout and the empty history, gives every toolbar
    // button the width of the widest one in any configured language, then loads the current
    // language. context must outlive the window.
    explicit Form_main(Service_provider* context, Qt::WindowFlags flags = Qt::WindowFlags());
    // Deletes the history first (with every page), then the cached dialogs, the shared athletes
    // model and the translators.
    ~Form_main() override;

    void open_athlete_races(const boost::optional<Person>& athlete) override;
    void open_nation_races(const boost::optional<Nation>& nation) override;
    void open_event_races(const boost::optional<Event>& event) override;
    void open_compare_athletes(const std::vector<Person>& athletes) override;
    void show_athlete_details(const Person& athlete) override;
    void open_race_details(const Race& race) override;
    void open_race_analysis(const Race& race, const Race_details& details) override;

    // Builds a page with make and shows it: the pages after the current one are deleted, the new
    // page is appended to the history, added to the stack and made current. When make throws,
    // the error is shown and the history, the stack and the cached dialogs stay as they were.
    void open_page(const std::function<std::unique_ptr<QWidget>()>& make);

    // Enables Back (and the Backspace shortcut) when a page comes before the current one, and
    // Forward when one follows it.
    void update_navigation();

    // Discards every page, the cached dialogs and the shared athletes model, then loads the
    // translations of the settings' language (every file of the translations folder when the
    // language is not configured) and translates the window's texts again.
    void apply_language();

    // Loads each configured language in turn and gives every toolbar button the width of the
    // widest one in any of them. The settings are neither read for the language nor written.
    void equalize_toolbar_button_widths();

    // The page shown; null while the empty page is.
    QWidget* current_page() const;
    // The number of pages in the history.
    int page_count() const;

private slots:
    void on_action_athletes_triggered();
    void on_action_nations_triggered();
    void on_action_events_triggered();
    void on_action_races_triggered();
    void on_action_compare_athletes_triggered();
    void on_action_overview_triggered();
    void on_action_update_triggered();
    void on_action_options_triggered();
    void on_action_help_triggered();
    void on_action_about_triggered();
    void on_action_back_triggered();
    void on_action_forward_triggered();
    void on_action_close_all_windows_triggered();
    void on_action_make_screenshot_triggered();

private:
    void show_page(std::unique_ptr<QWidget> page);
    void show_current_page();
    void discard_cached_dialogs();
    void load_translations(const QString& locale);
    void unload_translations();
    void retranslate();

    Ui::Form_main ui;
    std::unique_ptr<Page_history> history;
    // The selection dialogs, made on first use and kept until the next reload; Qt children of the
    // window, deleted by discard_cached_dialogs.
    Form_select_athlete* form_select_athlete = nullptr;
    Form_select_nation* form_select_nation = nullptr;
    Form_select_event* form_select_event = nullptr;
    Form_select_races* form_select_races = nullptr;
    Form_select_athlete_compare* form_select_athlete_compare = nullptr;
    Form_select_overview* form_select_overview = nullptr;
    Service_provider* context;
    QShortcut* shortcut_back = nullptr;
    std::vector<std::unique_ptr<QTranslator>> translators;
};
