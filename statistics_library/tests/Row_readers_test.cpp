#include "BrenvikLib/Ids.h"
#include "BrenvikLib/Qt_values.h"
#include "BrenvikLib/Race_queries.h"
#include "BrenvikLib/Record_types.h"
#include "BrenvikLib/Row_readers.h"

#include <Brenvik/Testing/Fixture_database.h>
#include <Brenvik/Testing/Optional_printer.h>

#include <gtest/gtest.h>

#include <string>

namespace
{

using Kovra::SQLite::Statement;
using Kovra::SQLite::Step;

// One row of literal values, stepped and ready to read.
class Literal_row : public ::testing::Test
{
protected:
    Statement& select(const std::string& columns)
    {
        statement = std::make_unique<Statement>(db.database(), "SELECT " + columns);
        step = std::make_unique<Step>(*statement);
        EXPECT_TRUE((*step)());
        return *statement;
    }

    Brenvik::Testing::Fixture_database db;
    std::unique_ptr<Statement> statement;
    std::unique_ptr<Step> step;
};

TEST_F(Literal_row, qstring_reader_decodes_utf8_up_to_a_nul)
{
    Statement& row = select("'\xC3\x96', CAST(x'61620063' AS TEXT), NULL, ''");
    QString text = "stale";
    EXPECT_TRUE(Kovra::SQLite::get_value(row.handle, 0, &text));
    EXPECT_EQ(text, QString(QChar(0x00D6)));
    EXPECT_TRUE(Kovra::SQLite::get_value(row.handle, 1, &text));
    EXPECT_EQ(text, QString("ab"));
    EXPECT_TRUE(Kovra::SQLite::get_value(row.handle, 2, &text));
    EXPECT_TRUE(text.isEmpty());
}

TEST_F(Literal_row, qstring_binder_stores_utf8)
{
    Statement bound(db.database(), "SELECT ?");
    ASSERT_TRUE(Kovra::SQLite::set_value(bound.handle, 1, QString::fromUtf8("\xD0\x91y")));
    Step bound_step(bound);
    ASSERT_TRUE(bound_step());
    std::string utf8;
    Kovra::SQLite::get_value(bound.handle, 0, &utf8);
    EXPECT_EQ(utf8, "\xD0\x91y");
    EXPECT_FALSE(Kovra::SQLite::set_value(bound.handle, 2, QString("x")));
}

TEST_F(Literal_row, optional_readers_empty_on_null_and_fill_otherwise)
{
    Statement& row = select("NULL, 7, 2451545, 83400000, 'text', 'Z'");
    boost::optional<int> number = 3;
    EXPECT_TRUE(read_optional_int(row.handle, 0, &number));
    EXPECT_FALSE(number);
    EXPECT_TRUE(read_optional_int(row.handle, 1, &number));
    EXPECT_EQ(number, 7);

    boost::optional<boost::gregorian::date> day = boost::gregorian::date(2001, 1, 1);
    EXPECT_TRUE(read_optional_date(row.handle, 0, &day));
    EXPECT_FALSE(day);
    EXPECT_TRUE(read_optional_date(row.handle, 2, &day));
    ASSERT_TRUE(day);
    EXPECT_TRUE(*day == boost::gregorian::date(2000, 1, 1));

    boost::optional<boost::posix_time::time_duration> duration = boost::posix_time::seconds(1);
    EXPECT_TRUE(read_optional_duration(row.handle, 0, &duration));
    EXPECT_FALSE(duration);
    EXPECT_TRUE(read_optional_duration(row.handle, 3, &duration));
    ASSERT_TRUE(duration);
    EXPECT_EQ(duration->total_microseconds(), 83400000);

    boost::optional<std::string> text = std::string("stale");
    EXPECT_TRUE(read_optional_string(row.handle, 0, &text));
    EXPECT_FALSE(text);
    EXPECT_TRUE(read_optional_string(row.handle, 4, &text));
    EXPECT_EQ(text, std::string("text"));

    boost::optional<QString> qtext = QString("stale");
    EXPECT_TRUE(read_optional_qstring(row.handle, 0, &qtext));
    EXPECT_FALSE(qtext);
    EXPECT_TRUE(read_optional_qstring(row.handle, 5, &qtext));
    ASSERT_TRUE(qtext);
    EXPECT_EQ(*qtext, QString("Z"));
}

// The 25 race columns with a NULL date of the event (4) and of the race (14).
const char* const race_literals =
    "11, 'BT11', 12, 'BE12', NULL, 'Event', 2014, 3, 'World Cup', 13, 'Place', 14, "
    "'NOR', 'Norway', NULL, 1, 'SR', 'Senior', 2, 'SP', 'Sprint', 4, '10 km', 1, "
    "'Men'";

TEST_F(Literal_row, null_race_date_time_reads_as_not_a_date_time)
{
    Statement& row = select(std::string(race_literals) + ", NULL, 3, 2");
    Race race;
    race.date_time = boost::posix_time::ptime(boost::gregorian::date(2014, 1, 1));
    race.event.age_classes.push_back(Age_class());
    boost::optional<int> rank = 1;
    int loop = 0;
    boost::optional<int> misses;
    read_athlete_race_row(row, &race, &rank, &loop, &misses);
    EXPECT_TRUE(race.date_time.is_not_a_date_time());
    EXPECT_TRUE(race.event.date.is_neg_infinity()); // the stored day number 0
    EXPECT_EQ(race.event.age_classes.size(), 1u);   // not a race column
    EXPECT_EQ(race.id, 11);
    EXPECT_EQ(race.event.place.nation.code, QString("NOR"));
    EXPECT_EQ(race.gender.name, "Men");
    EXPECT_FALSE(rank);
    EXPECT_EQ(loop, 3);
    EXPECT_EQ(misses, 2);
}

// The event list reads the event columns from column 0, the race rows from column 2.
TEST_F(Literal_row, event_columns_from_their_first_column)
{
    const char* const event_literals =
        "12, 'BE12', 2456668, 'Event', 2014, 3, 'World Cup', 13, 'Place', 14, '\xC3\x96ST', 'Austria'";
    for (const int first_column : {0, 2})
    {
        SCOPED_TRACE(first_column);
        Statement& row =
            select(std::string(first_column == 0 ? "" : "NULL, 'x', ") + event_literals + ", 99");
        Event event;
        event.age_classes.push_back(Age_class());
        read_event_columns(row, first_column, &event);
        EXPECT_EQ(event.id, 12);
        EXPECT_EQ(event.ibu_id, "BE12");
        EXPECT_TRUE(event.date == boost::gregorian::date(2014, 1, 10));
        EXPECT_EQ(event.name, "Event");
        EXPECT_EQ(event.season, 2014);
        EXPECT_EQ(event.level.id, 3);
        EXPECT_EQ(event.level.name, "World Cup");
        EXPECT_EQ(event.place.id, 13);
        EXPECT_EQ(event.place.name, "Place");
        EXPECT_EQ(event.place.nation.id, 14);
        EXPECT_EQ(event.place.nation.code, QString::fromUtf8("\xC3\x96ST"));
        EXPECT_EQ(event.place.nation.name, "Austria");
        EXPECT_EQ(event.age_classes.size(), 1u);
    }
}

TEST_F(Literal_row, race_id_and_loop_columns_alone)
{
    Statement& row = select(std::string(race_literals) + ", 7, 4, NULL");
    EXPECT_EQ(read_race_id(row), 11);
    int loop = 0;
    boost::optional<int> misses = 3;
    read_athlete_loop_columns(row, &loop, &misses);
    EXPECT_EQ(loop, 4);
    EXPECT_FALSE(misses);
}

TEST_F(Literal_row, record_row_in_field_order)
{
    Statement& row = select("2014, 3, 1, 7, 2, 612, 25");
    Record record;
    read_record_row(row, &record);
    EXPECT_EQ((std::vector<int>{record.season, record.level_id, record.age_class_id, record.score_type_id,
                                record.rank, record.points, record.races}),
              (std::vector<int>{2014, 3, 1, 7, 2, 612, 25}));
}

TEST(Record_types, defaults)
{
    const Race race;
    EXPECT_TRUE(race.date_time.is_not_a_date_time());
    EXPECT_TRUE(race.event.date.is_not_a_date());
    EXPECT_TRUE(race.event.age_classes.empty());
    const Person person;
    EXPECT_FALSE(person.birthdate);
    EXPECT_TRUE(person.short_story.isEmpty());
    const Race_filter filter;
    EXPECT_EQ(filter.place_id, -1);
    EXPECT_TRUE(filter.seasons.empty() && filter.level_ids.empty() && filter.age_class_ids.empty() &&
                filter.competition_ids.empty() && filter.gender_ids.empty());
}

TEST(Record_types, copying_a_race_copies_its_event_place_and_nation)
{
    Race source;
    source.event.name = "Event";
    source.event.place.name = "Place";
    source.event.place.nation.code = "NOR";
    source.event.place.nation.name = "Norway";
    source.event.age_classes.push_back(Age_class{BrenvikLib::Age_class_id::junior, "JR", "Junior"});

    Race copy = source;
    copy.event.name = "changed";
    copy.event.place.name = "changed";
    copy.event.place.nation.code = "GER";
    copy.event.place.nation.name = "changed";
    copy.event.age_classes[0].name = "changed";
    EXPECT_EQ(source.event.name, "Event");
    EXPECT_EQ(source.event.place.name, "Place");
    EXPECT_EQ(source.event.place.nation.code, QString("NOR"));
    EXPECT_EQ(source.event.place.nation.name, "Norway");
    EXPECT_EQ(source.event.age_classes[0].name, "Junior");
}

} // namespace
