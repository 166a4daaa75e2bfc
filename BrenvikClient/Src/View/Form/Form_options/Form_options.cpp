/*
 * Options dialog that copies the stored settings into its widgets when it is built and writes them
 * back on accept. The settings covered are language, first day of week, default nation,
 * athlete-name translation and proxy. Both write steps run inside a single settings->save_changes
 * call. Afterwards, changed tells the caller whether a general setting differed; proxy edits do
 * not count toward it.
 */
#include "view/form/form_options/Form_options.h"

#include "Application/Data_source.h"
#include "Application/Resources.h"
#include "Application/Service_provider.h"
#include "Application/Settings.h"
#include "View/Base/ItemDelegate.h"
#include "View/Form/Slot_guard.h"
#include "view/form/Page_host.h"

#include <algorithm>

namespace
{

// QNetworkProxy::ProxyType values as the settings store them.
const int socks5_proxy = 1;
const int no_proxy = 2;
const int http_proxy = 3;

} // namespace

Form_options::Form_options(QWidget* parent, Page_host* main, Service_provider* context)
    : QDialog(parent), main(main), context(context)
{
    ui.setupUi(this);
    // Adding the main window's screenshot action here keeps its shortcut working while this dialog
    // has focus.
    addAction(main->action_make_screenshot);
    fill_languages();
    // The setting is 1-based and the combobox index is 0-based: stored 1 selects index 0.
    // write_general_settings adds the 1 back.
    ui.combobox_first_day_of_week->setCurrentIndex(context->settings->first_day_of_week - 1);
    ui.combobox_first_day_of_week->setItemDelegate(new ItemDelegate(ui.combobox_first_day_of_week));
    fill_nations();
    ui.checkbox_translate_athlete_names->setChecked(context->settings->translate_athlete_names != 0);
    fill_proxy();
}

Form_options::~Form_options() = default;

// Each item shows the name translated in the "Language" context. Its data holds the untranslated
// name, which is what write_general_settings compares with settings.language().
void Form_options::fill_languages()
{
    const Settings& settings = *context->settings;
    for (unsigned index = 0; index < settings.languages.size(); ++index)
    {
        QString name, locale, nation_code;
        settings.get_language_info(index, &name, &locale, &nation_code);
        // translate takes a char pointer, so the UTF-8 bytes are kept in a local that lives
        // through the call.
        const QByteArray source = name.toUtf8();
        ui.combobox_language->addItem(context->resources->flag_icon(nation_code),
                                      QCoreApplication::translate("Language", source.constData()), name);
        if (name == settings.language())
            ui.combobox_language->setCurrentIndex(ui.combobox_language->count() - 1);
    }
    ui.combobox_language->setItemDelegate(new ItemDelegate(ui.combobox_language));
}

// Nations are listed by code in ascending order, and the code is both the text and the data of
// each item. If the stored default nation is not among them, the first item added stays current.
void Form_options::fill_nations()
{
    std::vector<Nation> nations;
    context->data_source->get_athlete_nations(&nations);
    std::sort(nations.begin(), nations.end(),
              [](const Nation& left, const Nation& right) { return left.code < right.code; });
    const QString def_nation = context->settings->def_nation();
    for (const Nation& nation : nations)
    {
        ui.combobox_def_nation->addItem(context->resources->flag_icon(nation.code), nation.code, nation.code);
        if (nation.code == def_nation)
            ui.combobox_def_nation->setCurrentIndex(ui.combobox_def_nation->count() - 1);
    }
    ui.combobox_def_nation->setItemDelegate(new ItemDelegate(ui.combobox_def_nation));
}

void Form_options::fill_proxy()
{
    const Settings& settings = *context->settings;
    // The check state is set before the fields are filled. That way, any clearing done by the
    // toggled slot happens before the stored values are written in. Any stored type other than
    // SOCKS5 selects the HTTP button.
    ui.groupbox_use_proxy->setChecked(settings.proxy_type != no_proxy);
    if (settings.proxy_type == socks5_proxy)
        ui.button_proxy_type_socks5->setChecked(true);
    else
        ui.button_proxy_type_http->setChecked(true);
    ui.edit_proxy_host->setText(settings.proxy_host());
    ui.spin_proxy_port->setValue(settings.proxy_port);
    ui.edit_proxy_user->setText(settings.proxy_user());
    ui.edit_proxy_password->setText(settings.proxy_password());
}

// Unchecking the group blanks every proxy field and selects HTTP. Checking it again does not bring
// the old values back.
void Form_options::on_groupbox_use_proxy_toggled(bool checked)
{
    if (checked)
        return;
    ui.button_proxy_type_http->setChecked(true);
    ui.edit_proxy_host->clear();
    ui.spin_proxy_port->setValue(0);
    ui.edit_proxy_user->clear();
    ui.edit_proxy_password->clear();
}

void Form_options::accept()
{
    // Both write steps run inside one save_changes call. The dialog closes only after that call
    // returns.
    guard_slot(this,
               [&]
               {
                   bool general_changed = false;
                   context->settings->save_changes(
                       [&]
                       {
                           general_changed = write_general_settings();
                           write_proxy_settings();
                       });
                   // Proxy edits are written but leave changed untouched.
                   changed = general_changed;
                   QDialog::accept();
               });
}

bool Form_options::write_general_settings()
{
    Settings& settings = *context->settings;
    bool general_changed = false;
    const QString language = ui.combobox_language->currentData().toString();
    if (language != settings.language())
    {
        settings.set_language(language);
        general_changed = true;
    }
    // Index 0 becomes day 1.
    const int first_day_of_week = ui.combobox_first_day_of_week->currentIndex() + 1;
    if (first_day_of_week != settings.first_day_of_week)
    {
        settings.set_first_day_of_week(first_day_of_week);
        general_changed = true;
    }
    const QString def_nation = ui.combobox_def_nation->currentData().toString();
    if (def_nation != settings.def_nation())
    {
        settings.set_def_nation(def_nation);
        general_changed = true;
    }
    const bool translate_names = ui.checkbox_translate_athlete_names->isChecked();
    // The stored value is compared as a bool. For example, a stored 2 with the box checked counts
    // as unchanged.
    if (translate_names != (settings.translate_athlete_names != 0))
    {
        settings.set_translate_athlete_names(translate_names);
        general_changed = true;
    }
    return general_changed;
}

void Form_options::write_proxy_settings()
{
    Settings& settings = *context->settings;
    // Every accept writes all proxy fields. Unchecked maps to no_proxy (2); checked maps to 1 for
    // SOCKS5 and 3 for HTTP.
    if (!ui.groupbox_use_proxy->isChecked())
        settings.set_proxy_type(no_proxy);
    else
        settings.set_proxy_type(ui.button_proxy_type_socks5->isChecked() ? socks5_proxy : http_proxy);
    settings.set_proxy_host(ui.edit_proxy_host->text());
    settings.set_proxy_port(ui.spin_proxy_port->value());
    settings.set_proxy_user(ui.edit_proxy_user->text());
    // The credential store is reached only for a password that changed.
    if (ui.edit_proxy_password->text() != settings.proxy_password())
        settings.set_proxy_password(ui.edit_proxy_password->text());
}
