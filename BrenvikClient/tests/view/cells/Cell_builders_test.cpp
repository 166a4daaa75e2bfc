/*
 * Checks the cell builders that turn records into QStandardItemModel cells, above all their sort
 * keys, texts, tooltips and background colours. Each builder adds one item at the given row and
 * column and moves the column on by one, which lets several builders fill a row in turn. The
 * sorted helper gives each builder its own row, sorts through a QSortFilterProxyModel on
 * sort_key_role and returns the texts in that order. A test can therefore state the expected order
 * directly. Dictionary cells take their names and colours from a Cells_context.
 */
#include "View/Cells/Cell_builders.h"

#include "Cells_context.h"
#include "View/Base/Value_formatters.h"
#include "View/Cells/Cell_items.h"
#include "View/Tooltips/Race_tooltips.h"

#include <BrenvikLib/Ids.h>
#include <BrenvikLib/Season_records.h>
#include <BrenvikLib/Statistics_records.h>

#include <QSortFilterProxyModel>
#include <QStandardItemModel>

#include <gtest/gtest.h>

#include <functional>

namespace
{

using namespace BrenvikLib;
using Builder = std::function<void(QStandardItemModel*, int, int&)>;

// Builds one single-cell row per builder and returns the texts of the rows after an ascending
// sort by sort key; the row's index stands in for an empty text.
QStringList sorted(const std::vector<Builder>& builders, QStandardItemModel* model)
{
    // Builder r writes into row r, so the source row of an empty cell equals the builder's
    // position in the list.
    for (int row = 0; row < int(builders.size()); ++row)
    {
        int column = 0;
        builders[row](model, row, column);
        // Every builder must advance the column by exactly one.
        EXPECT_EQ(column, 1);
    }
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(model);
    // Sorting by the key role instead of the display text is what makes ranks, times and statuses
    // order numerically.
    proxy.setSortRole(sort_key_role);
    proxy.sort(0, Qt::AscendingOrder);
    QStringList texts;
    for (int row = 0; row < proxy.rowCount(); ++row)
    {
        const QString text = proxy.index(row, 0).data().toString();
        // An empty text is replaced by "#" and its source row, so two empty cells stay
        // distinguishable and the missing value's position is visible.
        texts << (text.isEmpty() ? QStringLiteral("#%1").arg(proxy.mapToSource(proxy.index(row, 0)).row())
                                 : text);
    }
    return texts;
}

// Overload for tests that do not inspect the model afterwards; the model lives only for the call.
QStringList sorted(const std::vector<Builder>& builders)
{
    QStandardItemModel model;
    return sorted(builders, &model);
}

// All races fall in January 2014 at a whole hour. Level, age class and season are fixed, so only
// the date, time and competition differ between calls.
Race race_on(int day, int hour, int competition_id = Competition_id::sprint)
{
    Race race;
    race.date_time =
        boost::posix_time::ptime(boost::gregorian::date(2014, 1, day), boost::posix_time::hours(hour));
    race.event.season = 2014;
    race.event.level.id = Level_id::world_cup;
    race.age_class.id = Age_class_id::senior;
    race.competition.id = competition_id;
    return race;
}

Optional_time seconds(int value)
{
    return boost::posix_time::seconds(value);
}

Record record(int season, int rank, int points)
{
    Record result;
    result.season = season;
    result.rank = rank;
    result.points = points;
    return result;
}
} // namespace

TEST(Cell_builders, race_dates_sort_by_day_and_start_time)
{
    const Race late = race_on(12, 14), early = race_on(12, 10), next = race_on(13, 9);
    QStandardItemModel model;
    // Rows are built in the order next, late, early, default. The two races on the 12th sort by
    // start hour, the next day follows, and the race with no date sorts last as #3.
    const QStringList texts = sorted({[&](auto m, int r, int& c) { add_race_date_cell(m, r, c, next); },
                                      [&](auto m, int r, int& c) { add_race_date_cell(m, r, c, late); },
                                      [&](auto m, int r, int& c) { add_race_date_cell(m, r, c, early); },
                                      [&](auto m, int r, int& c) { add_race_date_cell(m, r, c, Race()); }},
                                     &model);
    EXPECT_EQ(texts, QStringList({format_date(boost::gregorian::date(2014, 1, 12)),
                                  format_date(boost::gregorian::date(2014, 1, 12)),
                                  format_date(boost::gregorian::date(2014, 1, 13)), "#3"}));
    // Row 1 is the late race; its key is the same value time_sort_key gives.
    EXPECT_EQ(model.item(1)->data(sort_key_role).toLongLong(), time_sort_key(late.date_time));
    // Row 0 is the race on 13 January 2014, a Monday; a race with no date gets no tooltip.
    EXPECT_EQ(model.item(0)->toolTip(), "Monday");
    EXPECT_EQ(model.item(3)->toolTip(), QString());
}

