#include "View/Form/Form_race_analysis_chart/Chart_file.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace
{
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
    {"plain", "Oslo World Cup", "Rank", "2014_Oslo World Cup_SP_Rank.png"},
    {"a_slash_and_a_placeholder", "Oslo/Holmenkollen %2", "Rank", "2014_Oslo_Holmenkollen %2_SP_Rank.png"},
    {"placeholders_stay_as_written", "%1 %3 %4", "%2", "2014_%1 %3 %4_SP_%2.png"},
    {"every_unsafe_character", "a/b\\c:d*e?f\"g<h>i|j", "Rank", "2014_a_b_c_d_e_f_g_h_i_j_SP_Rank.png"},
    {"control_characters", "Tab\there\nNew", "Rank", "2014_Tab_here_New_SP_Rank.png"},
    {"trailing_dots_and_blanks", "Oslo", "Rank. .", "2014_Oslo_SP_Rank.png"},
    {"dots_within_stay", "St. Moritz", "Rank", "2014_St. Moritz_SP_Rank.png"},
};
} // namespace

TEST_P(Chart_file_name, one_substitution_made_safe)
{
    const Name_case& c = GetParam();
    EXPECT_EQ(chart_file_name(2014, QString::fromUtf8(c.event), "SP", QString::fromUtf8(c.title)),
              QString::fromUtf8(c.file));
}

INSTANTIATE_TEST_SUITE_P(Cases, Chart_file_name, ::testing::ValuesIn(name_cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Chart_file_name_length, a_long_event_name_is_cut_between_characters)
{
    const QString cyrillic = QString(300, QChar(0x0416)); // two bytes each in UTF-8
    const QString name = chart_file_name(2014, cyrillic, "SP", "Rank");
    EXPECT_TRUE(name.startsWith(QString::fromUtf8("2014_\xD0\x96")));
    EXPECT_TRUE(name.endsWith("_SP_Rank.png"));
    EXPECT_EQ(name.toUtf8().size(), 5 + 93 * 2 + 8 + 4); // 93 letters fit in 200 bytes

    const QString pair = QString::fromUtf8("\xF0\x9F\x8F\x82"); // one character, a surrogate pair
    const QString cut = chart_file_name(2014, pair.repeated(100), "SP", "Rank");
    EXPECT_LE(cut.toUtf8().size(), 204);
    EXPECT_EQ(cut, "2014_" + pair.repeated(cut.count(pair)) + "_SP_Rank.png");
    EXPECT_GT(cut.count(pair), 40);
}

TEST(Chart_file_name_length, a_long_title_is_cut_at_the_end)
{
    const QString name = chart_file_name(2014, "Oslo", "SP", QString(300, 'x'));
    EXPECT_EQ(name.toUtf8().size(), 204);
    EXPECT_TRUE(name.startsWith("2014__SP_xxx"));
}

TEST(Chart_file_path, the_file_lies_in_the_charts_folder)
{
    const boost::filesystem::path folder("/home/user/Brenvik/Charts");
    const QString name = chart_file_name(2014, "Oslo/Holmenkollen %2", "SP", "Rank");
    EXPECT_EQ(chart_file_path(folder, name).parent_path(), folder);
    EXPECT_EQ(chart_file_path(folder, name).filename().string(), "2014_Oslo_Holmenkollen %2_SP_Rank.png");
}

TEST(Chart_file_path, names_that_leave_the_folder_are_refused)
{
    const boost::filesystem::path folder("/home/user/Brenvik/Charts");
    for (const char* name : {"", ".", "..", "../x.png", "sub/x.png", "/etc/x.png"})
        EXPECT_THROW(chart_file_path(folder, name), std::invalid_argument) << name;
}
