/*
 * Tests how chart_file_name joins a race's parts into a PNG file name. Season, event name,
 * competition code, gender, date, race id and title are joined by underscores. Characters that
 * file names reject become underscores, trailing dots and blanks are dropped, and a long event
 * name or title is cut to a byte limit. The tests also check that chart_file_race takes the
 * translated texts and the race's own date from a Race, and that chart_file_path keeps the name
 * inside the charts folder.
 */
#include "Fixed_translations.h"

#include "View/Form/Form_race_analysis_chart/Chart_file.h"

#include <BrenvikLib/Ids.h>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace
{
// A men's sprint of 2014 on 10 January, race 7.
Chart_file_race sprint(const QString& event_name)
{
    // These are the sprint's fixed parts; each test changes only the field it is about.
    Chart_file_race race;
    race.season = 2014;
    race.event_name = event_name;
    race.competition_code = "SP";
    race.gender_name = "Men";
    race.date = boost::gregorian::date(2014, 1, 10);
    race.race_id = 7;
    return race;
}

struct Name_case
{
    const char* name;
    const char* event;
    const char* title;
    const char* file;
};

class Chart_file_name : public ::testing::TestWithParam<Name_case>
{
};

const Name_case name_cases[] = {
    {"plain", "Oslo World Cup", "Rank", "2014_Oslo World Cup_SP_Men_2014-01-10_7_Rank.png"},
    {"a_slash_and_a_placeholder", "Oslo/Holmenkollen %2", "Rank",
     "2014_Oslo_Holmenkollen %2_SP_Men_2014-01-10_7_Rank.png"},
    {"placeholders_stay_as_written", "%1 %3 %4", "%2", "2014_%1 %3 %4_SP_Men_2014-01-10_7_%2.png"},
    {"every_unsafe_character", "a/b\\c:d*e?f\"g<h>i|j", "Rank",
     "2014_a_b_c_d_e_f_g_h_i_j_SP_Men_2014-01-10_7_Rank.png"},
    {"control_characters", "Tab\there\nNew", "Rank", "2014_Tab_here_New_SP_Men_2014-01-10_7_Rank.png"},
    {"trailing_dots_and_blanks", "Oslo", "Rank. .", "2014_Oslo_SP_Men_2014-01-10_7_Rank.png"},
    {"dots_within_stay", "St. Moritz", "Rank", "2014_St. Moritz_SP_Men_2014-01-10_7_Rank.png"},
};
} // namespace

TEST_P(Chart_file_name, the_parts_joined_and_made_safe)
{
    const Name_case& c = GetParam();
    EXPECT_EQ(chart_file_name(sprint(QString::fromUtf8(c.event)), QString::fromUtf8(c.title)),
              QString::fromUtf8(c.file));
}

