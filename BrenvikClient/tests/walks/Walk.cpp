#include "Walk.h"

#include "Table_cells.h"
#include "Walk_texts.h"

#include "View/Form/Form_select_athlete/TableAthletesProxyModel.h"
#include "view/form/form_athlete_details/Form_athlete_details.h"
#include "view/form/form_main/Form_main.h"
#include "view/form/form_race_details/Form_race_details.h"
#include "view/form/form_races/Form_races.h"
#include "view/form/form_select_athlete/Form_select_athlete.h"
#include "view/form/form_select_races/Form_select_races.h"
#include "view/form/form_widget_race_filter/Form_widget_race_filter.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QStackedWidget>

using namespace Table_cells;
using namespace Walk_texts;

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
    return open_first_race_of(list, "Relay", QStringLiteral("relay_details"));
}

Form_race_details* Walk::open_first_sprint(Form_races& list)
{
    return open_first_race_of(list, "Sprint", QStringLiteral("sprint_details"));
}

Form_race_details* Walk::open_first_race_of(Form_races& list, const char* competition, const QString& name)
{
    QTableView& table = *list.ui.table_races;
    const QAbstractItemModel& model = *table.model();
    const QString competition_name = shown_name("Competition_name", competition);
    const int race = row_where(model, column_titled(model, title("Competition")),
                               [&](const QString& text) { return text == competition_name; });
    if (race < 0)
    {
        ADD_FAILURE() << "The race list shows no " << competition;
        return nullptr;
    }
    select_row(table, race);
    EXPECT_TRUE(list.action_race_details->isEnabled());
    list.action_race_details->trigger();
    auto* details = shown<Form_race_details>();
    if (!details)
    {
        ADD_FAILURE() << "Race Details showed no race details page";
        return nullptr;
    }
    EXPECT_EQ(details->ui.label_competition->text(), competition_name);
    EXPECT_GT(details->ui.table_race_details->model()->rowCount(), 0);
    see_page(name);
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
    const QString shown_name = show_athlete_card(*relay.action_athlete_details);
    EXPECT_EQ(shown_name, family_name);
    return shown_name;
}

QString Walk::show_athlete_card(QAction& details)
{
    QWidget* page = shown_page();
    const int pages = window.page_count();
    QString shown_name;
    Brenvik::Testing::Next_modal_dialog card(
        [&](QWidget* dialog)
        {
            answer_widget(
                dialog, QStringLiteral("athlete_card"),
                [&](QWidget& widget)
                {
                    auto* card = qobject_cast<Form_athlete_details*>(&widget);
                    if (!card)
                        return false;
                    shown_name = plain_text(card->ui.label_family_name->text());
                    EXPECT_FALSE(card->ui.label_nation_flag->pixmap(Qt::ReturnByValue).isNull());
                    EXPECT_FALSE(card->ui.label_photo->pixmap(Qt::ReturnByValue).isNull());
                    return true;
                },
                false);
        });
    EXPECT_TRUE(details.isEnabled());
    details.trigger();
    EXPECT_EQ(window.page_count(), pages);
    EXPECT_EQ(shown_page(), page);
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
