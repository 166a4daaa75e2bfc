#include "Walk.h"

#include "Table_cells.h"
#include "Walk_texts.h"

#include "view/form/form_main/Form_main.h"
#include "view/form/form_overview/Form_overview.h"
#include "view/form/form_races/Form_races.h"
#include "view/form/form_select_event/Form_select_event.h"
#include "view/form/form_select_nation/Form_select_nation.h"
#include "view/form/form_select_overview/Form_select_overview.h"
#include "view/form/form_widget_race_filter/Form_widget_race_filter.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>

using namespace Table_cells;
using namespace Walk_texts;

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

void Walk::page_men_athletes(Form_overview& page)
{
    page.ui.action_men->trigger();
    page.ui.action_athletes->trigger();
    page.ui.table_mathletes->sortByColumn(0, Qt::AscendingOrder);
}

boost::optional<Person> Walk::select_overview_leader(Form_overview& page)
{
    page_men_athletes(page);
    QTableView& table = *page.ui.table_mathletes;
    if (table.model()->rowCount() == 0)
    {
        ADD_FAILURE() << "The men's overview is empty";
        return boost::none;
    }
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
