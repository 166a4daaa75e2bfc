#include "BrenvikLib/Race_queries.h"

#include <Brenvik/Testing/Fixture_database.h>
#include <Brenvik/Testing/Query_plan.h>
#include <BrenvikLib/Ids.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using namespace BrenvikLib;
using Brenvik::Testing::Fixture_database;

Person person(int id)
{
    Person athlete;
    athlete.id = id;
    return athlete;
}

struct Plan_case
{
    const char* name;
    std::string sql;
    const char* table; // where the plan starts
    const char* index; // through which index
};

class Race_list_plan : public ::testing::TestWithParam<Plan_case>
{
};

// On the schema as the database ships it (no planner statistics), the race lists of a nation and
// of compared athletes start from what an index finds (the entries of the nation's teams or of the
// athletes, or the events of the chosen seasons), never from every race.
TEST_P(Race_list_plan, starts_from_an_index)
{
    Fixture_database fixture;
    const std::vector<std::string> plan = Brenvik::Testing::query_plan(fixture.database(), GetParam().sql);
    ASSERT_FALSE(plan.empty());
    const std::string search = std::string("SEARCH ") + GetParam().table + " USING ";
    EXPECT_EQ(plan.front().compare(0, search.size(), search), 0) << plan.front();
    EXPECT_NE(plan.front().find(std::string("INDEX ") + GetParam().index + " ("), std::string::npos)
        << plan.front();
}

Race_filter seasons_and_relays()
{
    Race_filter filter;
    filter.seasons = {2013, 2014};
    filter.competition_ids = {Competition_id::relay, Competition_id::mixed_relay};
    return filter;
}

const Plan_case plan_cases[] = {
    {"nation", nation_races_sql(7, Race_filter()), "Race_athlete", "Race_athlete_team"},
    {"nation_in_seasons", nation_races_sql(7, seasons_and_relays()), "Event", "Event_season"},
    {"compare_any",
     compare_races_sql({person(1), person(2), person(3)}, Race_filter(), boost::none, compare_mode_any),
     "Race_athlete", "Race_athlete_athlete"},
    {"compare_any_in_seasons",
     compare_races_sql({person(1), person(2)}, seasons_and_relays(), boost::none, compare_mode_any),
     "Race_athlete", "Race_athlete_athlete"},
};

INSTANTIATE_TEST_SUITE_P(Cases, Race_list_plan, ::testing::ValuesIn(plan_cases),
                         [](const ::testing::TestParamInfo<Plan_case>& info) { return info.param.name; });

} // namespace
