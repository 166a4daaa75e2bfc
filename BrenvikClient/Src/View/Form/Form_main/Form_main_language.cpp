// Language loading of the main window: the translations of one locale, the toolbar's widths.
#include "view/form/form_main/Form_main.h"

#include "Application/Service_provider.h"
#include "Application/Settings.h"
#include "Application/Translation_loader.h"
#include "View/Form/Form_main/Athletes_model.h"
#include "View/Form/Form_main/Page_history.h"

#include <QCoreApplication>
#include <QToolBar>
#include <QTranslator>

#include <algorithm>

// The history's pages, the cached dialogs and the athletes model hold texts from the old language,
// so they are dropped before the new translators are loaded. Only the window's own form texts are
// then retranslated in place.
void Form_main::apply_language()
{
    history->clear();
    show_current_page();
    discard_cached_dialogs();
    destroy_athletes_model();
    load_translations(context->settings->language_locale());
    retranslate();
}

// Loads each configured language in turn and keeps the widest size hint of any toolbar button. For
// example, hints of 80 and 96 give every button a minimum width of 96. The last language in the
// list stays loaded when this returns, so the chosen language has to be loaded again afterwards.
void Form_main::equalize_toolbar_button_widths()
{
    const Settings& settings = *context->settings;
    const QList<QAction*> actions = ui.toolbar->actions();
    int widest = 0;
    for (unsigned index = 0; index < settings.languages.size(); ++index)
    {
        QString name, locale, nation_code;
        settings.get_language_info(index, &name, &locale, &nation_code);
        load_translations(locale);
        retranslate();
        for (QAction* action : actions)
            if (QWidget* button = ui.toolbar->widgetForAction(action))
                widest = std::max(widest, button->sizeHint().width());
    }
    for (QAction* action : actions)
        if (QWidget* button = ui.toolbar->widgetForAction(action))
            button->setMinimumWidth(widest);
}

void Form_main::load_translations(const QString& locale)
{
    // The old locale's translators leave the application before the new set takes their place in
    // translators.
    unload_translations();
    translators = context->translation_loader->load(locale);
}

void Form_main::unload_translations()
{
    for (const auto& translator : translators)
        QCoreApplication::removeTranslator(translator.get());
    translators.clear();
}

void Form_main::retranslate()
{
    ui.retranslateUi(this);
}
