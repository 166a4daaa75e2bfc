/*
 * Drives the nation selection dialog with three nations that have teams and one that has none,
 * while a test translator renames Germany. The translator is installed before the dialog is built
 * and removed after it is destroyed. The tests check the listing by translated name, filtering by
 * substring, when Return, double click and `accept()` close the dialog, and how preselecting by id
 * clears the search.
 */
#include "Program_context.h"

#include "view/form/form_select_nation/Form_select_nation.h"
#include "view/form/form_widget_race_filter/Form_widget_race_filter.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>

namespace
{

// Gives "Germany" the name "Deutschland" in the context "Nation_name".
class Nation_name_translator : public QTranslator
{
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // Only this one name is translated; an empty result leaves every other name as it is.
        if (QByteArray(context) == "Nation_name" && QByteArray(source) == "Germany")
            return QStringLiteral("Deutschland");
        return QString();
    }
    bool isEmpty() const override { return false; }
};

// Three nations with teams, listed by id as Sweden, Germany, Österreich, by code as AUT, GER, SWE
// and by translated name as Deutschland, Sweden, Österreich; one nation without a team.
class Select_nation_test : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Installed before the dialog is built so that the names it lists are already translated.
        QCoreApplication::installTranslator(&translator);
        sweden = environment.add_team_nation("SWE", "Sweden");
        germany = environment.add_team_nation("GER", "Germany");
        austria = environment.add_team_nation("AUT", "\xC3\x96sterreich");
        // Finland has no team, so it must never be listed.
        environment.database.add_nation("FIN", "Finland");
        dialog = std::make_unique<Form_select_nation>(nullptr, nullptr, environment.context());
    }

    void TearDown() override
    {
        dialog.reset();
        QCoreApplication::removeTranslator(&translator);
    }

    QStringList shown_names() const
    {
        QStringList names;
        const QAbstractItemModel* model = dialog->ui.table_nations->model();
        for (int row = 0; row < model->rowCount(); ++row)
            names << model->index(row, 0).data().toString();
        return names;
    }

    int selected_id() const
    {
        const boost::optional<Nation> nation = dialog->selected_nation();
        return nation ? nation->id : -1;
    }

    void type(const QString& text) { dialog->ui.combobox_substring->setEditText(text); }

    Nation_name_translator translator;
    Program_context environment;
    std::unique_ptr<Form_select_nation> dialog;
    int sweden = 0;
    int germany = 0;
    int austria = 0;
};

// The same UTF-8 bytes as in `SetUp`, so the comparisons match exactly.
const QString oesterreich = QString::fromUtf8("\xC3\x96sterreich");

TEST_F(Select_nation_test, lists_nations_with_teams_by_translated_name_first_selected)
{
    // Sorted by translated name, with Österreich placed after Sweden; column 1 holds the code, and
    // the first row is selected.
    EXPECT_EQ(shown_names(), (QStringList{"Deutschland", "Sweden", oesterreich}));
    EXPECT_EQ(dialog->ui.table_nations->model()->index(0, 1).data().toString(), "GER");
    EXPECT_EQ(selected_id(), germany);
    EXPECT_TRUE(dialog->ui.button_ok->isEnabled());
    EXPECT_EQ(dialog->race_filter->ui.combobox_presets->currentText(), "World Cup");
}

TEST_F(Select_nation_test, a_substring_keeps_the_nations_whose_translated_name_or_code_contain_it)
{
    const struct
    {
        const char* substring;
        QStringList shown;
    } cases[] = {
        {"swe", {"Sweden"}}, {"gEr", {"Deutschland"}},    {"LAND", {"Deutschland"}},
        {"many", {}},        {"\xC3\xB6", {oesterreich}}, {"e", {"Deutschland", "Sweden", oesterreich}},
    };
    for (const auto& item : cases)
    {
        type(QString::fromUtf8(item.substring));
        EXPECT_EQ(shown_names(), item.shown) << item.substring;
    }
}

TEST_F(Select_nation_test, a_search_without_match_disables_ok_and_enter)
{
    dialog->show();
    type("xyz");
    EXPECT_EQ(dialog->ui.table_nations->model()->rowCount(), 0);
    EXPECT_EQ(selected_id(), -1);
    EXPECT_FALSE(dialog->ui.button_ok->isEnabled());

    // Return and `accept()` both leave the dialog open and rejected while nothing is selected.
    QTest::keyClick(dialog->ui.combobox_substring->lineEdit(), Qt::Key_Return);
    dialog->accept();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
}

TEST_F(Select_nation_test, enter_in_the_search_accepts_while_a_nation_is_selected)
{
    dialog->show();
    // With the first nation selected from the start, Return in the search box accepts right away.
    QTest::keyClick(dialog->ui.combobox_substring->lineEdit(), Qt::Key_Return);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

TEST_F(Select_nation_test, preselecting_clears_the_search_and_selects_a_listed_nation)
{
    type("swe");
    // Preselecting a nation hidden by the search clears the search and shows all three rows again.
    dialog->select_nation(austria);
    EXPECT_EQ(dialog->ui.combobox_substring->currentText(), "");
    EXPECT_EQ(shown_names().size(), 3);
    EXPECT_EQ(selected_id(), austria);
    EXPECT_TRUE(dialog->ui.button_ok->isEnabled());

    type("swe");
    dialog->ui.table_nations->selectRow(0);
    // An unknown id changes neither the search text nor the selection, so the Sweden row selected
    // by hand stays selected.
    dialog->select_nation(9999);
    EXPECT_EQ(dialog->ui.combobox_substring->currentText(), "swe");
    EXPECT_EQ(selected_id(), sweden);
}

TEST_F(Select_nation_test, double_clicking_a_row_accepts_that_nation)
{
    dialog->show();
    QTableView* table = dialog->ui.table_nations;
    // Row 1 of the sorted list is Sweden.
    const QRect row = table->visualRect(table->model()->index(1, 0));
    // A double click arrives as a click, then the double-click event.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());

    // The double click alone accepts; OK is never pressed.
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    Nation nation;
    dialog->get_selected_nation(nation);
    EXPECT_EQ(nation.id, sweden);
    EXPECT_EQ(nation.code, "SWE");
    EXPECT_EQ(nation.name, "Sweden");
}

} // namespace
