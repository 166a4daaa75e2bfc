#include "Walk.h"

#include "Table_cells.h"
#include "Workbook_catcher.h"

#include "View/Form/Form_select_athlete/TableAthletesProxyModel.h"
#include "view/form/form_about/Form_about.h"
#include "view/form/form_athlete_details/Form_athlete_details.h"
#include "view/form/form_compare_athletes/Form_compare_athletes.h"
#include "view/form/form_main/Form_main.h"
#include "view/form/form_options/Form_options.h"
#include "view/form/form_overview/Form_overview.h"
#include "view/form/form_race_details/Form_race_details.h"
#include "view/form/form_races/Form_races.h"
#include "view/form/form_select_athlete/Form_select_athlete.h"
#include "view/form/form_select_athlete_compare/Form_select_athlete_compare.h"
#include "view/form/form_select_event/Form_select_event.h"
#include "view/form/form_select_nation/Form_select_nation.h"
#include "view/form/form_select_overview/Form_select_overview.h"
#include "view/form/form_select_races/Form_select_races.h"
#include "view/form/form_update/Form_update.h"
#include "view/form/form_widget_race_filter/Form_widget_race_filter.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QTextDocument>

#include <algorithm>

using namespace Table_cells;

namespace
{

QString plain_text(const QString& rich_text)
{
    QTextDocument document;
    document.setHtml(rich_text);
    return document.toPlainText();
}

// A text as the program shows it in the language in force: a column title, or a database name
// in its context.
QString title(const char* source)
{
    return QCoreApplication::translate("", source);
}

QString shown_name(const char* context, const char* source)
{
    return QCoreApplication::translate(context, source);
}

// Lets pending layouts and paints run, so that what a witness sees is what the user sees.
void settle()
{
    for (int pass = 0; pass < 3; ++pass)
        QApplication::processEvents();
}

} // namespace

Walk::Walk(Form_main& window, Witness witness) : window(window), witness(std::move(witness)) {}

QWidget* Walk::shown_page() const
{
    return window.findChild<QStackedWidget*>(QStringLiteral("stack"))->currentWidget();
}

QAction* Walk::command(const char* name) const
{
    auto* action = window.findChild<QAction*>(QLatin1String(name));
    if (!action)
        ADD_FAILURE() << "The main window has no action " << name;
    return action;
}

void Walk::answer_widget(QWidget* dialog, const QString& name, const std::function<bool(QWidget&)>& choose,
                         bool accept)
{
    if (!choose(*dialog))
        ADD_FAILURE() << "The dialog " << dialog->metaObject()->className() << " came in place of "
                      << name.toStdString();
    else
    {
        see(dialog, name);
        auto* ok = dialog->findChild<QAbstractButton*>(QStringLiteral("button_ok"));
        if (accept && ok && ok->isEnabled())
            ok->click();
        else if (accept)
            ADD_FAILURE() << name.toStdString() << ": no OK to press";
        else if (auto* box = qobject_cast<QDialog*>(dialog))
            box->reject();
    }
    if (dialog->isVisible())
    {
        if (accept)
            ADD_FAILURE() << name.toStdString() << " stayed open";
        if (auto* box = qobject_cast<QDialog*>(dialog))
            box->reject();
        dialog->close();
    }
}

void Walk::see(QWidget* widget, const QString& name) const
{
    if (!witness)
        return;
    settle();
    witness(widget, name);
}

void Walk::see_page(const QString& name) const
{
    see(&window, name);
}

// Browsing races.

Form_races* Walk::open_world_cup_races()
{
    answer<Form_select_races>(command("action_races"), QStringLiteral("select_races"),
                              [](Form_select_races& dialog)
                              {
                                  EXPECT_EQ(dialog.race_filter->ui.combobox_presets->currentText(),
                                            shown_name("Form_widget_race_filter", "World Cup"));
                              });
    auto* list = shown<Form_races>();
    if (!list)
        return nullptr;
    EXPECT_EQ(list->kind(), Race_list_kind::custom);
    // The preset: the latest season's seniors at the Olympics, World Championships and World Cup.
    EXPECT_GT(list->races.size(), 0u);
    EXPECT_EQ(list->ui.table_races->model()->rowCount(), static_cast<int>(list->races.size()));
    for (const Race& race : list->races)
    {
        EXPECT_EQ(std::vector<int>{race.event.season}, list->filter.seasons) << race.event.name;
        EXPECT_LE(race.event.level.id, 3) << race.event.name;
        EXPECT_EQ(race.age_class.id, 1) << race.event.name;
    }
    see_page(QStringLiteral("races"));
    return list;
}

