#include "View/Tooltips/Race_tooltips.h"

#include "Html_expectations.h"
#include "View/Base/Value_formatters.h"

#include <gtest/gtest.h>

using namespace Expected;

namespace
{
Race sample_race()
{
    Race race;
    race.date_time =
        boost::posix_time::ptime(boost::gregorian::date(2014, 1, 12), boost::posix_time::hours(14));
    race.age_class.name = "Senior";
    race.event.name = "World Cup 4";
    race.event.place.name = "Ruhpolding";
    race.event.place.nation.code = "GER";
    race.gender.name = "Men";
    race.distance.name = "10 km";
    race.competition.name = "Sprint";
    return race;
}
} // namespace

TEST(Header_tooltips, score_type_is_a_bold_title)
{
    Score_type score_type;
    score_type.name = "Total Score";
    EXPECT_EQ(score_type_tooltip(score_type), document(line(title("Total Score"))));
}

TEST(Header_tooltips, rank_counter_titles)
{
    const std::pair<int, const char*> cases[] = {{-1, "Total Races"},
                                                 {-2, "Races Within Points Area"},
                                                 {-5, "Races Within Points Area"},
                                                 {1, "1st Place Races"},
                                                 {2, "2nd Place Races"},
                                                 {3, "3rd Place Races"},
                                                 {0, "Races Among 0"},
                                                 {10, "Races Among 10"}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(rank_range_title(c.first), c.second);
        EXPECT_EQ(rank_counter_tooltip(c.first), document(line(title(c.second))));
    }
}

TEST(Header_tooltips, shooting_percent_titles)
{
    EXPECT_EQ(shooting_percent_tooltip(1), document(line(title("Prone Shooting Percentage"))));
    EXPECT_EQ(shooting_percent_tooltip(4), document(line(title("Total Shooting Percentage"))));
    EXPECT_EQ(shooting_percent_tooltip(3), document(line(title("***"))));
}

TEST(Header_tooltips, time_and_shooting_columns)
{
    EXPECT_EQ(time_column_tooltip("Loop Time", 0),
              document(line(title("Loop Time")) + blank() + line(value("Total"))));
    EXPECT_EQ(time_column_tooltip("Loop Time", 3),
              document(line(title("Loop Time")) + blank() + line(value("Loop : 3"))));
    EXPECT_EQ(shooting_column_tooltip(2),
              document(line(title("Shooting")) + blank() + line(value("Loop : 2"))));
}

TEST(Race_tooltip, labels_are_padded_to_the_longest)
{
    const Race race = sample_race();
    const QString date = format_date(boost::gregorian::date(2014, 1, 12));
    EXPECT_EQ(race_tooltip(race),
              document(line(title("Race")) + blank() + line(value("Date        : " + date)) +
                       line(value("Class       : Senior")) + line(value("Event       : World Cup 4")) +
                       line(value("Place       : Ruhpolding (GER)")) + line(value("Gender      : Men")) +
                       line(value("Distance    : 10 km")) + line(value("Competition : Sprint"))));
}

TEST(Race_tooltip, race_without_date_and_names_with_markup)
{
    Race race = sample_race();
    race.date_time = boost::posix_time::ptime(boost::posix_time::not_a_date_time);
    race.event.name = "<b>Cup & Co</b>";
    const QString text = race_tooltip(race);
    EXPECT_TRUE(text.contains(line(value("Date        : ")))) << text.toStdString();
    EXPECT_TRUE(text.contains(line(value("Event       : &lt;b&gt;Cup &amp; Co&lt;/b&gt;"))));
}

TEST(Nation_name, is_the_plain_name)
{
    Nation nation;
    nation.name = "Norway <N>";
    EXPECT_EQ(nation_name(nation), "Norway <N>");
}