TEST(Cell_builders, ranks_then_statuses_then_missing)
{
    const Race race = race_on(12, 10);
    QStandardItemModel model;
    // Row 0 has no rank and sorts last, and the DSQ status sorts after both numeric ranks.
    EXPECT_EQ(sorted({[&](auto m, int r, int& c) { add_rank_cell(m, r, c, race, boost::none); },
                      [&](auto m, int r, int& c) { add_rank_cell(m, r, c, race, Status_rank::dsq); },
                      [&](auto m, int r, int& c) { add_rank_cell(m, r, c, race, 2); },
                      [&](auto m, int r, int& c) { add_rank_cell(m, r, c, race, 1); }},
                     &model),
              QStringList({"1", "2", "DSQ", "#0"}));
    // Row 3 holds rank 1. 130 is Qt::AlignRight | Qt::AlignVCenter, and this rank carries a
    // background colour while the DSQ cell in row 1 has none.
    EXPECT_EQ(int(model.item(3)->textAlignment()), 130);
    EXPECT_EQ(model.item(3)->background().color(), QColor(255, 141, 75));
    EXPECT_EQ(model.item(1)->background().style(), Qt::NoBrush);
}

TEST(Cell_builders, shooting_misses)
{
    QStandardItemModel model;
    // The second argument is the miss count and the third is the extra rounds. A missing miss
    // count gives an empty cell sorted last, and a missing extra count shows just the misses.
    EXPECT_EQ(sorted({[](auto m, int r, int& c) { add_shooting_misses_cell(m, r, c, 1, boost::none, 1); },
                      [](auto m, int r, int& c) { add_shooting_misses_cell(m, r, c, 1, 2, 1); },
                      [](auto m, int r, int& c) { add_shooting_misses_cell(m, r, c, 1, 0, boost::none); }},
                     &model),
              QStringList({"0", "2+1", "#0"}));
    // The key of "2+1" is 3, the sum of misses and extra rounds.
    EXPECT_EQ(model.item(1)->data(sort_key_role).toInt(), 3);
    // 132 is Qt::AlignHCenter | Qt::AlignVCenter.
    EXPECT_EQ(int(model.item(1)->textAlignment()), 132);
    EXPECT_EQ(model.item(1)->background().color(), QColor(255, 255, 224));
    int column = 1;
    // The column is set to 1 so the loop cell lands next to row 0's first cell.
    add_loop_shooting_cell(&model, 0, column, 2, 1, boost::none);
    EXPECT_EQ(model.item(0, 1)->background().color(), QColor(255, 255, 191));
}

TEST(Cell_builders, shooting_percentages_and_rank_counters)
{
    Shooting_statistics good;
    // good records four entries, three with one miss and one with none; fair records five entries,
    // four of them with one miss.
    for (int misses : {1, 1, 1, 0})
        good.add(2, 1, misses);
    Shooting_statistics fair;
    for (int misses : {1, 1, 1, 1, 0})
        fair.add(2, 1, misses);
    const Shooting_statistics none;
    // The higher percentage sorts first, and empty statistics give an empty cell that sorts last.
    EXPECT_EQ(sorted({[&](auto m, int r, int& c) { add_shooting_percent_cell(m, r, c, none, 4); },
                      [&](auto m, int r, int& c) { add_shooting_percent_cell(m, r, c, fair, 4); },
                      [&](auto m, int r, int& c) { add_shooting_percent_cell(m, r, c, good, 4); }}),
              QStringList({"85", "84", "#0"}));

    Ranks_statistics three, five;
    for (int i = 0; i < 3; ++i)
        three.add(1, true, 2);
    for (int i = 0; i < 5; ++i)
        five.add(1, true, 2);
    // Larger counts sort first, so the row with five comes before the row with three.
    EXPECT_EQ(sorted({[&](auto m, int r, int& c) { add_rank_counter_cell(m, r, c, three, 1, 1); },
                      [&](auto m, int r, int& c) { add_rank_counter_cell(m, r, c, five, 1, 1); }}),
              QStringList({"5", "3"}));
}