Form_races* Walk::open_races_of(const Person& athlete)
{
    const QString family_name = QString::fromStdString(athlete.family_name);
    answer<Form_select_athlete>(
        command("action_athletes"), QStringLiteral("select_athlete"),
        [&](Form_select_athlete& dialog)
        {
            dialog.gender_group->button(athlete.gender.id)->click();
            QComboBox& nations = *dialog.ui.combobox_nations;
            nations.setCurrentIndex(nations.findText(athlete.nation.code));
            dialog.ui.combobox_substring->setEditText(family_name);
            QTableView& table = *dialog.ui.table_athletes;
            int row = 0;
            while (row < table.model()->rowCount() &&
                   (*dialog.athletes)[dialog.proxy->mapToSource(table.model()->index(row, 0)).row()].id !=
                       athlete.id)
                ++row;
            ASSERT_LT(row, table.model()->rowCount()) << "the dialog does not list " << athlete.family_name;
            select_row(table, row);
        });
    auto* list = shown<Form_races>();
    if (!list)
        return nullptr;
    EXPECT_EQ(list->kind(), Race_list_kind::athlete);
    EXPECT_EQ(list->athlete->id, athlete.id);
    EXPECT_FALSE(plain_text(list->ui_athlete_header.label_family_name->text()).isEmpty());
    EXPECT_EQ(list->ui_athlete_header.label_nation_code->text(), athlete.nation.code);
    EXPECT_GT(list->ui.table_races->model()->rowCount(), 0);
    see_page(QStringLiteral("athlete_races"));
    return list;
}

Form_race_details* Walk::open_first_relay(Form_races& list)
{
    QTableView& table = *list.ui.table_races;
    const QAbstractItemModel& model = *table.model();
    const QString relay_name = shown_name("Competition_name", "Relay");
    const int relay = row_where(model, column_titled(model, title("Competition")),
                                [&](const QString& text) { return text == relay_name; });
    if (relay < 0)
    {
        ADD_FAILURE() << "The race list shows no relay";
        return nullptr;
    }
    select_row(table, relay);
    EXPECT_TRUE(list.action_race_details->isEnabled());
    list.action_race_details->trigger();
    auto* details = shown<Form_race_details>();
    if (!details)
    {
        ADD_FAILURE() << "Race Details showed no race details page";
        return nullptr;
    }
    EXPECT_EQ(details->ui.label_competition->text(), relay_name);
    EXPECT_GT(details->ui.table_race_details->model()->rowCount(), 0);
    see_page(QStringLiteral("relay_details"));
    return details;
}

QString Walk::show_card_of_member(Form_race_details& relay, const std::function<bool(const QString&)>& which)
{
    QTableView& table = *relay.ui.table_race_details;
    const QAbstractItemModel& model = *table.model();
    const int family_column = column_titled(model, title("Family Name"));
    const int member =
        row_where(model, family_column,
                  [&](const QString& text) { return !text.isEmpty() && (!which || which(text)); });
    if (member < 0)
    {
        ADD_FAILURE() << "The relay shows no team member";
        return QString();
    }
    select_row(table, member);
    const QString family_name = text(model, member, family_column);
    const int pages = window.page_count();
    QString shown_name;
    Brenvik::Testing::Next_modal_dialog card(
        [&](QWidget* dialog)
        {
            answer_widget(
                dialog, QStringLiteral("athlete_card"),
                [&](QWidget& widget)
                {
                    auto* details = qobject_cast<Form_athlete_details*>(&widget);
                    if (!details)
                        return false;
                    shown_name = plain_text(details->ui.label_family_name->text());
                    EXPECT_FALSE(details->ui.label_nation_flag->pixmap(Qt::ReturnByValue).isNull());
                    EXPECT_FALSE(details->ui.label_photo->pixmap(Qt::ReturnByValue).isNull());
                    return true;
                },
                false);
        });
    EXPECT_TRUE(relay.action_athlete_details->isEnabled());
    relay.action_athlete_details->trigger();
    EXPECT_EQ(shown_name, family_name);
    EXPECT_EQ(window.page_count(), pages);
    EXPECT_EQ(shown_page(), &relay);
    return shown_name;
}

void Walk::go_back_to(QWidget* page)
{
    EXPECT_TRUE(window.action_back->isEnabled());
    window.action_back->trigger();
    EXPECT_EQ(shown_page(), page);
}

void Walk::go_forward_to(QWidget* page)
{
    EXPECT_TRUE(window.action_forward->isEnabled());
    window.action_forward->trigger();
    EXPECT_EQ(shown_page(), page);
}

// Overview, events and nations.

