#include "BrenvikLib/Race_queries.h"
#include "BrenvikLib/Sql_where.h"

#include <gtest/gtest.h>

#include <locale>
#include <ostream>
#include <sstream>
#include <string>

namespace
{

TEST(Sql_where, first_condition_opens_the_clause_and_the_next_joins_it)
{
    std::ostringstream sql;
    bool need_where = true;
    sql_where_and_in(sql, "Event.season", {2013, 2014}, need_where);
    EXPECT_FALSE(need_where);
    sql_where_and_eq(sql, "Event.place_id", 7, need_where);
    EXPECT_EQ(sql.str(), " WHERE Event.season IN (2013, 2014) AND Event.place_id = 7");
}

TEST(Sql_where, empty_lists_and_negative_values_add_nothing)
{
    std::ostringstream sql;
    bool need_where = true;
    sql_where_and_in(sql, "Race.gender_id", {}, need_where);
    sql_where_and_eq(sql, "Event.place_id", -1, need_where);
    sql_where_and_eq(sql, "Event.place_id", -7, need_where);
    EXPECT_EQ(sql.str(), "");
    EXPECT_TRUE(need_where);
}

TEST(Sql_where, single_ids_zero_negative_and_duplicate_ids)
{
    std::ostringstream sql;
    bool need_where = false;
    sql_where_and_in(sql, "Race.competition_id", {5}, need_where);
    sql_where_and_eq(sql, "Event.place_id", 0, need_where);
    sql_where_and_in(sql, "Race.age_class_id", {-3, 2, 2}, need_where);
    EXPECT_EQ(sql.str(),
              " AND Race.competition_id IN (5) AND Event.place_id = 0 AND Race.age_class_id IN (-3, 2, 2)");
}

// A locale that groups thousands, as some user locales do.
struct Grouping : std::numpunct<char>
{
    char do_thousands_sep() const override { return '\''; }
    std::string do_grouping() const override { return "\3"; }
};

TEST(Sql_where, ids_are_plain_decimal_under_a_grouping_locale)
{
    const std::locale grouping(std::locale::classic(), new Grouping);
    const std::locale previous = std::locale::global(grouping);
    std::ostringstream sql;
    sql.imbue(grouping);
    bool need_where = true;
    sql_where_and_in(sql, "Event.season", {2013, -2147483647 - 1}, need_where);
    sql_where_and_eq(sql, "Event.place_id", 1234567, need_where);
    const std::string custom = custom_races_sql(Race_filter{{2014}, {}, {}, {}, {}, 12345});
    const std::string athlete = athlete_races_sql(1234, Race_filter());
    std::locale::global(previous);
    EXPECT_EQ(sql.str(), " WHERE Event.season IN (2013, -2147483648) AND Event.place_id = 1234567");
    EXPECT_NE(custom.find(" WHERE Event.season IN (2014) AND Event.place_id = 12345"), std::string::npos)
        << custom;
    EXPECT_NE(athlete.find("Race_athlete.athlete_id = 1234 ORDER"), std::string::npos) << athlete;
}

struct Filter_case
{
    const char* name;
    Race_filter filter;
    bool need_where;
    std::string expected;
};

void PrintTo(const Filter_case& c, std::ostream* os)
{
    *os << c.name;
}

class Race_filter_conditions : public ::testing::TestWithParam<Filter_case>
{
};

TEST_P(Race_filter_conditions, come_in_the_fixed_order)
{
    const Filter_case& c = GetParam();
    std::ostringstream sql;
    bool need_where = c.need_where;
    sql_where_race_filter(sql, c.filter, need_where);
    EXPECT_EQ(sql.str(), c.expected);
    EXPECT_EQ(need_where, c.need_where && c.expected.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Race_filter_conditions,
    ::testing::Values(
        Filter_case{"default_filter", Race_filter(), true, ""},
        Filter_case{"only_genders", Race_filter{{}, {}, {}, {}, {1}, -1}, true,
                    " WHERE Race.gender_id IN (1)"},
        Filter_case{"place_0", Race_filter{{}, {}, {}, {}, {}, 0}, false, " AND Event.place_id = 0"},
        Filter_case{
            "all_six", Race_filter{{2014, 2013}, {3}, {1, 2}, {2, 3}, {2}, 4}, true,
            " WHERE Event.season IN (2014, 2013) AND Event.level_id IN (3) AND Race.age_class_id IN (1, 2)"
            " AND Race.competition_id IN (2, 3) AND Race.gender_id IN (2) AND Event.place_id = 4"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Race_filter_conditions, event_races_use_only_age_class_competition_and_gender)
{
    std::ostringstream sql;
    bool need_where = false;
    sql_where_race_class_filter(sql, Race_filter{{2014}, {3}, {1}, {2}, {2}, 4}, need_where);
    EXPECT_EQ(sql.str(),
              " AND Race.age_class_id IN (1) AND Race.competition_id IN (2) AND Race.gender_id IN (2)");
}

const std::string columns = "Race.id, Race.ibu_id, Event.id, Event.ibu_id, Event.date, Event.name, "
                            "Event.season, Level.id, Level.name, "
                            "Place.id, Place.name, Nation.id, Nation.code, Nation.name, Race.date_time, "
                            "Age_class.id, Age_class.code, "
                            "Age_class.name, Competition.id, Competition.code, Competition.name, "
                            "Distance.id, Distance.name, Gender.id, "
                            "Gender.name";

const std::string joins =
    "FROM Race JOIN Event ON Race.event_id = Event.id JOIN Level ON Event.level_id = Level.id JOIN Place ON "
    "Event.place_id = Place.id JOIN Nation ON Place.nation_id = Nation.id JOIN Age_class ON "
    "Race.age_class_id = "
    "Age_class.id JOIN Competition ON Race.competition_id = Competition.id JOIN Distance ON Race.distance_id "
    "= "
    "Distance.id JOIN Gender ON Race.gender_id = Gender.id";

TEST(Race_query_texts, athlete_races)
{
    EXPECT_EQ(athlete_races_sql(17, Race_filter{{2014}, {}, {}, {}, {}, -1}),
              "SELECT " + columns + ", Race_athlete.rank, Race_loop.number, Race_loop.shooting_miss " +
                  joins +
                  " JOIN Race_athlete ON Race.id = Race_athlete.race_id JOIN Race_loop ON Race_athlete.id = "
                  "Race_loop.race_athlete_id WHERE Race_athlete.athlete_id = 17 AND Event.season IN (2014)"
                  " ORDER BY Race.id");
}

TEST(Race_query_texts, nation_races)
{
    EXPECT_EQ(
        nation_races_sql(3, Race_filter{{}, {}, {}, {5, 6}, {}, -1}),
        "SELECT DISTINCT " + columns + ", Race_athlete.rank " + joins +
            " JOIN Race_athlete ON Race.id = Race_athlete.race_id WHERE Race_athlete.team_id IN (SELECT id "
            "FROM Team WHERE nation_id = 3) AND Race.competition_id IN (5, 6)");
}

TEST(Race_query_texts, event_races_ignore_seasons_levels_and_place)
{
    EXPECT_EQ(event_races_sql(9, Race_filter{{2014}, {3}, {}, {}, {2}, 4}),
              "SELECT " + columns + " " + joins + " WHERE Event.id = 9 AND Race.gender_id IN (2)");
}

TEST(Race_query_texts, custom_races)
{
    EXPECT_EQ(custom_races_sql(Race_filter()), "SELECT " + columns + " " + joins);
    EXPECT_EQ(custom_races_sql(Race_filter{{}, {5}, {}, {}, {}, -1}),
              "SELECT " + columns + " " + joins + " WHERE Event.level_id IN (5)");
}

TEST(Race_query_texts, athlete_records)
{
    EXPECT_EQ(athlete_records_sql(),
              "SELECT season, level_id, age_class_id, score_type_id, rank, points, races "
              "FROM Record WHERE athlete_id = :athlete_id");
}

std::vector<Person> people(std::initializer_list<int> ids)
{
    std::vector<Person> result;
    for (int id : ids)
    {
        Person person;
        person.id = id;
        result.push_back(person);
    }
    return result;
}

const std::string compare_head =
    "SELECT DISTINCT " + columns + " " + joins + " JOIN Race_athlete ON Race.id = Race_athlete.race_id";

struct Compare_case
{
    const char* name;
    std::vector<Person> athletes;
    Race_filter filter;
    int compare_mode;
    std::string tail;
};

void PrintTo(const Compare_case& c, std::ostream* os)
{
    *os << c.name;
}

class Compare_text : public ::testing::TestWithParam<Compare_case>
{
};

TEST_P(Compare_text, by_mode)
{
    const Compare_case& c = GetParam();
    EXPECT_EQ(compare_races_sql(c.athletes, c.filter, boost::none, c.compare_mode), compare_head + c.tail);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, Compare_text,
    ::testing::Values(
        Compare_case{"no_condition", people({1, 2}), Race_filter(), -3, ""},
        Compare_case{
            "all_athletes", people({1, 2, 3}), Race_filter{{2014}, {}, {}, {}, {}, -1}, -2,
            " WHERE Event.season IN (2014) GROUP BY Race.id HAVING SUM(CASE WHEN Race_athlete.athlete_id "
            "IN (1, 2, 3) THEN 1 ELSE 0 END) = 3"},
        Compare_case{
            "all_athletes_counts_duplicates_once", people({4, 2, 4}), Race_filter(), -2,
            " GROUP BY Race.id HAVING SUM(CASE WHEN Race_athlete.athlete_id IN (4, 2, 4) THEN 1 ELSE "
            "0 END) = 2"},
        Compare_case{"any_athlete_opens_where", people({1, 2}), Race_filter(), -1,
                     " WHERE Race_athlete.athlete_id IN (1, 2)"},
        Compare_case{"any_athlete_joins_where", people({1}), Race_filter{{}, {}, {}, {}, {1}, -1}, -1,
                     " WHERE Race.gender_id IN (1) AND Race_athlete.athlete_id IN (1)"},
        Compare_case{"any_of_no_athletes", people({}), Race_filter(), -1, ""},
        Compare_case{"one_athlete_extends_the_join", people({1, 2}), Race_filter(), 5,
                     " AND Race_athlete.athlete_id = 5"},
        Compare_case{"one_athlete_after_where", people({}), Race_filter{{}, {}, {}, {}, {}, 2}, 5,
                     " WHERE Event.place_id = 2 AND Race_athlete.athlete_id = 5"}),
    [](const auto& info) { return std::string(info.param.name); });

boost::gregorian::date day(int year, int month, int day_of_month)
{
    return boost::gregorian::date(year, month, day_of_month);
}

TEST(Compare_filter, period_replaces_the_seasons)
{
    const Race_filter filter{{2001}, {3}, {}, {}, {}, -1};
    EXPECT_EQ(compare_filter(filter, Date_period(day(2013, 12, 1), day(2014, 3, 31))).seasons,
              (std::vector<int>{2013, 2014, 2015}));
    EXPECT_EQ(compare_filter(filter, Date_period(day(2014, 1, 1), day(2014, 1, 1))).seasons,
              (std::vector<int>{2014, 2015}));
    EXPECT_TRUE(compare_filter(filter, Date_period(day(2016, 1, 1), day(2014, 1, 1))).seasons.empty());
    EXPECT_EQ(compare_filter(filter, boost::none).seasons, (std::vector<int>{2001}));
    EXPECT_EQ(compare_filter(filter, Date_period(day(2013, 12, 1), day(2014, 3, 31))).level_ids,
              (std::vector<int>{3}));
    EXPECT_THROW(compare_filter(filter, Date_period(boost::gregorian::date(boost::gregorian::not_a_date_time),
                                                    day(2014, 3, 31))),
                 std::invalid_argument);
    EXPECT_EQ(compare_races_sql(people({}), filter, Date_period(day(2013, 12, 1), day(2014, 3, 31)), -3),
              compare_head + " WHERE Event.season IN (2013, 2014, 2015) AND Event.level_id IN (3)");
}

} // namespace
