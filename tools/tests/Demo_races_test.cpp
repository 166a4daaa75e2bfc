#include <BrenvikLib/Race_analysis.h>
#include <BrenvikLib/Race_details.h>
#include <Kovra/SQLite/SQLite.h>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{

namespace sql = Kovra::SQLite;

// The analysis of races of the demo database that the build generated with the demo seed, as the
// race analysis page shows them.
class Demo_races : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        db_ = std::make_unique<sql::Database>(BRENVIK_DEMO_DATABASE, sql::Database::open_readonly);
    }
    static void TearDownTestSuite() { db_.reset(); }

    static Race_details analysed(int race_id)
    {
        Race_details details;
        get_race_details_impl(*db_, race_id, &details);
        get_race_analysis_impl(*db_, race_id, &details);
        return details;
    }

    static const Athlete_result* with_rank(const Race_details& details, int rank)
    {
        for (const Athlete_result& athlete : details.athletes)
            if (athlete.rank == rank)
                return &athlete;
        return nullptr;
    }

    static inline std::unique_ptr<sql::Database> db_;
};

// A sprint whose athlete with the lowest id gave up after loop 1.
TEST_F(Demo_races, race_353_has_three_loops_and_its_winner_is_ranked_in_each)
{
    const int race = 353;
    const Race_details details = analysed(race);
    ASSERT_FALSE(details.athletes.empty());
    EXPECT_EQ(details.athletes.front().loops.size(), 1u);
    EXPECT_EQ(details.shooting_position_ids, (std::vector<int>{1, 2, 3}));
    std::vector<Race_details> batched;
    get_races_details_impl(*db_, {race}, &batched);
    ASSERT_EQ(batched.size(), 1u);
    EXPECT_EQ(batched[0].shooting_position_ids, details.shooting_position_ids);

    const Athlete_result* winner = with_rank(details, 1);
    ASSERT_NE(winner, nullptr);
    ASSERT_EQ(winner->loops.size(), 3u);
    for (const Loop_result& loop : winner->loops)
    {
        EXPECT_TRUE(loop.cumulative_rank) << "loop " << loop.number;
        EXPECT_TRUE(loop.loop_rank) << "loop " << loop.number;
        EXPECT_TRUE(loop.course_rank) << "loop " << loop.number;
    }
}

} // namespace
