#pragma once

// The race details page and the athlete card on a small results database: an individual sprint
// (two Norwegians and a Swede, men, with a status rank), a relay of two teams, a mixed relay of
// one team (a woman, then a man) and a race without results.

#include "Program_context.h"
#include "Recording_host.h"

#include "View/Form/Slot_guard.h"

#include <Brenvik/Testing/Message_capture.h>

#include <BrenvikLib/Race_queries.h>

#include <QAbstractItemModel>
#include <QItemSelectionModel>
#include <QTableView>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

class Details_fixture : public ::testing::Test
{
protected:
    using Entry_row = Brenvik::Testing::Entry_row;

    Details_fixture()
    {
        auto& db = program.database;
        sweden = db.add_nation("SWE", "Sweden");
        Brenvik::Testing::Event_row event;
        event.name = "Oslo World Cup";
        event_id = db.add_event(event);

        sprint_id = add_race(2, 1);
        add_entry(sprint_id, add_athlete("Alpha", db.default_nation_id(), 1), 1);
        add_entry(sprint_id, add_athlete("Bravo", db.default_nation_id(), 1), 2);
        add_entry(sprint_id, add_athlete("Charlie", sweden, 1), 1004);

        relay_id = add_race(5, 1);
        const int norway_team = db.add_team("Team Norway", db.default_nation_id());
        const int sweden_team = db.add_team("Team Sweden", sweden);
        add_entry(relay_id, add_athlete("Nordmann", db.default_nation_id(), 1), 2, norway_team);
        add_entry(relay_id, add_athlete("Svensson", sweden, 1), 1, sweden_team);

        mixed_relay_id = add_race(6, 3);
        const int mixed_team = db.add_team("Team Mixed", db.default_nation_id());
        add_entry(mixed_relay_id, add_athlete("Woman", db.default_nation_id(), 2), 1, mixed_team, 1);
        add_entry(mixed_relay_id, add_athlete("Man", db.default_nation_id(), 1), 1, mixed_team, 2);

        empty_id = add_race(1, 1);
    }

    void SetUp() override
    {
        previous_presenter =
            set_slot_error_presenter([this](QWidget*, const QString& text) { errors.push_back(text); });
    }
    void TearDown() override { set_slot_error_presenter(previous_presenter); }

    Race race(int race_id)
    {
        std::vector<Race> races;
        Races_statistics statistics;
        get_custom_races_impl(program.database.database(), Race_filter(), &races, &statistics);
        for (const Race& race : races)
            if (race.id == race_id)
                return race;
        throw std::runtime_error("no such race");
    }

    Person athlete(const std::string& family_name)
    {
        program.data_source->load_athletes();
        std::vector<Person> athletes;
        athletes.swap(all_athletes);
        for (const Person& person : athletes)
            if (person.family_name == family_name)
                return person;
        throw std::runtime_error("no such athlete");
    }

    // Selects, in addition, the first row of the view that shows the text in one of its cells.
    static void select_row_showing(QTableView& view, const QString& text)
    {
        const QAbstractItemModel& model = *view.model();
        for (int row = 0; row < model.rowCount(); ++row)
            for (int column = 0; column < model.columnCount(); ++column)
                if (model.index(row, column).data().toString() == text)
                {
                    view.selectionModel()->select(model.index(row, 0),
                                                  QItemSelectionModel::Select | QItemSelectionModel::Rows);
                    return;
                }
        FAIL() << "no row shows " << text.toStdString();
    }

public:
    Brenvik::Testing::Message_capture messages;
    Program_context program;
    Recording_host host;
    QStringList errors;
    int sweden = 0;
    int event_id = 0;
    int sprint_id = 0;
    int relay_id = 0;
    int mixed_relay_id = 0;
    int empty_id = 0;

private:
    int add_race(int competition_id, int gender_id)
    {
        Brenvik::Testing::Race_row race;
        race.event_id = event_id;
        race.competition_id = competition_id;
        race.gender_id = gender_id;
        return program.database.add_race(race);
    }

    int add_athlete(const std::string& family_name, int nation_id, int gender_id)
    {
        return program.database.add_athlete("Given", family_name, nation_id, gender_id);
    }

    void add_entry(int race_id, int athlete_id, int rank, boost::optional<int> team_id = boost::none,
                   int first_loop = 1)
    {
        Entry_row entry;
        entry.race_id = race_id;
        entry.athlete_id = athlete_id;
        entry.team_id = team_id;
        entry.rank = rank;
        if (rank < 1000)
            entry.finish_time = boost::posix_time::seconds(1500 + rank);
        const int entry_id = program.database.add_entry(entry);
        Brenvik::Testing::Loop_row loop;
        loop.number = first_loop;
        loop.loop_time = boost::posix_time::seconds(300);
        loop.misses = 1;
        program.database.add_loop(entry_id, loop);
    }

    Slot_error_presenter previous_presenter;
};
