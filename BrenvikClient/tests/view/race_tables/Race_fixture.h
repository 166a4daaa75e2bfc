/*
 * Builders that fill a Fixture_database with one race, either an individual race from
 * Athlete_entry rows or a two-team relay, plus helpers that read the finished tables back. A test
 * adds the race and passes its id to find_race and the details queries. It then lets a view helper
 * install its models, and only after that wraps the view in Model_testers and reads texts with
 * row_texts, header_texts or column_texts. Each race builder adds an event of its own, and loop,
 * finish and start times follow fixed formulas, so tests can predict sort orders.
 */
#pragma once

// Results databases of single races for the race table tests.

#include <Brenvik/Testing/Fixture_database.h>

#include <BrenvikLib/Ids.h>
#include <BrenvikLib/Race_analysis.h>
#include <BrenvikLib/Race_details.h>
#include <BrenvikLib/Race_queries.h>
#include <BrenvikLib/Record_types.h>
#include <BrenvikLib/Statistics_records.h>

#include <QAbstractItemModel>
#include <QAbstractItemModelTester>
#include <QItemSelectionModel>
#include <QSortFilterProxyModel>
#include <QString>
#include <QStringList>
#include <QTableView>

#include <boost/optional.hpp>

#include <memory>

#include <string>
#include <vector>

