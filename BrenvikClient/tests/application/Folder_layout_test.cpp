/*
 * Checks how folders are derived from the program's folder. A parameterised table lists several
 * program folders, each with whether the developer layout applies and every path that results; the
 * user data folder is passed in directly. A second table sets XDG_DATA_HOME and HOME, then checks
 * the user data folder taken from them. The fixture puts both variables back afterwards.
 */
#include "Application/Folder_layout.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace
{

// options_path has no column because it is always checked as user_dir followed by "/Options.xml".
struct Layout_case
{
    const char* exe_dir;
    bool developer;
    const char* data_dir;
    const char* user_dir;
    const char* localization_dir;
    const char* charts_dir;
    const char* database_path;
};

class Folder_layout_table : public ::testing::TestWithParam<Layout_case>
{
};

TEST_P(Folder_layout_table, gives_the_exact_paths)
{
    const Layout_case& expected = GetParam();
    // Passing the user data folder in directly keeps these cases independent of the environment.
    const Folder_layout layout = make_folder_layout(expected.exe_dir, "/home/ann/.local/share");
    EXPECT_EQ(layout.developer_layout, expected.developer);
    EXPECT_EQ(layout.data_dir.string(), expected.data_dir);
    EXPECT_EQ(layout.user_dir.string(), expected.user_dir);
    EXPECT_EQ(layout.localization_dir.string(), expected.localization_dir);
    EXPECT_EQ(layout.charts_dir.string(), expected.charts_dir);
    EXPECT_EQ(layout.database_path.string(), expected.database_path);
    EXPECT_EQ(layout.options_path.string(), std::string(expected.user_dir) + "/Options.xml");
}

// Program folders named Release, Debug or Profile inside a build folder give the developer layout.
// Data and user files both go to Data/BrenvikServer next to the build folder, and localisation and
// charts go inside the build folder. Any other name gives the installed layout, even a lower-case
// release or Release2. There, data sits next to the program and everything else goes under Brenvik
// in the user data folder.
const Layout_case layout_cases[] = {
    {"/src/brenvik/build/Release", true, "/src/brenvik/Data/BrenvikServer", "/src/brenvik/Data/BrenvikServer",
     "/src/brenvik/build/Localization", "/src/brenvik/build/Charts",
     "/src/brenvik/Data/BrenvikServer/BrenvikServer.db"},
    {"/src/brenvik/build/Debug", true, "/src/brenvik/Data/BrenvikServer", "/src/brenvik/Data/BrenvikServer",
     "/src/brenvik/build/Localization", "/src/brenvik/build/Charts",
     "/src/brenvik/Data/BrenvikServer/BrenvikServer.db"},
    {"/src/brenvik/build/Profile", true, "/src/brenvik/Data/BrenvikServer", "/src/brenvik/Data/BrenvikServer",
     "/src/brenvik/build/Localization", "/src/brenvik/build/Charts",
     "/src/brenvik/Data/BrenvikServer/BrenvikServer.db"},
    {"/opt/brenvik/release", false, "/opt/brenvik/release/Data", "/home/ann/.local/share/Brenvik",
     "/home/ann/.local/share/Brenvik/Localization", "/home/ann/.local/share/Brenvik/Charts",
     "/home/ann/.local/share/Brenvik/Brenvik.db"},
    {"/opt/brenvik/Release2", false, "/opt/brenvik/Release2/Data", "/home/ann/.local/share/Brenvik",
     "/home/ann/.local/share/Brenvik/Localization", "/home/ann/.local/share/Brenvik/Charts",
     "/home/ann/.local/share/Brenvik/Brenvik.db"},
    {"/opt/brenvik/bin", false, "/opt/brenvik/bin/Data", "/home/ann/.local/share/Brenvik",
     "/home/ann/.local/share/Brenvik/Localization", "/home/ann/.local/share/Brenvik/Charts",
     "/home/ann/.local/share/Brenvik/Brenvik.db"},
};

// The last folder name becomes the test name, so every program folder in the table must end in a
// distinct name.
std::string case_name(const ::testing::TestParamInfo<Layout_case>& info)
{
    return boost::filesystem::path(info.param.exe_dir).filename().string();
}

INSTANTIATE_TEST_SUITE_P(Program_folders, Folder_layout_table, ::testing::ValuesIn(layout_cases), case_name);

TEST(Folder_layout, the_user_data_folder_is_an_absolute_path)
{
    EXPECT_TRUE(user_data_dir().is_absolute());
}

struct Data_home_case
{
    const char* name;
    const char* data_home; // XDG_DATA_HOME; null: unset
    const char* home;
    const char* expected;
};

void PrintTo(const Data_home_case& value, std::ostream* out)
{
    *out << value.name;
}

// Sets the two variables for the test and puts back what was there.
class User_data_dir : public ::testing::TestWithParam<Data_home_case>
{
protected:
    // Saves both variables before overwriting them so that TearDown can restore them. A variable
    // that was unset stays an empty optional and is unset again.
    void SetUp() override
    {
        for (Saved& variable : saved)
            if (const char* value = std::getenv(variable.name))
                variable.value = value;
        set("XDG_DATA_HOME", GetParam().data_home);
        set("HOME", GetParam().home);
    }
    void TearDown() override
    {
        for (const Saved& variable : saved)
            set(variable.name, variable.value ? variable.value->c_str() : nullptr);
    }

private:
    static void set(const char* name, const char* value)
    {
        // A null value removes the variable instead of setting it to an empty string; the test
        // must keep these apart because unset and empty are separate cases.
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }

    struct Saved
    {
        const char* name;
        std::optional<std::string> value;
    };
    Saved saved[2] = {{"XDG_DATA_HOME", {}}, {"HOME", {}}};
};

TEST_P(User_data_dir, takes_the_bytes_of_the_environment)
{
    EXPECT_EQ(user_data_dir().string(), GetParam().expected);
}

// Paths are taken byte for byte, whether or not they are valid UTF-8. An unset, empty or relative
// XDG_DATA_HOME is ignored, and HOME followed by .local/share is used instead.
const Data_home_case data_home_cases[] = {
    {"data_home_not_utf8", "/tmp/d\xE9ta\xFF", "/home/ann", "/tmp/d\xE9ta\xFF"},
    {"data_home_utf8", "/tmp/d\xC3\xA9ta", "/home/ann", "/tmp/d\xC3\xA9ta"},
    {"data_home_unset", nullptr, "/home/\xE9va", "/home/\xE9va/.local/share"},
    {"data_home_empty", "", "/home/ann", "/home/ann/.local/share"},
    {"data_home_relative", "data", "/home/ann", "/home/ann/.local/share"},
};

std::string data_home_name(const ::testing::TestParamInfo<Data_home_case>& info)
{
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Environment, User_data_dir, ::testing::ValuesIn(data_home_cases), data_home_name);

} // namespace
