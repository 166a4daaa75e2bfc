/*
 * Drives the athlete selection dialog over a small database of seven athletes in three nations.
 * `SetUp` builds the shared athletes model, which also fills the global `all_athletes`, and hands
 * both to the dialog. `TearDown` destroys the dialog before the model it uses. The tests read the
 * filtered table, the selection, and the enabled state of OK and the details action after clicking
 * gender buttons, choosing nations, typing substrings and preselecting athletes. They also check
 * that the details request keeps the dialog open while OK closes it.
 */
#include "Program_context.h"

#include "View/Form/Form_main/Athletes_model.h"
#include "view/form/form_select_athlete/Form_select_athlete.h"
#include "view/form/form_widget_race_filter/Form_widget_race_filter.h"

#include <QAction>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace
{

// Three men, three women and one athlete of gender 3 in three nations (NOR, SWE, GER).
class Select_athlete_test : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto& fixture = environment.database;
        // The fixture's default nation shows as NOR in the nation list below.
        const int norway = fixture.default_nation_id();
        const int sweden = fixture.add_nation("SWE", "Sweden");
        const int germany = fixture.add_nation("GER", "Germany");
        fixture.add_athlete("Anton", "Smirnov", norway, 1);
        fixture.add_athlete("Kasmir", "Lund", sweden, 1);
        fixture.add_athlete("Benedikt", "Doll", germany, 1);
        smistad = fixture.add_athlete("Ingrid", "Smistad", norway, 2);
        fixture.add_athlete("Hanna", "Berg", sweden, 2);
        fixture.add_athlete("Franziska", "Schmidt", germany, 2);
        // Gender 3 is neither man nor woman, so this athlete can never be listed by the dialog.
        mixed = fixture.add_athlete("Mixed", "Smith", norway, 3);
        // The model and `all_athletes` must exist before the dialog, which is given both.
        model = build_athletes_model(nullptr, environment.context());
        dialog = std::make_unique<Form_select_athlete>(nullptr, nullptr, environment.context(), &all_athletes,
                                                       model);
    }

    void TearDown() override
    {
        // The dialog goes first because it still refers to the shared model.
        dialog.reset();
        destroy_athletes_model();
    }

    QStringList shown_family_names() const
    {
        QStringList names;
        // Reads the view's model, which holds only the filtered and sorted rows, not the shared
        // one; column 0 holds the family name.
        const QAbstractItemModel* table = dialog->ui.table_athletes->model();
        for (int row = 0; row < table->rowCount(); ++row)
            names << table->index(row, 0).data().toString();
        return names;
    }

    QString selected_family_name() const
    {
        const boost::optional<Person> person = dialog->selected_athlete();
        return person ? QString::fromStdString(person->family_name) : QString();
    }

    void choose_nation(const QString& code)
    {
        // `findText("")` picks the blank item that stands for any nation.
        dialog->ui.combobox_nations->setCurrentIndex(dialog->ui.combobox_nations->findText(code));
    }

    Person athlete(int id) const
    {
        Person person;
        person.id = id;
        return person;
    }

    Program_context environment;
    QStandardItemModel* model = nullptr;
    std::unique_ptr<Form_select_athlete> dialog;
    int smistad = 0;
    int mixed = 0;
};

TEST_F(Select_athlete_test, the_shared_model_is_built_once_and_torn_down_with_the_athletes)
{
    // Rows follow the order of insertion, so Smirnov, added first, is row 0, and column 2 holds
    // the nation code.
    EXPECT_EQ(model->rowCount(), 7);
    EXPECT_EQ(model->columnCount(), 4);
    EXPECT_EQ(model->index(0, 0).data().toString(), "Smirnov");
    EXPECT_EQ(model->index(0, 2).data().toString(), "NOR");
    // A second build returns the same pointer instead of a new model.
    EXPECT_EQ(build_athletes_model(nullptr, environment.context()), model);
    EXPECT_EQ(all_athletes.size(), 7u);

    dialog.reset();
    destroy_athletes_model();
    EXPECT_EQ(shared_athletes_model(), nullptr);
    EXPECT_TRUE(all_athletes.empty());

    // Added after the teardown, so it only shows up if the rebuild reads the database again (8
    // rows).
    environment.database.add_athlete("Late", "Comer", environment.database.default_nation_id(), 1);
    model = build_athletes_model(nullptr, environment.context());
    EXPECT_EQ(shared_athletes_model(), model);
    EXPECT_EQ(model->rowCount(), 8);
    EXPECT_EQ(all_athletes.size(), 8u);
}

TEST_F(Select_athlete_test, a_fresh_dialog_shows_the_men_sorted_with_the_first_selected)
{
    // Only men are shown, sorted by family name, and the first row is selected.
    EXPECT_EQ(shown_family_names(), (QStringList{"Doll", "Lund", "Smirnov"}));
    EXPECT_EQ(selected_family_name(), "Doll");
    EXPECT_TRUE(dialog->ui.button_ok->isEnabled());
    EXPECT_TRUE(dialog->action_athlete_details->isEnabled());
    EXPECT_EQ(dialog->race_filter->ui.combobox_presets->currentText(), "World Cup");
    QStringList nations;
    for (int index = 0; index < dialog->ui.combobox_nations->count(); ++index)
        nations << dialog->ui.combobox_nations->itemText(index);
    // The nation list starts with a blank entry for any nation, followed by the codes sorted.
    EXPECT_EQ(nations, (QStringList{"", "GER", "NOR", "SWE"}));
}

