#include "Main_window_fixture.h"

#include "view/form/form_races/Form_races.h"
#include "view/form/form_select_nation/Form_select_nation.h"
#include "view/form/form_select_races/Form_select_races.h"

#include <Brenvik/Testing/Hang_deadline.h>

#include <QTableView>
#include <QTest>
#include <QToolBar>

namespace
{

class Race_lists : public Main_window_fixture
{
protected:
    // A World Cup sprint of the default nation's athlete and a relay of a German team; Norway has
    // a team without races.
    void add_races()
    {
        auto& db = program.database;
        db.add_team("Norway", db.default_nation_id());
        germany = db.add_nation("GER", "Germany");
        const int team = db.add_team("Germany", germany);
        Brenvik::Testing::Race_row race;
        race.event_id = db.add_event();
        Brenvik::Testing::Entry_row entry;
        entry.race_id = db.add_race(race);
        entry.athlete_id = db.add_athlete("Ole", "Dahl", db.default_nation_id());
        dahl = entry.athlete_id;
        entry.rank = 1;
        db.add_entry(entry);
        race.competition_id = 5;
        entry.race_id = db.add_race(race);
        entry.athlete_id = db.add_athlete("Jan", "Roth", germany);
        entry.team_id = team;
        db.add_entry(entry);
    }

    static std::unique_ptr<Brenvik::Testing::Next_modal_dialog> press_ok()
    {
        return std::make_unique<Brenvik::Testing::Next_modal_dialog>(
            [](QWidget* dialog)
            {
                QPushButton* ok = dialog->findChild<QPushButton*>("button_ok");
                if (!ok)
                {
                    ADD_FAILURE() << dialog->metaObject()->className() << " "
                                  << dialog->property("text").toString().toStdString();
                    QTest::keyClick(dialog, Qt::Key_Escape);
                    return;
                }
                ok->click();
            });
    }

    static std::unique_ptr<Brenvik::Testing::Next_modal_dialog> press_escape()
    {
        return std::make_unique<Brenvik::Testing::Next_modal_dialog>(
            [](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
    }

    Form_races* shown_races() const { return qobject_cast<Form_races*>(shown_page()); }

    int germany = 0;
    int dahl = 0;
};

TEST_F(Race_lists, races_opens_the_list_of_the_filter_and_keeps_its_dialog)
{
    add_races();
    make_window();
    {
        const auto ok = press_ok();
        action("action_races")->trigger();
    }
    ASSERT_NE(shown_races(), nullptr);
    EXPECT_EQ(shown_races()->kind(), Race_list_kind::custom);
    EXPECT_EQ(shown_races()->ui.table_races->model()->rowCount(), 2);
    EXPECT_EQ(shown_races()->findChild<QToolBar*>()->actions().value(0), window->action_back);

    Form_select_races* dialog = window->findChild<Form_select_races*>();
    {
        const auto escape = press_escape();
        action("action_races")->trigger();
    }
    EXPECT_EQ(window->page_count(), 1);
    EXPECT_EQ(window->findChildren<Form_select_races*>(), QList<Form_select_races*>{dialog});
    EXPECT_TRUE(errors.isEmpty());
}

// The dialog lists Germany first; the preselection chooses Norway, and the dialog keeps it.
TEST_F(Race_lists, nations_open_the_list_of_the_nation_chosen)
{
    add_races();
    make_window();
    {
        const auto ok = press_ok();
        action("action_nations")->trigger();
    }
    ASSERT_NE(shown_races(), nullptr);
    ASSERT_TRUE(shown_races()->nation);
    EXPECT_EQ(shown_races()->nation->code, "GER");
    EXPECT_EQ(shown_races()->ui.table_races->model()->rowCount(), 1);

    Nation norway;
    norway.id = program.database.default_nation_id();
    for (int run = 0; run < 2; ++run)
    {
        const auto ok = press_ok();
        if (run == 0)
            window->open_nation_races(norway);
        else
            action("action_nations")->trigger();
        ASSERT_NE(shown_races(), nullptr);
        EXPECT_EQ(shown_races()->nation->code, "NOR");
        EXPECT_EQ(shown_races()->ui.table_races->model()->rowCount(), 0);
    }
    EXPECT_EQ(window->page_count(), 3);
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(Race_lists, athletes_and_events_open_the_lists_of_their_choice)
{
    add_races();
    make_window();
    Person athlete;
    athlete.id = dahl;
    {
        const auto ok = press_ok();
        window->open_athlete_races(athlete);
    }
    ASSERT_NE(shown_races(), nullptr);
    ASSERT_TRUE(shown_races()->athlete);
    EXPECT_EQ(shown_races()->athlete->id, dahl);
    EXPECT_EQ(shown_races()->kind(), Race_list_kind::athlete);
    {
        const auto ok = press_ok();
        action("action_events")->trigger();
    }
    EXPECT_EQ(shown_races()->kind(), Race_list_kind::event);
    EXPECT_EQ(window->page_count(), 2);
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(Race_lists, a_failed_query_shows_the_error_and_adds_no_page)
{
    add_races();
    make_window();
    program.database.execute("PRAGMA foreign_keys = OFF");
    program.database.execute("DROP TABLE Distance");
    {
        const auto ok = press_ok();
        action("action_races")->trigger();
    }
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains("no such table: Distance")) << errors[0].toStdString();
    EXPECT_EQ(window->page_count(), 0);
    EXPECT_EQ(window->findChild<Form_races*>(), nullptr);
}

// The Level table replaced by a view that never ends: the read of the page (after the race filter's
// dialog) or of the event dialog stops at the time limit (short here), the error says why and no
// page or dialog is left; with the table back, the same command opens its list.
TEST_F(Race_lists, a_read_past_the_time_limit_says_so_and_the_window_reads_on)
{
    const Brenvik::Testing::Hang_deadline hang(120);
    add_races();
    make_window();
    program.data_source->database.set_statement_time_limit(std::chrono::milliseconds(200));
    const QStringList took_too_long = {
        "Reading the results database took too long and was stopped after 0.2 seconds."};
    const struct
    {
        const char* action;
        bool has_dialog; // a dialog opens before the read that stops
    } cases[] = {{"action_races", true}, {"action_events", false}};
    for (const auto& c : cases)
    {
        const int pages = window->page_count();
        program.database.replace_with_endless_view("Level", "x AS id, 'L' || x AS name");
        errors.clear();
        {
            const auto ok = c.has_dialog ? press_ok() : nullptr;
            action(c.action)->trigger();
        }
        EXPECT_EQ(errors, took_too_long) << c.action;
        EXPECT_EQ(window->page_count(), pages) << c.action;

        program.database.execute("DROP VIEW Level");
        program.database.execute("CREATE TABLE Level (id INTEGER PRIMARY KEY, name TEXT NOT NULL)");
        program.database.execute("INSERT INTO Level (id, name) VALUES (3, 'World Cup')");
        {
            const auto ok = press_ok();
            action(c.action)->trigger();
        }
        EXPECT_EQ(errors, took_too_long) << c.action;
        EXPECT_EQ(window->page_count(), pages + 1) << c.action;
        ASSERT_NE(shown_races(), nullptr) << c.action;
        EXPECT_EQ(shown_races()->ui.table_races->model()->rowCount(), 2) << c.action;
    }
}

} // namespace
