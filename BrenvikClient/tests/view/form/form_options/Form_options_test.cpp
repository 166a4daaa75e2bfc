#include "Program_context.h"
#include "Recording_host.h"

#include "View/Form/Slot_guard.h"
#include "view/form/form_options/Form_options.h"

#include <Brenvik/Testing/Message_capture.h>
#include <Brenvik/Testing/Next_modal_dialog.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include <boost/filesystem/operations.hpp>

#include <gtest/gtest.h>

#include <functional>

namespace
{

const QString password_key = QStringLiteral("Brenvik/Update/ProxyPassword");

// Athletes of three nations; the settings' default nation is one of them.
class Options : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const char* code : {"NOR", "GER", "FRA"})
            program.database.add_athlete("Given", "Family", nation_id(code));
        program.settings->set_def_nation("NOR");
        program.settings->save();
    }

    int nation_id(const std::string& code)
    {
        if (code == "NOR")
            return program.database.default_nation_id();
        return program.database.add_nation(code, code + " name");
    }

    Form_options& make_dialog()
    {
        dialog = std::make_unique<Form_options>(nullptr, &host, program.context());
        return *dialog;
    }

    template <typename Widget> Widget* field(const char* name) const
    {
        return dialog->findChild<Widget*>(name);
    }

    QComboBox* combobox(const char* name) const { return field<QComboBox>(name); }
    QGroupBox* use_proxy() const { return field<QGroupBox>("groupbox_use_proxy"); }

    QStringList item_texts(const char* name) const
    {
        QStringList texts;
        for (int index = 0; index < combobox(name)->count(); ++index)
            texts.push_back(combobox(name)->itemText(index));
        return texts;
    }

    Brenvik::Testing::Message_capture messages;
    Program_context program;
    Recording_host host;
    std::unique_ptr<Form_options> dialog;
};

