#include "Startup_fixture.h"

#include "Application/Folder_layout.h"

namespace
{

using namespace startup_testing;

TEST_F(Startup_test, MissingDatabaseIsReportedByItsPath)
{
    ASSERT_FALSE(fs::exists(program_dir() / "Data")) << "this program must run without data beside it";
    fs::remove(user_dir() / "Brenvik.db");
    try
    {
        application->initialize();
        FAIL() << "start-up went on without a database";
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_NE(std::string(error.what()).find((user_dir() / "Brenvik.db").string()), std::string::npos);
    }
    EXPECT_FALSE(fs::exists(user_dir() / "Brenvik.db"));
    EXPECT_EQ(application->main_form, nullptr);
}

} // namespace
