#pragma once

#include "Form_options/ui_Form_options.h"

#include <QDialog>

class Page_host;
struct Service_provider;

// The modal options dialog: the interface language, the first day of the week, the default
// nation, the translation of athlete names and the update proxy. It shows the settings when it
// is made; OK writes the edited values back into the settings and saves the options file (the
// proxy password goes masked from its field to the credential store through the settings, never
// into the file). Escape and the close box change nothing.
class Form_options : public QDialog
{
    Q_OBJECT

public:
    // Reads the settings and the athletes' nations; lets Kovra::SQLite::Error pass. main and
    // context must outlive the dialog.
    Form_options(QWidget* parent, Page_host* main, Service_provider* context);
    ~Form_options() override;

    // Set by an OK that saved when the language, the first day of the week, the default nation or
    // the translation of athlete names now differ from what the settings held; the proxy settings
    // do not count. The main window reads it after exec(), not exec()'s result.
    bool changed = false;

public slots:
    // Writes the values back, saves the options file and closes with Accepted. When the file
    // cannot be written the error is shown, the settings in memory are as they were before and
    // the dialog stays open.
    void accept() override;

private slots:
    // Unchecking empties the proxy fields and selects HTTP (the settings' defaults).
    void on_groupbox_use_proxy_toggled(bool checked);

private:
    void fill_languages();
    void fill_nations();
    void fill_proxy();
    bool write_general_settings(); // true when an option that counts for changed differs
    void write_proxy_settings();

    Ui::Form_options ui;
    Page_host* main;
    Service_provider* context;
};