namespace Race_fixture
{
using Brenvik::Testing::Entry_row;
using Brenvik::Testing::Fixture_database;

inline boost::posix_time::time_duration seconds(int value)
{
    return boost::posix_time::seconds(value);
}

// Loops numbered from `first`, 100 s each, one per entry of `misses` (empty: no shooting).
inline void add_loops(Fixture_database& db, int entry_id, int first,
                      const std::vector<boost::optional<int>>& misses)
{
    // Loop i gets number first + i and a loop time of 100 + i seconds, so the third loop counted
    // from 1 is number 3 with 102 s; course time is 80 s throughout.
    for (std::size_t i = 0; i < misses.size(); ++i)
    {
        Brenvik::Testing::Loop_row loop;
        loop.number = first + static_cast<int>(i);
        loop.loop_time = seconds(100 + static_cast<int>(i));
        loop.course_time = seconds(80);
        // A loop without a misses value had no shooting, so it gets no range or shooting time.
        if (misses[i])
        {
            loop.range_time = seconds(15);
            loop.shooting_time = seconds(10);
        }
        loop.misses = misses[i];
        db.add_loop(entry_id, loop);
    }
}

// Tests fill it positionally: family name, given name, bib, rank, misses, then the optional
// nation.
struct Athlete_entry
{
    const char* family_name;
    const char* given_name;
    boost::optional<int> bib;
    boost::optional<int> rank;
    std::vector<boost::optional<int>> misses; // one per loop
    // Left at 0 unless a test adds a nation of its own.
    int nation_id = 0;
};

inline int add_individual_race(Fixture_database& db, int competition_id,
                               const std::vector<Athlete_entry>& athletes)
{
    Brenvik::Testing::Race_row race;
    race.event_id = db.add_event();
    race.competition_id = competition_id;
    const int race_id = db.add_race(race);
    // Ranked finishers get 1500 + 10 * rank seconds, so rank 2 finishes at 1520 s and finish times
    // follow rank; a missing rank, or one past Status_rank::last_place, gets no finish time.
    int finish = 1500;
    for (const Athlete_entry& athlete : athletes)
    {
        Entry_row entry;
        entry.race_id = race_id;
        entry.athlete_id = db.add_athlete(athlete.given_name, athlete.family_name, athlete.nation_id);
        entry.bib = athlete.bib;
        entry.rank = athlete.rank;
        if (athlete.rank && *athlete.rank <= BrenvikLib::Status_rank::last_place)
            entry.finish_time = seconds(finish + 10 * *athlete.rank);
        // Only a pursuit gets start times, 10 s per bib: bib 2 starts at 20 s, and a missing bib
        // starts at 0.
        if (competition_id == BrenvikLib::Competition_id::pursuit)
            entry.start_time = seconds(10 * (athlete.bib ? *athlete.bib : 0));
        // Individual entries number their loops from 1.
        add_loops(db, db.add_entry(entry), 1, athlete.misses);
    }
    return race_id;
}

// All legs of a team share its rank as both bib and rank, and share the team's finish time. Leg n
// (counted from 0) is an athlete named Leg<n+1>, with the team name as family name, who runs loops
// 3n + 1 to 3n + 3.
inline void add_relay_team(Fixture_database& db, int race_id, const std::string& name, int nation, int legs,
                           int rank, int finish)
{
    const int team = db.add_team(name, nation);
    for (int leg = 0; leg < legs; ++leg)
    {
        Entry_row entry;
        entry.race_id = race_id;
        entry.athlete_id = db.add_athlete("Leg" + std::to_string(leg + 1), name, nation);
        entry.team_id = team;
        entry.bib = rank;
        entry.rank = rank;
        entry.finish_time = seconds(finish);
        // Leg n misses n shots on its first loop and 1 on its second; its third loop has no
        // shooting.
        add_loops(db, db.add_entry(entry), leg * 3 + 1, {leg, 1, boost::none});
    }
}

// A relay of two teams of different sizes: Norway with 2 legs (rank 2), Sweden with 3 (rank 1);
// every leg has three loops (prone, standing, none).
inline int add_relay(Fixture_database& db)
{
    Brenvik::Testing::Race_row race_row;
    race_row.event_id = db.add_event();
    race_row.competition_id = BrenvikLib::Competition_id::relay;
    const int race_id = db.add_race(race_row);
    // Norway is added first, so it is team index 0 even though it ranks 2 and finishes 10 s after
    // Sweden.
    add_relay_team(db, race_id, "Norway", db.default_nation_id(), 2, 2, 4010);
    add_relay_team(db, race_id, "Sweden", db.add_nation("SWE", "Sweden"), 3, 1, 4000);
    return race_id;
}

inline Race find_race(Fixture_database& db, int race_id)
{
    std::vector<Race> races;
    Races_statistics statistics;
    // Loads all races under a default Race_filter and returns the one with this id, or throws
    // std::runtime_error if none matches.
    get_custom_races_impl(db.database(), Race_filter(), &races, &statistics);
    for (const Race& race : races)
        if (race.id == race_id)
            return race;
    throw std::runtime_error("no such race");
}

// The display texts of a proxy row, or of the header.
inline QStringList row_texts(const QAbstractItemModel& model, int row)
{
    QStringList texts;
    for (int column = 0; column < model.columnCount(); ++column)
        texts << model.index(row, column).data().toString();
    return texts;
}

inline QStringList header_texts(const QAbstractItemModel& model)
{
    QStringList texts;
    for (int column = 0; column < model.columnCount(); ++column)
        texts << model.headerData(column, Qt::Horizontal).toString();
    return texts;
}

// Testers that abort on the first fault of the model behind the view and of its proxy.
struct Model_testers
{
    // Must be built after a helper has set a QSortFilterProxyModel on the view; Fatal mode stops
    // the test at the first model fault.
    explicit Model_testers(QTableView& view)
    {
        auto* proxy = qobject_cast<QSortFilterProxyModel*>(view.model());
        proxy_tester = std::make_unique<QAbstractItemModelTester>(
            proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
        source_tester = std::make_unique<QAbstractItemModelTester>(
            proxy->sourceModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    }
    std::unique_ptr<QAbstractItemModelTester> proxy_tester;
    std::unique_ptr<QAbstractItemModelTester> source_tester;
};

inline void select_rows(QTableView& view, const std::vector<int>& rows)
{
    // Each row is added to the selection as a whole row in the view's (proxy) rows, without
    // clearing earlier selections.
    for (const int row : rows)
        view.selectionModel()->select(view.model()->index(row, 0),
                                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

inline QStringList column_texts(const QAbstractItemModel& model, int column)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts << model.index(row, column).data().toString();
    return texts;
}
} // namespace Race_fixture