Form_overview* Walk::open_latest_world_cup_overview()
{
    int latest = -1;
    answer<Form_select_overview>(command("action_overview"), QStringLiteral("select_overview"),
                                 [&](Form_select_overview& dialog)
                                 {
                                     const QList<QAbstractButton*> seasons = dialog.season_group->buttons();
                                     ASSERT_FALSE(seasons.isEmpty());
                                     for (QAbstractButton* season : seasons)
                                         latest = std::max(latest, dialog.season_group->id(season));
                                     dialog.season_group->button(latest)->click();
                                     dialog.ui.button_level_world_cup->click();
                                     dialog.ui.button_age_class_senior->click();
                                 });
    auto* overview = shown<Form_overview>();
    if (!overview)
        return nullptr;
    EXPECT_EQ(overview->filter.season, latest);
    EXPECT_EQ(overview->ui.label_level->text(), shown_name("Level_name", "World Cup"));
    return overview;
}

boost::optional<Person> Walk::select_overview_leader(Form_overview& page)
{
    page.ui.action_men->trigger();
    page.ui.action_athletes->trigger();
    QTableView& table = *page.ui.table_mathletes;
    if (table.model()->rowCount() == 0)
    {
        ADD_FAILURE() << "The men's overview is empty";
        return boost::none;
    }
    table.sortByColumn(0, Qt::AscendingOrder);
    select_row(table, 0);
    return page.get_selected_athlete();
}

void Walk::show_every_overview_table(Form_overview& page)
{
    const struct
    {
        QAction* gender;
        QAction* kind;
        QTableView* table;
        const char* name;
    } tables[] = {
        {page.ui.action_men, page.ui.action_athletes, page.ui.table_mathletes, "overview_men"},
        {page.ui.action_men, page.ui.action_nations, page.ui.table_mnations, "overview_men_nations"},
        {page.ui.action_women, page.ui.action_athletes, page.ui.table_wathletes, "overview_women"},
        {page.ui.action_women, page.ui.action_nations, page.ui.table_wnations, "overview_women_nations"}};
    for (const auto& shown_table : tables)
    {
        shown_table.gender->trigger();
        shown_table.kind->trigger();
        EXPECT_TRUE(shown_table.table->isVisibleTo(&page)) << shown_table.name;
        ASSERT_NE(shown_table.table->model(), nullptr) << shown_table.name;
        EXPECT_GT(shown_table.table->model()->rowCount(), 0) << shown_table.name;
        see_page(QLatin1String(shown_table.name));
    }
}

Form_races* Walk::open_nearest_event()
{
    boost::optional<Event> chosen;
    answer<Form_select_event>(command("action_events"), QStringLiteral("select_event"),
                              [&](Form_select_event& dialog)
                              {
                                  chosen = dialog.selected_event();
                                  EXPECT_TRUE(chosen) << "no event selected";
                                  if (chosen)
                                  {
                                      EXPECT_EQ(chosen->season, dialog.latest_season);
                                  }
                              });
    auto* list = shown<Form_races>();
    if (!list || !chosen)
        return nullptr;
    EXPECT_EQ(list->kind(), Race_list_kind::event);
    EXPECT_EQ(list->event->id, chosen->id);
    EXPECT_EQ(list->ui_event_header.label_event->text(), shown_name("Event_name", chosen->name.c_str()));
    EXPECT_GT(list->ui.table_races->model()->rowCount(), 0);
    see_page(QStringLiteral("event_races"));
    return list;
}

Form_races* Walk::open_relays_of(const QString& nation_name)
{
    answer<Form_select_nation>(command("action_nations"), QStringLiteral("select_nation"),
                               [&](Form_select_nation& dialog)
                               {
                                   dialog.ui.combobox_substring->setEditText(nation_name);
                                   QTableView& table = *dialog.ui.table_nations;
                                   const int row =
                                       row_where(*table.model(), 0,
                                                 [&](const QString& text) { return text == nation_name; });
                                   ASSERT_GE(row, 0) << "no nation " << nation_name.toStdString();
                                   select_row(table, row);
                                   Form_widget_race_filter& filter = *dialog.race_filter;
                                   for (QAbstractButton* box : filter.competitions->buttons())
                                       if (box->isChecked() != (box == filter.ui.checkbox_competition_relay))
                                           box->click();
                               });
    auto* list = shown<Form_races>();
    if (!list)
        return nullptr;
    EXPECT_EQ(list->kind(), Race_list_kind::nation);
    const QAbstractItemModel& model = *list->ui.table_races->model();
    EXPECT_GT(model.rowCount(), 0);
    const QStringList competitions = column_texts(model, column_titled(model, title("Competition")));
    EXPECT_EQ(competitions.size(), model.rowCount());
    for (const QString& competition : competitions)
        EXPECT_EQ(competition, shown_name("Competition_name", "Relay"));
    see_page(QStringLiteral("nation_relays"));
    return list;
}

// Comparison.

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
