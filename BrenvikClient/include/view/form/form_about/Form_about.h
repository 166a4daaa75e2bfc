#pragma once

#include "Form_about/ui_Form_about.h"

#include <QDialog>

class Page_host;
struct Service_provider;

// The modal about box: the program's icon and name, the program version and the version of the
// open results database. Fixed in size; changes nothing.
class Form_about : public QDialog
{
    Q_OBJECT

public:
    // Reads the versions; lets Kovra::SQLite::Error pass. main and context must outlive the box.
    Form_about(QWidget* parent, Page_host* main, Service_provider* context);
    ~Form_about() override;

private:
    Ui::Form_about ui;
    Page_host* main;
    Service_provider* context;
};