INSTANTIATE_TEST_SUITE_P(Cases, Chart_file_name, ::testing::ValuesIn(name_cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Chart_file_name_parts, the_date_has_leading_zeros_and_is_left_out_when_unknown)
{
    Chart_file_race race = sprint("Oslo");
    race.date = boost::gregorian::date(2009, 3, 5);
    EXPECT_EQ(chart_file_name(race, "Rank"), "2014_Oslo_SP_Men_2009-03-05_7_Rank.png");
    // A special date drops the date part together with its underscore.
    race.date = boost::gregorian::date(boost::gregorian::not_a_date_time);
    EXPECT_EQ(chart_file_name(race, "Rank"), "2014_Oslo_SP_Men_7_Rank.png");
}

TEST(Chart_file_name_parts, the_men_and_the_women_of_one_race_of_an_event_get_two_files)
{
    Chart_file_race men = sprint("Oslo World Cup");
    men.competition_code = "IN";
    Chart_file_race women = men;
    women.gender_name = "Women";
    women.race_id = 8;
    EXPECT_EQ(chart_file_name(men, "Rank"), "2014_Oslo World Cup_IN_Men_2014-01-10_7_Rank.png");
    EXPECT_EQ(chart_file_name(women, "Rank"), "2014_Oslo World Cup_IN_Women_2014-01-10_8_Rank.png");
}

TEST(Chart_file_name_parts, two_races_alike_but_for_their_ids_get_two_files)
{
    Chart_file_race juniors = sprint("Oslo");
    // Two races that differ only in id still get two names, because the race id is part of the
    // name.
    juniors.race_id = 70;
    EXPECT_EQ(chart_file_name(sprint("Oslo"), "Rank"), "2014_Oslo_SP_Men_2014-01-10_7_Rank.png");
    EXPECT_EQ(chart_file_name(juniors, "Rank"), "2014_Oslo_SP_Men_2014-01-10_70_Rank.png");
}

TEST(Chart_file_race, takes_the_race_texts_as_the_program_translates_them)
{
    // Each key joins a context and a source text with "|", and the parts must come out as the
    // mapped translations.
    const Fixed_translations russian({{"Event_name|Oslo World Cup", QString::fromUtf8("Кубок мира Осло")},
                                      {"Competition_code|IN", QString::fromUtf8("ИГ")},
                                      {"Gender_name|Women", QString::fromUtf8("Женщины")}});
    Race race;
    race.id = 42;
    race.event.season = 2014;
    race.event.name = "Oslo World Cup";
    race.event.date = boost::gregorian::date(2014, 1, 9);
    race.competition.code = "IN";
    race.gender.id = BrenvikLib::Gender_id::women;
    race.gender.name = "Women";
    // The file date comes from the race's own time, not from the event's date, and the hour does
    // not affect it.
    race.date_time =
        boost::posix_time::ptime(boost::gregorian::date(2014, 1, 11), boost::posix_time::hours(23));

    const Chart_file_race parts = chart_file_race(race);
    EXPECT_EQ(parts.season, 2014);
    EXPECT_EQ(parts.event_name, QString::fromUtf8("Кубок мира Осло"));
    EXPECT_EQ(parts.competition_code, QString::fromUtf8("ИГ"));
    EXPECT_EQ(parts.gender_name, QString::fromUtf8("Женщины"));
    EXPECT_EQ(parts.date, boost::gregorian::date(2014, 1, 11));
    EXPECT_EQ(parts.race_id, 42);

    // A race without a time gives a special date, which the name then leaves out.
    race.date_time = boost::posix_time::ptime(boost::posix_time::not_a_date_time);
    EXPECT_TRUE(chart_file_race(race).date.is_special());
}

TEST(Chart_file_name_length, a_long_event_name_is_cut_between_characters)
{
    // Each of these letters takes two bytes in UTF-8, so only whole letters are kept. 85 letters
    // make 170 bytes, and with the 5-byte season prefix, the 25-byte suffix and ".png" the name is
    // 204 bytes.
    const QString cyrillic = QString(300, QChar(0x0416)); // two bytes each in UTF-8
    const QString name = chart_file_name(sprint(cyrillic), "Rank");
    EXPECT_TRUE(name.startsWith(QString::fromUtf8("2014_\xD0\x96")));
    EXPECT_TRUE(name.endsWith("_SP_Men_2014-01-10_7_Rank.png"));
    EXPECT_EQ(name.toUtf8().size(), 5 + 85 * 2 + 25 + 4); // 85 letters fit in 200 bytes

    const QString pair = QString::fromUtf8("\xF0\x9F\x8F\x82"); // one character, a surrogate pair
    const QString cut = chart_file_name(sprint(pair.repeated(100)), "Rank");
    // A character stored as a surrogate pair is kept or dropped whole. The name stays within 204
    // bytes and holds only complete characters, more than 40 of them.
    EXPECT_LE(cut.toUtf8().size(), 204);
    EXPECT_EQ(cut, "2014_" + pair.repeated(cut.count(pair)) + "_SP_Men_2014-01-10_7_Rank.png");
    EXPECT_GT(cut.count(pair), 40);
}

TEST(Chart_file_name_length, a_long_title_is_cut_at_the_end)
{
    // The title is cut at its end, and the expected prefix shows the event name reduced to
    // nothing, so the name still stops at 204 bytes.
    const QString name = chart_file_name(sprint("Oslo"), QString(300, 'x'));
    EXPECT_EQ(name.toUtf8().size(), 204);
    EXPECT_TRUE(name.startsWith("2014__SP_Men_2014-01-10_7_xxx"));
}

TEST(Chart_file_path, the_file_lies_in_the_charts_folder)
{
    const boost::filesystem::path folder("/home/user/Brenvik/Charts");
    const QString name = chart_file_name(sprint("Oslo/Holmenkollen %2"), "Rank");
    // The slash in the event name has become an underscore, so the file sits directly in the
    // folder.
    EXPECT_EQ(chart_file_path(folder, name).parent_path(), folder);
    EXPECT_EQ(chart_file_path(folder, name).filename().string(),
              "2014_Oslo_Holmenkollen %2_SP_Men_2014-01-10_7_Rank.png");
}

TEST(Chart_file_path, names_that_leave_the_folder_are_refused)
{
    const boost::filesystem::path folder("/home/user/Brenvik/Charts");
    // An empty name, a dot, a dot-dot, a name with a folder part and an absolute path each throw
    // invalid_argument instead of giving a path.
    for (const char* name : {"", ".", "..", "../x.png", "sub/x.png", "/etc/x.png"})
        EXPECT_THROW(chart_file_path(folder, name), std::invalid_argument) << name;
}