TEST_F(Options, shows_the_settings)
{
    Settings& settings = *program.settings;
    settings.set_language("Russian");
    settings.set_first_day_of_week(7);
    settings.set_def_nation("GER");
    settings.set_translate_athlete_names(false);
    settings.set_proxy_host("proxy.example");
    settings.set_proxy_port(3128);
    settings.set_proxy_user("ann");
    settings.set_proxy_password("s3cret");
    make_dialog();

    EXPECT_EQ(item_texts("combobox_language"), QStringList({"Russian", "English"}));
    EXPECT_EQ(combobox("combobox_language")->currentData(), QVariant("Russian"));
    EXPECT_EQ(combobox("combobox_first_day_of_week")->currentText(), QStringLiteral("Sunday"));
    EXPECT_EQ(item_texts("combobox_def_nation"), QStringList({"FRA", "GER", "NOR"}));
    EXPECT_EQ(combobox("combobox_def_nation")->currentText(), QStringLiteral("GER"));
    EXPECT_FALSE(field<QCheckBox>("checkbox_translate_athlete_names")->isChecked());
    EXPECT_EQ(field<QLineEdit>("edit_proxy_host")->text(), QStringLiteral("proxy.example"));
    EXPECT_EQ(field<QSpinBox>("spin_proxy_port")->value(), 3128);
    EXPECT_EQ(field<QLineEdit>("edit_proxy_user")->text(), QStringLiteral("ann"));
    EXPECT_EQ(field<QLineEdit>("edit_proxy_password")->text(), QStringLiteral("s3cret"));
    EXPECT_EQ(field<QLineEdit>("edit_proxy_password")->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(dialog->actions().contains(host.action_make_screenshot));
}

TEST_F(Options, ok_without_change_rewrites_the_file_and_reports_no_change)
{
    make_dialog();
    boost::filesystem::remove(program.options_path());
    dialog->accept();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(boost::filesystem::exists(program.options_path()));
    EXPECT_FALSE(dialog->changed);
}

struct General_change
{
    const char* name;
    std::function<void(QDialog&)> edit;
    std::function<bool(const Settings&)> stored;
};

TEST_F(Options, each_general_change_is_stored_and_reported)
{
    const General_change changes[] = {
        {"language", [](QDialog& d) { d.findChild<QComboBox*>("combobox_language")->setCurrentIndex(0); },
         [](const Settings& s) { return s.language() == "Russian"; }},
        {"first day of week",
         [](QDialog& d) { d.findChild<QComboBox*>("combobox_first_day_of_week")->setCurrentIndex(6); },
         [](const Settings& s) { return s.first_day_of_week == 7; }},
        {"default nation",
         [](QDialog& d) { d.findChild<QComboBox*>("combobox_def_nation")->setCurrentIndex(0); },
         [](const Settings& s) { return s.def_nation() == "FRA"; }},
        {"athlete names",
         [](QDialog& d) { d.findChild<QCheckBox*>("checkbox_translate_athlete_names")->setChecked(false); },
         [](const Settings& s) { return s.translate_athlete_names == 0; }},
    };
    for (const General_change& change : changes)
    {
        program.reopen_settings();
        make_dialog();
        change.edit(*dialog);
        dialog->accept();
        EXPECT_TRUE(dialog->changed) << change.name;
        program.reopen_settings(); // read back from the file
        EXPECT_TRUE(change.stored(*program.settings)) << change.name;
        program.settings->set_language("English");
        program.settings->set_first_day_of_week(1);
        program.settings->set_def_nation("NOR");
        program.settings->set_translate_athlete_names(true);
        program.settings->save();
    }
}

TEST_F(Options, a_proxy_change_is_saved_without_reporting_a_change)
{
    make_dialog();
    use_proxy()->setChecked(true);
    field<QRadioButton>("button_proxy_type_socks5")->setChecked(true);
    field<QLineEdit>("edit_proxy_host")->setText("proxy.example");
    field<QSpinBox>("spin_proxy_port")->setValue(1080);
    field<QLineEdit>("edit_proxy_user")->setText("ann");
    field<QLineEdit>("edit_proxy_password")->setText("pa55-w0rd");
    dialog->accept();

    EXPECT_FALSE(dialog->changed);
    EXPECT_EQ(program.credentials->secrets().at(password_key), QStringLiteral("pa55-w0rd"));
    const std::string file = program.options_file();
    EXPECT_EQ(file.find("pa55-w0rd"), std::string::npos);
    program.reopen_settings();
    EXPECT_EQ(program.settings->proxy_type, 1);
    EXPECT_EQ(program.settings->proxy_host(), QStringLiteral("proxy.example"));
    EXPECT_EQ(program.settings->proxy_port, 1080);
    EXPECT_EQ(program.settings->proxy_user(), QStringLiteral("ann"));
}

struct Proxy_type_case
{
    int stored;
    bool use_proxy;
    bool socks5;
    int stored_by_ok;
};

TEST_F(Options, stored_proxy_types_show_and_store_as_known_types)
{
    const Proxy_type_case cases[] = {{2, false, false, 2},
                                     {1, true, true, 1},
                                     {3, true, false, 3},
                                     {4, true, false, 3},
                                     {5, true, false, 3}};
    for (const Proxy_type_case& c : cases)
    {
        program.settings->set_proxy_type(c.stored);
        make_dialog();
        EXPECT_EQ(use_proxy()->isChecked(), c.use_proxy) << c.stored;
        EXPECT_EQ(field<QRadioButton>("button_proxy_type_socks5")->isChecked(), c.socks5) << c.stored;
        EXPECT_EQ(field<QRadioButton>("button_proxy_type_http")->isChecked(), !c.socks5) << c.stored;
        dialog->accept();
        EXPECT_EQ(program.settings->proxy_type, c.stored_by_ok) << c.stored;
        EXPECT_FALSE(dialog->changed) << c.stored;
    }
}

TEST_F(Options, unchecking_use_proxy_empties_the_fields)
{
    program.settings->set_proxy_type(1);
    program.settings->set_proxy_host("proxy.example");
    program.settings->set_proxy_port(1080);
    program.settings->set_proxy_user("ann");
    program.settings->set_proxy_password("s3cret");
    make_dialog();

    use_proxy()->setChecked(false);
    use_proxy()->setChecked(true);

    EXPECT_TRUE(field<QRadioButton>("button_proxy_type_http")->isChecked());
    EXPECT_TRUE(field<QLineEdit>("edit_proxy_host")->text().isEmpty());
    EXPECT_EQ(field<QSpinBox>("spin_proxy_port")->value(), 0);
    EXPECT_TRUE(field<QLineEdit>("edit_proxy_user")->text().isEmpty());
    EXPECT_TRUE(field<QLineEdit>("edit_proxy_password")->text().isEmpty());
    dialog->accept();
    EXPECT_EQ(program.settings->proxy_type, 3);
    EXPECT_TRUE(program.settings->proxy_host().isEmpty());
    EXPECT_TRUE(program.settings->proxy_password().isEmpty());
}

TEST_F(Options, a_default_nation_of_no_athlete_becomes_the_first_code)
{
    program.settings->set_def_nation("XYZ");
    make_dialog();
    EXPECT_EQ(combobox("combobox_def_nation")->currentText(), QStringLiteral("FRA"));
    dialog->accept();
    EXPECT_TRUE(dialog->changed);
    EXPECT_EQ(program.settings->def_nation(), QStringLiteral("FRA"));
}

TEST_F(Options, without_athletes_the_default_nation_becomes_empty)
{
    program.database.execute("DELETE FROM Athlete");
    make_dialog();
    EXPECT_EQ(combobox("combobox_def_nation")->count(), 0);
    dialog->accept();
    EXPECT_TRUE(dialog->changed);
    EXPECT_TRUE(program.settings->def_nation().isEmpty());
}

TEST_F(Options, escape_changes_nothing)
{
    const std::string file_before = program.options_file();
    make_dialog();
    combobox("combobox_language")->setCurrentIndex(0);
    field<QLineEdit>("edit_proxy_password")->setText("typed");
    Brenvik::Testing::Next_modal_dialog escape([](QWidget* shown)
                                               { QTest::keyClick(shown, Qt::Key_Escape); });

    EXPECT_EQ(dialog->exec(), QDialog::Rejected);

    EXPECT_FALSE(dialog->changed);
    EXPECT_EQ(program.options_file(), file_before);
    EXPECT_EQ(program.settings->language(), QStringLiteral("English"));
    EXPECT_TRUE(program.credentials->secrets().empty());
}

TEST_F(Options, a_file_that_cannot_be_written_is_shown_and_the_dialog_stays_open)
{
    QStringList errors;
    const Slot_error_presenter previous =
        set_slot_error_presenter([&](QWidget*, const QString& text) { errors.push_back(text); });
    make_dialog();
    boost::filesystem::remove_all(program.user_dir());
    dialog->accept();
    set_slot_error_presenter(previous);
    EXPECT_EQ(errors.size(), 1);
    EXPECT_NE(dialog->result(), QDialog::Accepted);
}

TEST_F(Options, cancel_after_a_failed_save_leaves_the_settings_as_they_were)
{
    QStringList errors;
    const Slot_error_presenter previous =
        set_slot_error_presenter([&](QWidget*, const QString& text) { errors.push_back(text); });
    make_dialog();
    combobox("combobox_language")->setCurrentIndex(0);
    combobox("combobox_first_day_of_week")->setCurrentIndex(4);
    combobox("combobox_def_nation")->setCurrentIndex(0);
    field<QCheckBox>("checkbox_translate_athlete_names")->setChecked(false);
    use_proxy()->setChecked(true);
    field<QLineEdit>("edit_proxy_host")->setText("proxy.example");
    field<QLineEdit>("edit_proxy_password")->setText("typed");
    boost::filesystem::remove_all(program.user_dir());

    dialog->accept();
    dialog->reject();
    set_slot_error_presenter(previous);

    EXPECT_EQ(errors.size(), 1);
    EXPECT_FALSE(dialog->changed);
    const Settings& settings = *program.settings;
    EXPECT_EQ(settings.language(), QStringLiteral("English"));
    EXPECT_EQ(settings.first_day_of_week, 1);
    EXPECT_EQ(settings.def_nation(), QStringLiteral("NOR"));
    EXPECT_EQ(settings.translate_athlete_names, 1);
    EXPECT_EQ(settings.proxy_type, 2);
    EXPECT_TRUE(settings.proxy_host().isEmpty());
    EXPECT_TRUE(settings.proxy_password().isEmpty());
    EXPECT_TRUE(program.credentials->secrets().empty());
}

} // namespace
