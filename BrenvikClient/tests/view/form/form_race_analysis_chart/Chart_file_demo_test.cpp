/*
 * Runs chart file naming over the demo database built with the program. The database is opened
 * read-only once for the suite, and every race is read through the custom race query. For each
 * race and each chart title, the tests check that the file name is unique, that it matches the
 * name of the same race read through its event's list, and that the men's and women's races of one
 * event get different names.
 */
#include "View/Chart/Chart_type.h"
#include "View/Form/Form_race_analysis_chart/Chart_file.h"

#include <BrenvikLib/Race_details.h>
#include <BrenvikLib/Race_queries.h>
#include <Kovra/SQLite/SQLite.h>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <vector>

namespace
{
namespace sql = Kovra::SQLite;

// The chart files of the races of the demo database that the build generated.
class Demo_chart_files : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // BRENVIK_DEMO_DATABASE is a path defined by the build. The database lives in a static
        // member shared by every test of the suite and is released in TearDownTestSuite.
        db_ = std::make_unique<sql::Database>(BRENVIK_DEMO_DATABASE, sql::Database::open_readonly);
    }
    static void TearDownTestSuite() { db_.reset(); }

    static std::vector<Race> every_race()
    {
        std::vector<Race> races;
        Races_statistics statistics;
        // With a default Race_filter the query returns the races used as the whole set; the
        // statistics are filled but not used.
        get_custom_races_impl(*db_, Race_filter(), &races, &statistics);
        return races;
    }

    static const Race& race_of(const std::vector<Race>& races, int id)
    {
        for (const Race& race : races)
            if (race.id == id)
                return race;
        // An id missing from the list throws, so the test stops instead of reading a wrong race.
        throw std::runtime_error("no race " + std::to_string(id));
    }

    // The titles of the chart types of individual and team races.
    static std::set<QString> chart_titles()
    {
        // Chart types are built on empty details only to collect their titles. The individual and
        // team titles together make the three distinct titles that the next test asserts.
        const Race_details none;
        std::set<QString> titles;
        for (const auto& type : individual_chart_types(&none))
            titles.insert(type->title);
        for (const auto& type : team_chart_types(&none))
            titles.insert(type->title);
        return titles;
    }

    static std::string file_name(const Race& race, const QString& title)
    {
        return chart_file_name(chart_file_race(race), title).toStdString();
    }

    static inline std::unique_ptr<sql::Database> db_;
};

TEST_F(Demo_chart_files, every_chart_of_every_race_has_a_name_of_its_own)
{
    const std::vector<Race> races = every_race();
    const std::set<QString> titles = chart_titles();
    ASSERT_GT(races.size(), 1000u);
    ASSERT_EQ(titles.size(), 3u);
    std::map<std::string, int> race_of_name;
    for (const Race& race : races)
        for (const QString& title : titles)
        {
            const std::string name = file_name(race, title);
            // emplace keeps the first race for a name, so a clash reports both race ids.
            const auto [named, added] = race_of_name.emplace(name, race.id);
            EXPECT_TRUE(added) << name << " names a chart of race " << race.id << " and of race "
                               << named->second;
        }
}

// The chart dialog opens on the race of the page it comes from: the race of an event's list names
// its charts as the same race of any other list, so that a chart saved again replaces its own file.
TEST_F(Demo_chart_files, a_race_of_its_event_s_list_gives_the_names_of_the_race_list)
{
    const std::vector<Race> races = every_race();
    std::set<int> events;
    for (const Race& race : races)
        events.insert(race.event.id);
    std::size_t compared = 0;
    for (const int event : events)
    {
        std::vector<Race> of_event;
        Races_statistics statistics;
        get_event_races_impl(*db_, event, Race_filter(), &of_event, &statistics);
        for (const Race& race : of_event)
        {
            const Race& listed = race_of(races, race.id);
            for (const QString& title : chart_titles())
                EXPECT_EQ(file_name(race, title), file_name(listed, title)) << race.id;
            ++compared;
        }
    }
    // The races reached through the event lists must add up to exactly as many as the full list
    // holds.
    EXPECT_EQ(compared, races.size());
}

TEST_F(Demo_chart_files, the_men_and_the_women_of_the_individual_of_an_event_get_two_files)
{
    const std::vector<Race> races = every_race();
    const Race& women = race_of(races, 54);
    const Race& men = race_of(races, 55);
    ASSERT_EQ(women.event.id, men.event.id);
    ASSERT_EQ(women.competition.id, men.competition.id);
    // Races 54 and 55 share their event and competition, so only the gender part and the race id
    // set their names apart.
    EXPECT_EQ(file_name(men, "Course Time"), "2005_World Cup Canmore_IN_Men_2005-01-14_55_Course Time.png");
    EXPECT_EQ(file_name(women, "Course Time"),
              "2005_World Cup Canmore_IN_Women_2005-01-14_54_Course Time.png");
}
} // namespace
