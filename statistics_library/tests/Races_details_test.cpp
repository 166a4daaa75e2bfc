#include "Details_dump.h"
#include "Mixed_results_fixture.h"

#include <BrenvikLib/Ids.h>
#include <BrenvikLib/Race_details.h>

#include <gtest/gtest.h>

namespace
{

struct Races_case
{
    const char* name;
    std::vector<int> (*races)(const Mixed_results_fixture&);
};

void PrintTo(const Races_case& c, std::ostream* out)
{
    *out << c.name;
}

class Races_details : public Mixed_results_suite<Races_case>
{
};

TEST_P(Races_details, each_record_is_the_one_race_details)
{
    const std::vector<int> races = GetParam().races(*fixture);
    std::vector<Race_details> details(1); // appended to, not replaced
    get_races_details_impl(fixture->db.database(), races, &details);

    ASSERT_EQ(details.size(), races.size() + 1);
    EXPECT_EQ(Details_dump::dump(details[0]), Details_dump::dump(Race_details()));
    for (std::size_t i = 0; i < races.size(); ++i)
    {
        Race_details one;
        get_race_details_impl(fixture->db.database(), races[i], &one);
        EXPECT_EQ(Details_dump::dump(details[i + 1]), Details_dump::dump(one)) << "race " << races[i];
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Races_details,
    testing::Values(
        Races_case{"every_race", [](const Mixed_results_fixture& f) { return f.all_races(); }},
        Races_case{"relays_before_individual_races",
                   [](const Mixed_results_fixture& f) {
                       return std::vector<int>{f.relay_races[1], f.partly_team_race, f.relay_races[0],
                                               f.individual_races[2]};
                   }},
        Races_case{
            "a_race_asked_twice",
            [](const Mixed_results_fixture& f) {
                return std::vector<int>{f.individual_races[0], f.relay_races[0], f.individual_races[0]};
            }},
        Races_case{"races_without_results",
                   [](const Mixed_results_fixture& f) {
                       return std::vector<int>{f.empty_race, 4711, f.orphan_race};
                   }},
        Races_case{"none", [](const Mixed_results_fixture&) { return std::vector<int>(); }}),
    [](const testing::TestParamInfo<Races_case>& info) { return info.param.name; });

// Without the unique index of the entries, an athlete may have two entries in a race: in two teams, or
// twice without a team, when the race details join the two into one row.
TEST(Races_details_entered_twice, each_record_is_the_one_race_details)
{
    using namespace Result_cases;
    Brenvik::Testing::Fixture_database db;
    db.execute("DROP INDEX Race_athlete_race");
    const int nation = db.default_nation_id();
    const int twice = db.add_athlete("Twice", "A", nation);
    const int other = db.add_athlete("Other", "B", nation);
    const int sprint = add_race(db, BrenvikLib::Competition_id::sprint);
    add_result(db, sprint, twice, 1, {{60.0, 0}, {61.0, 1}, {62.0}});
    add_result(db, sprint, other, 2, {{60.0, 0}, {61.0, 1}, {62.0}});
    add_result(db, sprint, twice, 3, {{63.0, 2}}, boost::none, 4);
    const int relay = add_race(db, BrenvikLib::Competition_id::relay);
    const int first_team = db.add_team("One", nation);
    const int second_team = db.add_team("Two", nation);
    add_result(db, relay, twice, 1, {{60.0, 1}, {60.0, 0}, {60.0}}, first_team, 1);
    add_result(db, relay, other, 2, {{58.0, 0}, {58.0, 0}, {58.0}}, second_team, 1);
    add_result(db, relay, twice, 2, {{61.0, 2}, {61.0, 0}, {61.0}}, second_team, 4);

    const std::vector<int> races = {sprint, relay};
    std::vector<Race_details> details;
    get_races_details_impl(db.database(), races, &details);
    ASSERT_EQ(details.size(), races.size());
    for (std::size_t i = 0; i < races.size(); ++i)
    {
        Race_details one;
        get_race_details_impl(db.database(), races[i], &one);
        EXPECT_EQ(Details_dump::dump(details[i]), Details_dump::dump(one)) << "race " << races[i];
    }
}

} // namespace
