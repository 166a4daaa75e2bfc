#pragma once

#include <QMainWindow>

#include <vector>

class QToolBar;
class QTranslator;
struct Service_provider;

// The program's main window. It keeps the service provider without owning it, and owns the Qt
// translators of the current language.
class Form_main : public QMainWindow
{
    Q_OBJECT

public:
    // A top-level window (no parent). Loads every configured language once to size the toolbar
    // buttons, then the current one. Lets every error of loading the translations pass.
    Form_main(Qt::WindowFlags flags, Service_provider* context);
    ~Form_main() override;

    // Discards the shared athletes model, removes and deletes the translators, empties the
    // application's translation tables and loads the files of the translations folder whose stem
    // ends in "_" and the current language's locale (any case): ".qm" into a new installed
    // translator, ".xml" into the athlete-name tables when the name begins with "Athlete_name"
    // (any case), else into the text tables. Then translates the window's texts again. A missing
    // translations folder loads nothing; a malformed XML file throws its parse error.
    void apply_language();

    // Loads each configured language in turn and gives every toolbar button the width of the
    // widest one in any language; the settings' language is restored, not applied.
    void equalize_toolbar_button_widths();

    QToolBar* toolbar;

private:
    void retranslate();

    Service_provider* context;
    std::vector<QTranslator*> translators;
};
