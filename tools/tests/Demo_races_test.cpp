#include <Brenvik/Testing/Optional_printer.h>
#include <BrenvikLib/Athlete_race_figures.h>
#include <BrenvikLib/Ids.h>
#include <BrenvikLib/Race_analysis.h>
#include <BrenvikLib/Race_details.h>
#include <Kovra/SQLite/SQLite.h>

#include <boost/date_time/posix_time/posix_time_io.hpp>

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

// A sprint in which athlete 514, who did not finish, ran loop 1 only.
TEST_F(Demo_races,
       race_1026_ranks_its_winner_first_by_course_total_and_final_time_the_non_finisher_not_at_all)
{
    const int race = 1026;
    const Race_details details = analysed(race);
    const Athlete_result* winner = with_rank(details, 1);
    ASSERT_NE(winner, nullptr);
    EXPECT_EQ(winner->totals.course_rank, std::make_pair(1, boost::posix_time::time_duration()));
    const Athlete_result* stopped = nullptr;
    for (const Athlete_result& athlete : details.athletes)
        if (athlete.person.id == 514)
            stopped = &athlete;
    ASSERT_NE(stopped, nullptr);
    EXPECT_EQ(stopped->rank, BrenvikLib::Status_rank::dnf);
    EXPECT_EQ(stopped->loops.size(), 1u);
    EXPECT_FALSE(stopped->totals.loop_time);
    EXPECT_FALSE(stopped->totals.course_time);
    EXPECT_FALSE(stopped->totals.course_rank);
    // The total Cm Time is the final time: the non-finisher has none, though his loop 1 is ranked.
    EXPECT_TRUE(stopped->loops.front().cumulative_rank);
    EXPECT_FALSE(stopped->totals.cumulative_time);
    EXPECT_FALSE(stopped->totals.cumulative_rank);
    ASSERT_FALSE(winner->loops.empty());
    EXPECT_TRUE(winner->totals.cumulative_time);
    EXPECT_EQ(winner->totals.cumulative_time, winner->loops.back().cumulative_time);
    EXPECT_EQ(winner->totals.cumulative_rank, std::make_pair(1, boost::posix_time::time_duration()));

    // The comparison page's speed ranks.
    std::vector<Athlete_race_figures> figures;
    get_athlete_race_figures_impl(*db_, {race}, {winner->person.id, stopped->person.id}, &figures);
    ASSERT_EQ(figures.size(), 2u);
    EXPECT_EQ(figures[0].totals.course_rank, winner->totals.course_rank);
    EXPECT_EQ(figures[0].totals.course_time, winner->totals.course_time);
    EXPECT_FALSE(figures[1].totals.course_rank);
    EXPECT_FALSE(figures[1].totals.course_time);
}

} // namespace
