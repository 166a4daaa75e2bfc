#pragma once

#include "Form_select_overview/ui_Form_select_overview.h"

#include <QDialog>

class Page_host;
class QButtonGroup;
struct Season_statistics_filter;
struct Service_provider;

// The dialog of the Overview command: one season (latest first, in columns of six), one age
// class and one cup level (World Cup 3 or European Cup 5), all exclusive. The seasons are read
// once, at construction; the choices stay between runs. Without any season OK is disabled.
// Neither pointer is owned; the provider must outlive the dialog, main may be null.
class Form_select_overview : public QDialog
{
    Q_OBJECT

public:
    Form_select_overview(QWidget* parent, Page_host* main, Service_provider* provider);
    ~Form_select_overview() override;

    // The checked season, level and age class ids (-1 where no button is checked).
    void get_filter(Season_statistics_filter& filter) const;

protected:
    // The first show fits the dialog to the screen.
    void showEvent(QShowEvent* event) override;

public:
    Ui::Form_select_overview ui;
    Page_host* main;
    Service_provider* provider;
    bool shown = false;
    // Button ids: the season year; age classes 1-3; levels 3 and 5.
    QButtonGroup* season_group = nullptr;
    QButtonGroup* age_class_group = nullptr;
    QButtonGroup* level_group = nullptr;
};
