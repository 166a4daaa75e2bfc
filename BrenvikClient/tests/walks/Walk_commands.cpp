#include "Walk.h"

#include "Table_cells.h"
#include "Walk_texts.h"
#include "Workbook_catcher.h"

#include "View/Form/Form_select_athlete/TableAthletesProxyModel.h"
#include "view/form/form_about/Form_about.h"
#include "view/form/form_compare_athletes/Form_compare_athletes.h"
#include "view/form/form_main/Form_main.h"
#include "view/form/form_options/Form_options.h"
#include "view/form/form_overview/Form_overview.h"
#include "view/form/form_select_athlete_compare/Form_select_athlete_compare.h"
#include "view/form/form_update/Form_update.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <algorithm>

using namespace Table_cells;
using namespace Walk_texts;

// Comparisons.

Form_compare_athletes* Walk::compare_first_three_men_of(const QString& nation_code)
{
    std::vector<int> chosen;
    answer<Form_select_athlete_compare>(
        command("action_compare_athletes"), QStringLiteral("select_compare"),
        [&](Form_select_athlete_compare& dialog)
        {
            dialog.ui.button_gender_man->click();
            dialog.ui.combobox_nations->setCurrentIndex(dialog.ui.combobox_nations->findText(nation_code));
            QTableView& athletes = *dialog.ui.table_athletes;
            ASSERT_GE(athletes.model()->rowCount(), 3);
            select_rows(athletes, 0, 2);
            for (int row = 0; row < 3; ++row)
            {
                const int source = dialog.athletes_proxy->mapToSource(athletes.model()->index(row, 0)).row();
                chosen.push_back((*dialog.athletes)[source].id);
            }
            dialog.ui.button_add_compare->click();
            EXPECT_EQ(dialog.ui.table_athletes_compare->model()->rowCount(), 3);
        });
    auto* page = shown<Form_compare_athletes>();
    if (!page)
        return nullptr;
    const QAbstractItemModel& model = *page->ui.table_compare->model();
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_GT(model.columnCount(), 3);
    std::vector<int> compared;
    for (const Person& athlete : page->athletes)
        compared.push_back(athlete.id);
    std::sort(chosen.begin(), chosen.end());
    std::sort(compared.begin(), compared.end());
    EXPECT_EQ(compared, chosen);
    see_page(QStringLiteral("compare"));
    return page;
}

Form_compare_athletes* Walk::compare_overview_leaders(Form_overview& overview, int count)
{
    page_men_athletes(overview);
    select_rows(*overview.ui.table_mathletes, 0, count - 1);
    const std::vector<Person> leaders = overview.get_selected_athletes();
    if (static_cast<int>(leaders.size()) != count)
    {
        ADD_FAILURE() << "The overview lists fewer than " << count << " men";
        return nullptr;
    }
    answer<Form_select_athlete_compare>(
        overview.action_select_athlete_compare, QStringLiteral("select_compare"),
        [&](Form_select_athlete_compare& dialog)
        { EXPECT_EQ(dialog.ui.table_athletes_compare->model()->rowCount(), count); });
    auto* page = shown<Form_compare_athletes>();
    if (!page)
        return nullptr;
    EXPECT_EQ(page->ui.table_compare->model()->rowCount(), count);
    std::vector<int> compared, expected;
    for (const Person& athlete : page->athletes)
        compared.push_back(athlete.id);
    for (const Person& athlete : leaders)
        expected.push_back(athlete.id);
    std::sort(compared.begin(), compared.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(compared, expected);
    see_page(QStringLiteral("compare"));
    return page;
}

QString Walk::export_comparison(Form_compare_athletes& page)
{
    Workbook_catcher catcher;
    EXPECT_TRUE(page.action_export_to_xls->isEnabled());
    page.action_export_to_xls->trigger();
    EXPECT_EQ(catcher.files.size(), 1);
    return catcher.files.value(0);
}

// Options, update, about and help.

void Walk::choose_language(const QString& language)
{
    answer<Form_options>(command("action_options"), QStringLiteral("options"),
                         [&](Form_options& dialog)
                         {
                             auto* languages =
                                 dialog.findChild<QComboBox*>(QStringLiteral("combobox_language"));
                             const int index = languages->findData(language);
                             ASSERT_GE(index, 0) << "no language " << language.toStdString();
                             languages->setCurrentIndex(index);
                             dialog.findChild<QCheckBox*>(QStringLiteral("checkbox_translate_athlete_names"))
                                 ->setChecked(true);
                         });
    EXPECT_EQ(shown_page(), window.findChild<QWidget*>(QStringLiteral("form_empty")));
}

void Walk::show_options()
{
    answer<Form_options>(
        command("action_options"), QStringLiteral("options"), [](Form_options&) {}, false);
}

void Walk::run_update()
{
    Brenvik::Testing::Next_modal_dialog next(
        [&](QWidget* dialog)
        {
            answer_widget(
                dialog, QStringLiteral("update"),
                [&](QWidget& widget)
                {
                    if (!qobject_cast<Form_update*>(&widget))
                        return false;
                    auto* button = widget.findChild<QPushButton*>(QStringLiteral("button_cancel"));
                    const QString cancel = button->text();
                    EXPECT_TRUE(QTest::qWaitFor([&] { return button->text() != cancel; }, 60000))
                        << "the update did not finish";
                    return true;
                },
                false);
        });
    command("action_update")->trigger();
}

void Walk::show_about()
{
    answer<Form_about>(
        command("action_about"), QStringLiteral("about"),
        [](Form_about& dialog)
        {
            const auto* version = dialog.findChild<QLabel*>(QStringLiteral("label_version"));
            EXPECT_FALSE(version->text().isEmpty());
        },
        false);
}

void Walk::show_help()
{
    answer<QMessageBox>(
        command("action_help"), QStringLiteral("help"),
        [](QMessageBox& box) { EXPECT_FALSE(box.text().isEmpty()); }, false);
}
