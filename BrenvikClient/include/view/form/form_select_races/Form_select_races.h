#pragma once

#include "Form_select_races/ui_Form_select_races.h"

#include <QDialog>

class Form_widget_race_filter;
class Page_host;
struct Service_provider;

// The dialog of the Races command: the race filter and OK. It starts on the "World Cup" preset
// and keeps whatever the user leaves in the filter, also after a cancelled run. Neither pointer
// is owned; the provider must outlive the dialog, main may be null.
class Form_select_races : public QDialog
{
    Q_OBJECT

public:
    Form_select_races(QWidget* parent, Page_host* main, Service_provider* provider);
    ~Form_select_races() override;

protected:
    // The first show fits the dialog to the screen.
    void showEvent(QShowEvent* event) override;

public:
    Ui::Form_select_races ui;
    Page_host* main;
    // After an accepted run the caller reads the filter with race_filter->get_filter.
    Form_widget_race_filter* race_filter = nullptr;
    Service_provider* provider;
    bool shown = false;
};
