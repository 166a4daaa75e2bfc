/*
 * A dialog that holds only the race filter widget, started on preset 1, and an OK button that
 * accepts.
 */
#include "view/form/form_select_races/Form_select_races.h"

#include "View/Base/Widget_helpers.h"
#include "View/Form/Screenshot_action.h"
#include "view/form/form_widget_race_filter/Form_widget_race_filter.h"

Form_select_races::Form_select_races(QWidget* parent, Page_host* main, Service_provider* provider)
    : QDialog(parent), main(main), provider(provider)
{
    ui.setupUi(this);
    race_filter = new Form_widget_race_filter(this, ui.widget_race_filter, provider);
    race_filter->ui.combobox_presets->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, so the preset handler is called directly to fill
    // the filter.
    race_filter->on_combobox_presets_activated(1);
    add_screenshot_action(this, main);
    adjustSize();
    connect(ui.button_ok, &QPushButton::clicked, this, &QDialog::accept);
}

Form_select_races::~Form_select_races() = default;

void Form_select_races::showEvent(QShowEvent* event)
{
    // The window is fitted only on the first show, so later resizing by the user is kept.
    if (!shown)
    {
        shown = true;
        fit_window_to_screen(this);
    }
    QDialog::showEvent(event);
}