TEST_F(Select_athlete_test, gender_nation_and_substring_narrow_the_table)
{
    const struct
    {
        bool woman;
        const char* nation; // "" any
        const char* substring;
        QStringList shown;
    } cases[] = {
        {false, "", "SMI", {"Lund", "Smirnov"}},
        {false, "", "smi", {"Lund", "Smirnov"}},
        {false, "NOR", "smi", {"Smirnov"}},
        {false, "GER", "SMI", {}},
        {false, "SWE", "", {"Lund"}},
        {true, "", "", {"Berg", "Schmidt", "Smistad"}},
        {true, "", "SMI", {"Smistad"}},
        {true, "NOR", "", {"Smistad"}},
        {true, "GER", "smi", {}},
    };
    // Every round sets gender, nation and substring again, so no case depends on the one before.
    for (const auto& item : cases)
    {
        const std::string label =
            std::string(item.woman ? "woman " : "man ") + item.nation + " " + item.substring;
        (item.woman ? dialog->ui.button_gender_woman : dialog->ui.button_gender_man)->click();
        choose_nation(item.nation);
        dialog->ui.combobox_substring->setEditText(item.substring);

        EXPECT_EQ(shown_family_names(), item.shown) << label;
        // OK and the details action must follow whether something is selected, including the empty
        // results.
        const bool selected = dialog->selected_athlete().has_value();
        EXPECT_EQ(dialog->ui.button_ok->isEnabled(), selected) << label;
        EXPECT_EQ(dialog->action_athlete_details->isEnabled(), selected) << label;
    }
}

TEST_F(Select_athlete_test, preselecting_a_woman_resets_the_filters_and_selects_her)
{
    choose_nation("SWE");
    dialog->ui.combobox_substring->setEditText("lun");
    // Preselecting a woman switches the gender, resets the nation to data -1 and clears the search
    // before selecting her; the race filter preset is left alone.
    dialog->select_athlete(athlete(smistad));

    EXPECT_TRUE(dialog->ui.button_gender_woman->isChecked());
    EXPECT_EQ(dialog->ui.combobox_nations->currentData().toInt(), -1);
    EXPECT_EQ(dialog->ui.combobox_substring->currentText(), "");
    EXPECT_EQ(shown_family_names(), (QStringList{"Berg", "Schmidt", "Smistad"}));
    EXPECT_EQ(selected_family_name(), "Smistad");
    EXPECT_TRUE(dialog->ui.button_ok->isEnabled());
    EXPECT_EQ(dialog->race_filter->ui.combobox_presets->currentText(), "World Cup");
}

TEST_F(Select_athlete_test, preselecting_an_athlete_that_cannot_be_listed_changes_nothing)
{
    // An unknown id and the gender-3 athlete both cannot be shown, so the filters set just before
    // must survive unchanged.
    for (const int id : {9999, mixed})
    {
        choose_nation("SWE");
        dialog->ui.combobox_substring->setEditText("lun");
        dialog->select_athlete(athlete(id));

        EXPECT_TRUE(dialog->ui.button_gender_man->isChecked()) << id;
        EXPECT_EQ(dialog->ui.combobox_nations->currentText(), "SWE") << id;
        EXPECT_EQ(dialog->ui.combobox_substring->currentText(), "lun") << id;
        EXPECT_EQ(shown_family_names(), (QStringList{"Lund"})) << id;
    }
}

TEST_F(Select_athlete_test, return_in_the_search_box_leaves_the_dialog_open)
{
    dialog->show();
    // Return in the search box must neither accept nor trigger OK, which is why OK is not an
    // auto-default button.
    QTest::keyClick(dialog->ui.combobox_substring->lineEdit(), 'd');
    QTest::keyClick(dialog->ui.combobox_substring->lineEdit(), Qt::Key_Return);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_FALSE(dialog->ui.button_ok->autoDefault());

    dialog->ui.button_ok->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

TEST_F(Select_athlete_test, activating_a_row_or_athlete_details_asks_for_the_card_and_keeps_the_dialog_open)
{
    std::vector<int> requested;
    QObject::connect(dialog.get(), &Form_select_athlete::athlete_details_requested,
                     [&requested](const Person& person) { requested.push_back(person.id); });
    dialog->show();
    QTableView* table = dialog->ui.table_athletes;
    // Row 2 of the sorted men (Doll, Lund, Smirnov) is Smirnov.
    const QRect row = table->visualRect(table->model()->index(2, 0));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
    // The click selects the row and the double click asks for the card; triggering the action then
    // asks once more, so two requests are expected.
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
    dialog->action_athlete_details->trigger();

    // Smirnov was added first, so he heads `all_athletes`.
    const int smirnov = all_athletes.front().id;
    EXPECT_EQ(requested, (std::vector<int>{smirnov, smirnov}));
    EXPECT_TRUE(dialog->isVisible());
    Person person;
    dialog->get_selected_athlete(person);
    EXPECT_EQ(person.family_name, "Smirnov");
    EXPECT_EQ(person.nation.code, "NOR");
}

} // namespace