TEST(Cell_builders, time_gaps_and_times)
{
    const Optional_time winner = seconds(1500);
    QStandardItemModel model;
    // The winner's own time gives "0.0" with key 0. A time 32 s behind gives "+32.0" with key
    // 32000000 microseconds. A missing time sorts last.
    EXPECT_EQ(sorted({[&](auto m, int r, int& c) { add_time_gap_cell(m, r, c, boost::none, winner); },
                      [&](auto m, int r, int& c) { add_time_gap_cell(m, r, c, seconds(1532), winner); },
                      [&](auto m, int r, int& c) { add_time_gap_cell(m, r, c, winner, winner); }},
                     &model),
              QStringList({"0.0", "+32.0", "#0"}));
    EXPECT_EQ(model.item(2)->data(sort_key_role).toLongLong(), 0);
    EXPECT_EQ(model.item(1)->data(sort_key_role).toLongLong(), 32000000);
    // A start time gap of zero shows "0.0", and a missing time gives an empty cell after the rest.
    EXPECT_EQ(sorted({[](auto m, int r, int& c) { add_time_cell(m, r, c, boost::none); },
                      [](auto m, int r, int& c) { add_time_cell(m, r, c, seconds(61)); },
                      [](auto m, int r, int& c) { add_start_time_gap_cell(m, r, c, seconds(0)); }}),
              QStringList({"0.0", "1:01.0", "#0"}));
    int column = 1;
    // The cell goes in column 1 of row 0, next to the gap cell already there.
    add_loop_time_cell(&model, 0, column, seconds(5), 0);
    EXPECT_EQ(model.item(0, 1)->background().color(), QColor(255, 255, 127));
}

TEST(Cell_builders, season_points_and_races)
{
    Score_type sprint;
    sprint.id = Score_type_id::sprint;
    Season_total total;
    // The pair sets the shown points to 120 and the sort key to 4; the key is not the points.
    total.set_points(Score_type_id::sprint, {120, 4});
    QStandardItemModel model;
    // An empty total gives an empty cell that sorts after the one with points.
    EXPECT_EQ(sorted({[&](auto m, int r, int& c) { add_season_points_cell(m, r, c, sprint, Season_total()); },
                      [&](auto m, int r, int& c) { add_season_points_cell(m, r, c, sprint, total); }},
                     &model),
              QStringList({"120", "#0"}));
    EXPECT_EQ(model.item(1)->data(sort_key_role).toInt(), 4);

    Season_race nation_entry;
    nation_entry.add_rank(2);
    nation_entry.add_rank(15);
    nation_entry.set_points(Score_type_id::nations_cup, {40, true});
    QStandardItemModel races;
    int column = 0;
    // The three calls fill columns 0, 1 and 2 of one row: the same entry for a sprint and for a
    // relay, then an empty entry.
    add_season_race_cell(&races, 0, column, race_on(12, 10, Competition_id::sprint), nation_entry);
    add_season_race_cell(&races, 0, column, race_on(12, 10, Competition_id::relay), nation_entry);
    add_season_race_cell(&races, 0, column, race_on(12, 10, Competition_id::sprint), Season_race());
    // The ranks are joined in the same way as format_ranks does.
    EXPECT_EQ(races.item(0, 0)->text(), "2, 15");
    // In the sprint column the key is the negated nations cup points, -40, so more points sort
    // first, and the cell has no background.
    EXPECT_EQ(races.item(0, 0)->data(sort_key_role).toInt(), -40);
    EXPECT_EQ(races.item(0, 0)->background().style(), Qt::NoBrush);
    // In the relay column the key is the first rank, 2, and the cell is coloured.
    EXPECT_EQ(races.item(0, 1)->data(sort_key_role).toInt(), 2);
    EXPECT_EQ(races.item(0, 1)->background().color(), QColor(255, 189, 151));
    // An entry without ranks or points gets the missing key, which sorts after all others.
    EXPECT_EQ(races.item(0, 2)->data(sort_key_role).toInt(), missing_int_key);
}

TEST(Cell_builders, athlete_records)
{
    QStandardItemModel model;
    // Later seasons sort first, so 2014 appears before 2010.
    EXPECT_EQ(sorted({[](auto m, int r, int& c) { add_record_season_cell(m, r, c, record(2010, 3, 10)); },
                      [](auto m, int r, int& c) { add_record_season_cell(m, r, c, record(2014, 3, 10)); }},
                     &model),
              QStringList({"2013/2014", "2009/2010"}));
    int column = 1;
    // Both cells use rank 7 and zero points, in columns 1 and 2 of row 0.
    add_record_rank_cell(&model, 0, column, record(2010, 7, 0));
    add_record_points_cell(&model, 0, column, record(2010, 7, 0));
    // The rank cell shows no text, yet its key still holds the rank 7; the points cell shows the
    // zero.
    EXPECT_EQ(model.item(0, 1)->text(), QString());
    EXPECT_EQ(model.item(0, 1)->data(sort_key_role).toInt(), 7);
    EXPECT_EQ(model.item(0, 2)->text(), "0");
}

TEST(Cell_builders, names_nations_and_places)
{
    Cells_context context;
    Person person;
    person.family_name = "Boe";
    person.given_name = "Johannes";
    Nation nation;
    nation.code = "GER";
    nation.name = "Germany";
    Place place;
    place.name = "Ruhpolding";
    place.nation = nation;
    std::vector<Age_class> age_classes(2);
    age_classes[0].name = "Senior";
    age_classes[1].name = "Junior";
    QStandardItemModel model;
    int column = 0;
    // Each builder advances the column, so the six calls end at 6.
    add_family_name_cell(&model, 0, column, person);
    add_given_name_cell(&model, 0, column, person);
    add_nation_cell(&model, 0, column, context.context(), nation);
    add_place_cell(&model, 0, column, context.context(), place);
    add_age_classes_cell(&model, 0, column, age_classes);
    add_empty_cell(&model, 0, column);
    EXPECT_EQ(column, 6);
    EXPECT_EQ(model.item(0, 0)->text(), "Boe");
    EXPECT_EQ(model.item(0, 1)->data(sort_key_role).toString(), "Johannes");
    // The nation cell shows the code, puts the full name in the tooltip and carries an icon with
    // at least one size.
    EXPECT_EQ(model.item(0, 2)->text(), "GER");
    EXPECT_EQ(model.item(0, 2)->toolTip(), "Germany");
    EXPECT_FALSE(model.item(0, 2)->icon().availableSizes().isEmpty());
    EXPECT_EQ(model.item(0, 3)->text(), "Ruhpolding");
    // The place cell's tooltip is the name of the place's nation.
    EXPECT_EQ(model.item(0, 3)->toolTip(), nation_name(nation));
    // Age class names are joined with a line break, and the sort key is empty.
    EXPECT_EQ(model.item(0, 4)->text(), "Senior\nJunior");
    EXPECT_EQ(model.item(0, 4)->data(sort_key_role).toString(), QString());
}

TEST(Cell_builders, place_names_come_from_the_contexts_translations)
{
    Cells_context context;
    // The Place_name table maps the stored name to its translation, which becomes both the shown
    // text and the sort key.
    context.translations.texts["Place_name"]["Ruhpolding"] = QStringLiteral("Рупольдинг");
    Place place;
    place.name = "Ruhpolding";
    place.nation.code = "GER";
    QStandardItemModel model;
    int column = 0;
    add_place_cell(&model, 0, column, context.context(), place);
    EXPECT_EQ(model.item(0, 0)->text(), QStringLiteral("Рупольдинг"));
    EXPECT_EQ(model.item(0, 0)->data(sort_key_role).toString(), QStringLiteral("Рупольдинг"));
}

TEST(Cell_builders, dictionary_cells_take_their_colours)
{
    Cells_context context;
    Age_class junior;
    junior.id = Age_class_id::junior;
    Gender women;
    women.id = Gender_id::women;
    Event event;
    event.level.id = Level_id::world_cup;
    event.date = boost::gregorian::date(2014, 1, 12);
    Competition sprint;
    sprint.id = Competition_id::sprint;
    QStandardItemModel model;
    int column = 0;
    // The cells fill columns 0 to 5 of row 0 in call order.
    add_age_class_cell(&model, 0, column, context.context(), junior);
    add_gender_cell(&model, 0, column, context.context(), women);
    add_event_cell(&model, 0, column, context.context(), event);
    add_competition_cell(&model, 0, column, context.context(), sprint);
    add_event_date_cell(&model, 0, column, event);
    add_number_cell(&model, 0, column);
    EXPECT_EQ(model.item(0, 0)->background().color(), QColor(176, 176, 176));
    EXPECT_EQ(model.item(0, 1)->background().color(), QColor(255, 192, 203));
    EXPECT_EQ(model.item(0, 2)->background().color(), QColor(127, 255, 212));
    // The sprint competition cell has no background.
    EXPECT_EQ(model.item(0, 3)->background().style(), Qt::NoBrush);
    // The event date key is the date's day number alone, with no time of day. 12 January 2014 is a
    // Sunday.
    EXPECT_EQ(model.item(0, 4)->data(sort_key_role).toLongLong(), 2456670);
    EXPECT_EQ(model.item(0, 4)->toolTip(), "Sunday");
    EXPECT_EQ(model.item(0, 5)->background().color(), QColor(197, 248, 87));
}
